#pragma once
// The pieces the list windows (the choosers and the paste and copy dialogs) are built of: their
// list grid, their drawn buttons and rows of layer or zone buttons, their flat background, and how
// one comes to the front and what its activation does.

#include <QColor>
#include <QFlags>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>

class Button_Class;
class LayButtonClass;
class QEvent;
class QWidget;

namespace Widgets {

class GridHost;
class StsGridControl;

// A fixed list dialog's window flags: a title bar with only a close button.
inline constexpr Qt::WindowFlags kListDialogFlags =
    Qt::Window | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// Makes the window a list dialog of its own size, titled `title`, deleted when it closes.
void makeListDialog(QWidget& window, const QString& title, int width, int height);

// Places the list grid at `at` in its host and gives it the lists' look: 20-point rows, a 24-point
// heading, 12-point text, the two-column display; it takes the keys.
void placeListGrid(StsGridControl& grid, GridHost* host, const QRect& at);

// A drawn button with its caption, font size and style; a press calls `click`. The closing style
// names its button "Close" when it opens; these keep their own captions.
Button_Class* addCaptionButton(QWidget* parent, const QRect& at, const QString& caption, int fontSize, int style,
                               std::function<void()> click);

// One button of a dialog's row of layer or zone buttons: numbered `index`, captioned `caption`
// left aligned on the flat `face` in 11-point `text`, speaking `talk` before its caption on the
// focus, hidden until the dialog shows it. A press calls `click` with the index.
struct ListButtonLook {
    QColor face;
    QColor text;
    const char* caption;
    const char* talk = "";
};
LayButtonClass* addListButton(QWidget* parent, const QRect& at, int index, const ListButtonLook& look,
                              std::function<void(int)> click);

// Shows one of the row's buttons as its state says: caption, pressed, visible.
void showListButton(LayButtonClass& button, const std::string& caption, bool pressed, bool visible);
// Shows every button of the row from the model's states (each with caption, pressed, visible).
template <class States, class Buttons>
void showListButtons(const States& states, const Buttons& buttons) {
    for (std::size_t k = 0; k < states.size(); ++k)
        showListButton(*buttons[k], states[k].caption, states[k].pressed, states[k].visible);
}

// Shows the window's title and its list-mode button's caption.
void showTitleAndMode(QWidget& window, Button_Class& mode, const std::string& title, const std::string& modeCaption);

// Shows the window, raises it and makes it the active window.
void bringToFront(QWidget& window);

// Fills the widget with one colour.
void fillBackground(QWidget& widget, QRgb colour);

// On the window's activation the next parameter change carries its full address; with
// `takeFocus` the window takes the keyboard focus first.
void onListWindowEvent(QWidget& window, const QEvent& event, bool takeFocus);

}  // namespace Widgets
