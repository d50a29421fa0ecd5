/*
 * A flat horizontal slider that converts between pixels and values through Range, the value units
 * per pixel of thumb travel. Drags, wheel turns and contextual clicks all end in setValue, which
 * holds the value within the limits and asks for a repaint. setValue does not call Change itself;
 * Increment and Event_MouseDrag do.
 */
#include "widgets/controls/thin_slider.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "params/control/control_model.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/skin/skin.h"

namespace Widgets {

namespace {
constexpr int kTrackMargin = 14;  // the width less the thumb's travel
constexpr int kReference = 6;     // the thumb's reference point, right of its left edge
}  // namespace

HSlider::HSlider(QWidget* parent) : QWidget(parent) {}

void HSlider::computeRange() {
    // Uses the width at the moment of the call, so Range must be computed again after a resize.
    Range = ControlModel::scaleOver(mMin, mMax, width() - kTrackMargin);
}

void HSlider::setMin(int v) {
    mMin = v;
    computeRange();
}

void HSlider::setMax(int v) {
    mMax = v;
    computeRange();
}

void HSlider::setValue(int v) {
    // Unlike std::clamp, this order stays defined when mMin exceeds mMax: the result is then mMax.
    mValue = std::min(std::max(v, mMin), mMax);
    reDraw(false);
}

void HSlider::SetValue(int v) {
    setValue(v);
}

void HSlider::Increment(int step) {
    const std::optional<std::int64_t> next = ControlModel::stepped(mValue, step, mMin, mMax);
    // No next value means neither a repaint nor a call to Change.
    if (!next) return;
    setValue(static_cast<int>(*next));
    if (Change) Change(*this, mValue);
}

int HSlider::GetValueS(int x) const {
    // With mMin 0 and Range 2, x 16 gives 20. Left of the reference point the result falls below
    // mMin, so the drag handler limits it.
    return truncToInt(mMin + std::floor((x - kReference) * static_cast<double>(Range)));
}

int HSlider::thumbLeft() const {
    if (!scaleUsable(Range)) return 1;
    // The reverse way: value 20 at Range 2 puts the left edge at 11.
    return truncToInt((mValue - mMin) / static_cast<double>(Range) + 1);
}

bool HSlider::Event_MouseDown(int x, bool contextual) {
    // A plain press only starts a drag and leaves the value alone; a contextual one steps by one
    // toward the pointer and starts none.
    if (!contextual) return true;
    Increment(x < thumbLeft() + kReference ? -1 : 1);
    return false;
}

void HSlider::Event_MouseDrag(int x) {
    if (!scaleUsable(Range)) return;
    const int v = static_cast<int>(ControlModel::heldTo(GetValueS(x), mMin, mMax));
    // Moves that stay on the last dragged value are dropped, so Change is not called for every
    // pixel.
    if (v == nValue) return;
    nValue = v;
    // The handler runs before mValue is updated, so it must use the value passed to it.
    if (Change) Change(*this, v);
    setValue(v);
}

void HSlider::Event_MouseWheel(int deltaY) {
    const int step = wheelStep(deltaY);
    if (step != 0) Increment(step);
}

void HSlider::PaintSlidH(QPainter& g) {
    const int w = width();
    const int h = height();
    g.fillRect(0, 0, w, h, QColor(0x241F1C));
    const QColor dark(0x463E40);
    const QColor light(0x76676B);
    g.fillRect(1, 0, w - 2, 1, dark);
    g.fillRect(0, 1, 1, h - 2, dark);
    g.fillRect(8, static_cast<int>(h / 2.0), w - 17, 1, dark);
    g.fillRect(1, h - 1, w - 2, 1, light);
    g.fillRect(w - 1, 1, 1, h - 2, light);
    const QImage& thumb = Skin::picture("slidTinyH", g.device()->devicePixelRatioF());
    g.drawImage(QPointF(thumbLeft(), 1), thumb);
}

void HSlider::reDraw(bool /*eraseBackground*/) {
    update();
}

void HSlider::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    PaintSlidH(g);
}

void HSlider::mousePressEvent(QMouseEvent* event) {
    dragging_ = Event_MouseDown(static_cast<int>(event->position().x()), isContextualClick(*event));
}

void HSlider::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton)) Event_MouseDrag(static_cast<int>(event->position().x()));
}

void HSlider::wheelEvent(QWheelEvent* event) {
    Event_MouseWheel(controlWheelDelta(*event));
    event->ignore();
}

}  // namespace Widgets
