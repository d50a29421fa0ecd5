/*
 * Builds a drawn button from a face: geometry, caption, style, font size and focus are set once,
 * while the colours wait in an OpenMe handler that paints them whenever it runs.
 */
#include "editors/effects/choosers/chooser_buttons.h"

#include <QColor>

#include "widgets/buttons/drawn_button.h"

namespace EffectChooserParts {

namespace {

void paintFace(Button_Class& button, const ButtonFace& face) {
    button.RC = face.red;
    button.GC = face.green;
    button.BC = face.blue;
    button.TextColor = QColor::fromRgb(face.text);
}

}  // namespace

Button_Class* makeFacedButton(QWidget* parent, const QRect& at, const QString& caption, const ButtonFace& face,
                              std::function<void()> click) {
    auto* button = new Button_Class(parent);
    button->setGeometry(at);
    button->Caption = caption;
    button->Style = face.style;
    button->FontSize = face.fontSize;
    button->setFocusPolicy(face.takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    // The face is captured by value, since the caller's reference may be gone by the time the
    // handler runs.
    button->handlers.OpenMe = [face](Button_Class& b) { paintFace(b, face); };
    button->handlers.Click = [click = std::move(click)](Button_Class&) {
        if (click) click();
    };
    return button;
}

}  // namespace EffectChooserParts
