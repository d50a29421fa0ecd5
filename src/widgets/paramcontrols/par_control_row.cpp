/*
 * Ties a Qt widget to the model of a row of controls: pointer, wheel and key events are reduced to
 * coordinates, deltas and key codes for the model's handlers, and the model's redraw requests come
 * back as scheduled paints. The model's answer to a press is kept in pressTaken_ and decides
 * whether the drag and the release that follow reach it. One Column object serves the value picker
 * for the whole row, pointed at a control by its index.
 */
#include "widgets/paramcontrols/par_control_row.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

#include "widgets/controls/drawn_control_input.h"
#include "widgets/controls/parameter_widget.h"
#include "widgets/controls/value_box_bevel.h"
#include "widgets/paramcontrols/shared/control_painting_tools.h"
#include "widgets/pickers/picker_windows.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/widget_state.h"
#include "widgets/windows/on_mac.h"

namespace ParamControls {

using Widgets::kOnMac;

ParControlRow::ParControlRow(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);  // every move over a control raises Pop_Cnt
    // Arrow keys reach the row only once a click has given it the focus; Tab does not stop here.
    setFocusPolicy(Qt::ClickFocus);
}

void ParControlRow::Initialize() {
    ParControlRowModel::Initialize(kOnMac);
}

void ParControlRow::SetLabP(const QImage& picture) {
    hostLabP_ = picture;
    // The size comes from the picture, so a null picture gives 0 by 0 and labPicture then returns
    // an empty image.
    LabP = {RowLabPicture::HostPicture, picture.width(), picture.height()};
}

bool ParControlRow::PopCnt(int i, QWidget* host) {
    if (!isControl(i)) return false;
    // Set before the picker opens, because the picker reads and writes through column_. The
    // isControl test above keeps the index fit for the unchecked array look-ups in Column.
    column_.index = i;
    return CntCnt::PopCnt(this, column_, PickerOpener::EffectRowColumn, CntType, ValueLabWidth, i, host, stripLeft(i));
}

std::int64_t ParControlRow::Column::pickerValue() const {
    return row_.mValue[static_cast<std::size_t>(index)];
}

std::string ParControlRow::Column::pickerValueText() const {
    return row_.ValueLabel[static_cast<std::size_t>(index)];
}

PickerTargetDetails ParControlRow::Column::pickerDetails() const {
    PickerTargetDetails details;
    details.param = row_.ParamType;
    details.dBt = row_.dBt[static_cast<std::size_t>(index)];
    return details;
}

Size ParControlRow::ledSize() const {
    Visual_Par_Module::EnsureLEDs();
    // Cell 0 gives the size for the LED whatever cell is showing.
    const QSize size = Skin::naturalSize(widgetState().LedRd[0]);
    return {size.width(), size.height()};
}

void ParControlRow::reDraw(bool /*erase*/) {
    update();
}

void ParControlRow::reDrawRect(int x, int y, int w, int h, bool /*erase*/) {
    update(x, y, w, h);
}

QImage ParControlRow::labPicture() const {
    if (LabP.w <= 0 || LabP.h <= 0) return {};
    switch (LabP.kind) {
        case RowLabPicture::Bevel: return Widgets::valueBoxBevel(LabP.w, LabP.h);
        case RowLabPicture::BevelWithArrow: return PaintingTools::valueBoxWithArrow(LabP.w, LabP.h);
        case RowLabPicture::HostPicture: return hostLabP_;
        default: return {};
    }
}

void ParControlRow::init_BUFF() {
    const qreal scale = devicePixelRatioF();
    // The picture is kept while size and screen scale both match. At 200 by 50 and scale 2 it has
    // 400 by 100 pixels, yet painting still uses 200 by 50 coordinates.
    if (width() == gwidth && height() == gHeight && !BUFF.isNull() && BUFF.devicePixelRatio() == scale) return;
    BUFF = QImage(QSize(width(), height()) * scale, QImage::Format_ARGB32_Premultiplied);
    BUFF.setDevicePixelRatio(scale);
    gwidth = width();
    gHeight = height();
    QPainter bgh(&BUFF);
    // A new QImage starts with uninitialised pixels, so it is painted before anything can read it.
    PaintBack(bgh);
}

void ParControlRow::paintEvent(QPaintEvent* /*event*/) {
    if (width() <= 0 || height() <= 0) return;
    init_BUFF();
    {
        // The inner block ends this painter before BUFF is drawn to the screen.
        QPainter bgh(&BUFF);
        PaintBack(bgh);
    }
    QPainter g(this);
    g.drawImage(QPointF(0, 0), BUFF);
}

void ParControlRow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    pressTaken_ = MouseDown(at.x(), at.y(), Widgets::isContextualClick(*event));
}

void ParControlRow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A move without a button is a hover; with one held it counts as a drag, and is dropped if the
    // model refused the press.
    if (event->buttons() == Qt::NoButton) {
        MouseMove(at.x(), at.y());
    } else if (pressTaken_) {
        MouseDrag(at.x(), at.y());
    }
}

void ParControlRow::mouseReleaseEvent(QMouseEvent* event) {
    // The flag is cleared before MouseUp runs, so a further release without a new press does
    // nothing.
    if (!std::exchange(pressTaken_, false)) return;
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
}

void ParControlRow::wheelEvent(QWheelEvent* event) {
    (void)MouseWheel(event->position().toPoint().x(), Widgets::controlWheelDelta(*event));
    event->ignore();  // the row never takes the wheel
}

void ParControlRow::keyPressEvent(QKeyEvent* event) {
    (void)KeyDown(Widgets::ParameterWidget::controlKeyCode(event->key(), event->text()));
    event->ignore();  // the window sees the key too
}

}  // namespace ParamControls
