/*
 * Connects the tile's model to Qt: model hooks become repaints and signals, and mouse events
 * become calls of press, release and tooltip. A setter invalidates one rectangle, yet the paint
 * rebuilds the whole picture and Qt clips it to that rectangle. The flag taken_ pairs each release
 * with a press the model accepted.
 */
#include "widgets/edit/layer_summary_tile.h"

#include <QMouseEvent>
#include <QPainter>

#include "model/core/change_hub.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/edit/copy_layer_dialog_view.h"
#include "widgets/edit/layer_summary_tile_pictures.h"
#include "widgets/skin/control_support_pictures.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/widget_state.h"
#include "widgets/windows/later_updates.h"

using LayerTiles::Element;

ButtonLayerClass::ButtonLayerClass(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, and the tooltip would not
    // follow a hover.
    setMouseTracking(true);
    resize(5, kHeight);
}

void ButtonLayerClass::Event_Open() {
    if (opened_) return;
    opened_ = true;
    LabP = Visual_Par_Module::DrawBevelGlobal(50, 14);
}

bool ButtonLayerClass::event(QEvent* e) {
    if (e->type() == QEvent::Polish) Event_Open();
    return QWidget::event(e);
}

void ButtonLayerClass::ShowMe() {
    move(kShownLeft, y());
    resize(kShownWidth, height());
    setVisible(true);
}

void ButtonLayerClass::HideMe() {
    setVisible(false);
    // Goes back to the constructor's width and parks the tile left of its parent; y and height
    // stay, so ShowMe brings it back on the same row.
    resize(5, height());
    move(-100, y());
}

void ButtonLayerClass::reDraw(bool /*erase*/) {
    update();
}

void ButtonLayerClass::reDrawRect(int x, int y, int width, int height, bool /*erase*/) {
    Widgets::updateLater(*this, QRect(x, y, width, height));
}

void ButtonLayerClass::elementChanged(Element element) {
    // Only the LEDs' rectangles take the LED frame's size; the LED pictures are made on first use.
    QSize ledSize(14, 10);
    if (element == Element::MuteLed || element == Element::SoloLed) {
        Visual_Par_Module::EnsureLEDs();
        // Frame 0 of this set gives the size for both LEDs; if it is null, 14 x 10 stays.
        const QImage& led = widgetState().LedRdm[0];
        if (!led.isNull()) ledSize = Skin::naturalSize(led);
    }
    const LayerTiles::Rect r = LayerTiles::elementRect(element, ledSize.width(), ledSize.height());
    reDrawRect(r.x, r.y, r.w, r.h, false);
}

QImage ButtonLayerClass::SetGain() const {
    return LayerTiles::gainPicture(LabP, CapGain);
}

QImage ButtonLayerClass::Picture() const {
    return LayerTiles::tilePicture(*this, LabP, width(), height(), pressedShown());
}

void ButtonLayerClass::paintEvent(QPaintEvent* /*event*/) {
    // The picture needs LabP, so the bevel is made here when no polish event came first.
    Event_Open();
    QPainter p(this);
    p.drawImage(0, 0, Picture());
}

void ButtonLayerClass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const bool dialogOpen = changeHub().isOpen<LayerTiles::CopyLayerDialog>();
    taken_ = press(at.x(), at.y(), Widgets::isContextualClick(*event), dialogOpen);
    if (!taken_) {
        // Leaves the press to the parent widget.
        event->ignore();
        return;
    }
    // Paints at once rather than through the event queue, so the pressed face shows even for a
    // very short click.
    if (pressedShown()) repaint();
}

void ButtonLayerClass::mouseReleaseEvent(QMouseEvent* event) {
    if (!taken_) return;
    // Cleared before release, which may raise Click, so the handler runs with this press already
    // over.
    taken_ = false;
    const QPoint at = event->position().toPoint();
    release(at.x(), at.y(), width(), height());
}

void ButtonLayerClass::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    setToolTip(QString::fromStdString(tooltip(at.x(), at.y())));
}
