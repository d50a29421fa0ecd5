#pragma once
// The drawn buttons of the effect chain chooser and its panels: a caption on a face of its own
// colour. The colour set of the button's style is applied when it opens, so the face and caption
// colours are put back over it then.

#include <QRect>
#include <QRgb>
#include <QString>

#include <functional>

class Button_Class;
class QWidget;

namespace EffectChooserParts {

struct ButtonFace {
    int style = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    QRgb text = 0xFFFFFF;
    int fontSize = 10;
    bool takesFocus = true;
};

// A button at `at` with the caption and face; a click calls `click`.
Button_Class* makeFacedButton(QWidget* parent, const QRect& at, const QString& caption, const ButtonFace& face,
                              std::function<void()> click);

}  // namespace EffectChooserParts
