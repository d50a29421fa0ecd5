/*
 * Joins the control model to a Qt widget: mouse and wheel events are turned into the model's calls
 * with positions in whole pixels, and sizes, value box pictures, redraws and the value picker are
 * served with Qt and the skin. Init marks the control as opened; until then a show or a paint
 * calls Open. Drags and releases reach the model only after a press that MouseDown accepted.
 */
#include "widgets/paramcontrols/layer_control_canvas.h"

#include <QMouseEvent>
#include <utility>
#include <QPainter>
#include <QWheelEvent>

#include "model/core/change_hub.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/value_box_bevel.h"
#include "widgets/drawing/fitted_font.h"
#include "widgets/paramcontrols/shared/control_painting_tools.h"
#include "widgets/pickers/layer_value_picker.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"
#include "widgets/skin/widget_state.h"
#include "widgets/windows/on_mac.h"

namespace ParamControls {

using Widgets::kOnMac;

namespace {

constexpr int kValueFieldFontSize = 11;

}  // namespace

LayerControlCanvas::LayerControlCanvas(const Look& look, QWidget* parent) : QWidget(parent), LayerControlModel(look) {}

void LayerControlCanvas::Init() {
    opened_ = true;
    LayerControlModel::Init(kOnMac);
}

void LayerControlCanvas::PopCnt(int x, int y, QWidget* host) {
    // The picker opens only when the model gives a placement and a picker view is registered with
    // the change hub; otherwise the call does nothing.
    const auto placement = pickerPlacement(x, y, this->x(), this->y());
    if (!placement) return;
    auto* picker = changeHub().view<LayerValuePicker>();
    if (!picker) return;
    picker->openForLayerControl(*placement, *this, look().pickerSlot, ParamType, host);
}

void LayerControlCanvas::PutValue(std::int64_t value) {
    // A value outside the range is dropped, not clamped. The test comes before the cast to int, so
    // a large 64-bit value can't wrap into the range.
    if (value < Min || value > Max) return;
    LayerControlModel::PutValue(static_cast<int>(value));
}

Size LayerControlCanvas::ledSize() const {
    // The LED pictures must exist before the first one is measured.
    Visual_Par_Module::EnsureLEDs();
    const QSize size = Skin::naturalSize(widgetState().LedRd[0]);
    return {size.width(), size.height()};
}

void LayerControlCanvas::reDraw(bool erase) {
    (void)erase;  // the canvas paints its whole area every time
    // Queues a paint, so several calls in a row can end in one; repaintNow paints before it
    // returns.
    update();
}

void LayerControlCanvas::repaintNow() {
    repaint();
}

// The value box: the bevelled frame (with the pop-up arrow of the value field), or a black box.
int LayerControlCanvas::valueTextRoom() const {
    return PaintingTools::valueTextRoom(LabP.w, LabP.kind == LabPicture::BevelWithArrow);
}

QFont LayerControlCanvas::valueTextFont(bool bold) const {
    // The font depends on the current ValueLabel and the room in the box, so it has to be asked
    // for again after either changes.
    return Widgets::fittedFont(PaintingTools::arial(kValueFieldFontSize, bold), QString::fromStdString(ValueLabel),
                               valueTextRoom());
}

QImage LayerControlCanvas::labPicture() const {
    if (LabP.w <= 0 || LabP.h <= 0) return {};
    switch (LabP.kind) {
        case LabPicture::Bevel: return Widgets::valueBoxBevel(LabP.w, LabP.h);
        case LabPicture::BevelWithArrow: return PaintingTools::valueBoxWithArrow(LabP.w, LabP.h);
        case LabPicture::Surface: {
            const auto& surfaces = widgetState().ContrLabSurf;
            // BackValue is an index into the surfaces; one outside the list gives an empty image,
            // which drawPicture skips.
            if (BackValue < 0 || static_cast<std::size_t>(BackValue) >= surfaces.size()) return {};
            QImage box = Skin::Painters::blank(LabP.w, LabP.h, Skin::screenScale());
            QPainter p(&box);
            // The surface is laid from the top-left corner of a box of the label's size, so
            // whatever reaches beyond the box is cut off.
            p.drawImage(QPointF(0, 0), surfaces[static_cast<std::size_t>(BackValue)]);
            return box;
        }
        case LabPicture::Black: {
            QImage box = Skin::Painters::blank(LabP.w, LabP.h, Skin::screenScale());
            box.fill(Qt::black);
            return box;
        }
        default: return {};
    }
}

void LayerControlCanvas::showEvent(QShowEvent* event) {
    if (!opened_) Open();
    QWidget::showEvent(event);
}

void LayerControlCanvas::paintEvent(QPaintEvent* /*event*/) {
    // A paint can come without a show event, for instance when a hidden widget is rendered into a
    // picture.
    if (!opened_) Open();
    // Has to run before Repaint, because the painting takes ValueLabel as it stands.
    prepareValueText();
    QPainter g(this);
    Repaint(g);
}

void LayerControlCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    pressTaken_ = MouseDown(at.x(), at.y(), Widgets::isContextualClick(*event));
}

void LayerControlCanvas::mouseMoveEvent(QMouseEvent* event) {
    // Moves without an accepted press, such as plain hovering, are not drags.
    if (!pressTaken_) return;
    const QPoint at = event->position().toPoint();
    MouseDrag(at.x(), at.y());
}

void LayerControlCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Reads and clears the mark in one step, so it is already down while MouseUp runs and a second
    // release does nothing.
    if (!std::exchange(pressTaken_, false)) return;
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
}

void LayerControlCanvas::wheelEvent(QWheelEvent* event) {
    (void)MouseWheel(Widgets::controlWheelDelta(*event));  // the control never takes the wheel
    // An ignored wheel event goes on to the parent widget, so a scrolling area around the control
    // can still use it.
    event->ignore();
}

void LayerControlCanvas::focusOutEvent(QFocusEvent* event) {
    if (look().repaintsOnFocusLoss) Outfocus();
    QWidget::focusOutEvent(event);
}

}  // namespace ParamControls
