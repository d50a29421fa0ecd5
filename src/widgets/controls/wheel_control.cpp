/*
 * Converts between a value and a thumb position in both directions: thumbTop divides by Range to
 * paint, Event_MouseDrag multiplies by it to read the pointer. Range depends on the widget's
 * height, so Event_Open fixes the size before it calls SetMinMax. Value is the current value,
 * while mValue is the one last shown and lets repeated values skip the repaint.
 */
#include "widgets/controls/wheel_control.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "codec/midi_codec.h"
#include "params/control/control_keys.h"
#include "params/control/control_model.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/skin/skin.h"

namespace Widgets {

namespace {
constexpr int kHalfThumb = 10;  // a drag puts the thumb's middle under the pointer

int thumbHeight() {
    return Skin::naturalSize(Skin::picture("ThumbBlue")).height();
}
}  // namespace

ParameterP::ParameterP(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
}

void ParameterP::Event_Open() {
    // No value of 0 or more equals this, so the first such SetValue passes the already-shown test
    // and repaints.
    mValue = -99;
    Value = Min;
    if (isWheel()) setFixedSize(Skin::naturalSize(Skin::picture("SliderVBlue")));
    SetMinMax(Min, Max);
}

void ParameterP::SetMinMax(int min, int max) {
    Min = min;
    Max = max;
    Offset = width() / 2 - ValueLabWidth / 2;
    if (!isWheel()) return;
    Range = ControlModel::scaleOver(Min, Max, height() - thumbHeight());
    if (CntType == kPitch) SetValue(MIDI_codec_Module::kPitchBendCentre);
}

void ParameterP::SetValue(int v) {
    if (v > Max && Max >= Min) v = Max;
    // Stored before the return below, so a negative v still becomes Value while the shown mValue
    // stays.
    Value = v;
    if (v < 0 || v == mValue) return;
    if (CntType == 4 || isWheel()) {
        mValue = v;
        reDraw(false);
    }
}

void ParameterP::Increment(int step) {
    const std::optional<std::int64_t> next = ControlModel::stepped(Value, step, Min, Max);
    if (!next) return;
    Value = static_cast<int>(*next);
    // The handler sees the new Value before it is shown; SetValue then reads Value again, so a
    // correction made by the handler is what appears.
    if (ValueChanged) ValueChanged(*this);
    if (isWheel()) SetValue(Value);
}

int ParameterP::thumbTop() const {
    if (!scaleUsable(Range)) return 0;
    // With Max 100, Range 0.5 and Value 80 the thumb sits 20 / 0.5 = 40 pixels down.
    return truncToInt((Max - Value) / static_cast<double>(Range));
}

bool ParameterP::Event_MouseDown() const {
    return isWheel();
}

void ParameterP::Event_MouseDrag(int y) {
    if (!isWheel() || !scaleUsable(Range)) return;
    // With Min 0, Max 100 and Range 0.5, y 50 gives (50 - 10) * 0.5 = 20 and so 80, the value
    // whose thumb top is 40.
    int v = truncToInt(Max + Min - std::floor(std::max(y - kHalfThumb, 0) * static_cast<double>(Range)));
    v = static_cast<int>(ControlModel::heldTo(v, Min, Max));
    if (v == mValue) return;
    SetValue(v);
    if (ValueChanged) ValueChanged(*this);
}

void ParameterP::Event_MouseWheel(int deltaY) {
    const int step = wheelStep(deltaY);
    if (step != 0) Increment(step);
}

bool ParameterP::Event_KeyDown(int key) {
    if (key == ControlKeys::kUp) Increment(1);
    else if (key == ControlKeys::kDown) Increment(-1);
    else return false;
    return true;
}

void ParameterP::PaintVertic(QPainter& g) {
    if (!isWheel()) return;
    const qreal scale = g.device()->devicePixelRatioF();
    g.drawImage(QPointF(0, 0), Skin::picture("SliderVBlue", scale));
    g.drawImage(QPointF(4, thumbTop()), Skin::picture("ThumbBlue", scale));
}

void ParameterP::Repaint() {
    reDraw(false);
}

void ParameterP::reDraw(bool /*eraseBackground*/) {
    update();
}

void ParameterP::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintVertic(g);
}

void ParameterP::mousePressEvent(QMouseEvent* /*event*/) {
    dragging_ = Event_MouseDown();
}

void ParameterP::mouseMoveEvent(QMouseEvent* event) {
    // dragging_ is not reset on release, so the button test is what ends a drag.
    if (dragging_ && event->buttons() != Qt::NoButton) Event_MouseDrag(static_cast<int>(event->position().y()));
}

void ParameterP::wheelEvent(QWheelEvent* event) {
    Event_MouseWheel(controlWheelDelta(*event));
    // Ignoring the event lets Qt pass it on to the parent.
    event->ignore();
}

void ParameterP::keyPressEvent(QKeyEvent* event) {
    const int key = event->key() == Qt::Key_Up ? ControlKeys::kUp : event->key() == Qt::Key_Down ? ControlKeys::kDown : 0;
    if (!Event_KeyDown(key)) QWidget::keyPressEvent(event);
}

}  // namespace Widgets
