/*
 * Sets up and refreshes what the list windows share: a grid tied to its host, drawn buttons tied
 * to callbacks, and how a window comes forward and reacts to activation. A click reaches the
 * window through the std::function moved into the button's handler. Later changes go in through
 * the show functions, which write the new caption and state before they show or redraw the button.
 */
#include "widgets/grid/list_window_parts.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "editing/core/instrument/instrument_sends.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/edit/lay_button.h"
#include "widgets/grid/sts_grid_control.h"

namespace Widgets {

// Closing destroys the window, so it must have been made with new, and no plain pointer to it may
// be used afterwards.
void makeListDialog(QWidget& window, const QString& title, int width, int height) {
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setWindowTitle(title);
    window.setFixedSize(width, height);
}

void placeListGrid(StsGridControl& grid, GridHost* host, const QRect& at) {
    grid.setGeometry(at);
    grid.setHost(host);
    grid.setFocusPolicy(Qt::StrongFocus);
    GridModel& model = grid.model();
    model.RowHeight = 20;
    model.HeadHeight = 24;
    model.TextSize = 12;
    model.DisplayType = 2;
}

Button_Class* addCaptionButton(QWidget* parent, const QRect& at, const QString& caption, int fontSize, int style,
                               std::function<void()> click) {
    auto* button = new Button_Class(parent);
    button->setGeometry(at);
    button->Caption = caption;
    button->FontSize = fontSize;
    button->Style = style;
    if (style == Button_Class::kCloseStyle) {
        // Captured by copy, because the reference passed in may be gone when the button opens.
        button->handlers.OpenMe = [caption](Button_Class& b) { b.Caption = caption; };
    }
    button->handlers.Click = [click = std::move(click)](Button_Class&) { click(); };
    return button;
}

LayButtonClass* addListButton(QWidget* parent, const QRect& at, int index, const ListButtonLook& look,
                              std::function<void(int)> click) {
    auto* button = new LayButtonClass(parent);
    button->setGeometry(at);
    button->Index = index;
    button->NotCentered = true;
    button->RC = look.face.red();
    button->GC = look.face.green();
    button->BC = look.face.blue();
    button->TextColor = look.text;
    button->FontSize = 11;
    button->iTalk = look.talk;
    button->setCaption(look.caption);
    // The index is read from the button at the click, so a later change of Index reaches the
    // callback; an empty callback would throw here.
    button->handlers.Click = [click = std::move(click)](LayButtonClass& b) { click(b.Index); };
    // An explicit hide keeps Qt from showing the button along with its parent; showListButton
    // brings it up.
    button->hide();
    return button;
}

void showListButton(LayButtonClass& button, const std::string& caption, bool pressed, bool visible) {
    button.setCaption(caption);
    button.SetValue(pressed);
    button.setVisible(visible);
}

void showTitleAndMode(QWidget& window, Button_Class& mode, const std::string& title, const std::string& modeCaption) {
    window.setWindowTitle(QString::fromStdString(title));
    mode.Caption = QString::fromStdString(modeCaption);
    mode.reDraw(false);
}

void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void fillBackground(QWidget& widget, QRgb colour) {
    QPainter g(&widget);
    // QColor drops the alpha byte of a QRgb, so the fill is opaque. Qt lets a widget be painted
    // like this only during its paint event.
    g.fillRect(widget.rect(), QColor(colour));
}

void onListWindowEvent(QWidget& window, const QEvent& event, bool takeFocus) {
    if (event.type() != QEvent::WindowActivate) return;
    if (takeFocus) window.setFocus();
    InstrumentSends::SendFullAddressNext();
}

}  // namespace Widgets
