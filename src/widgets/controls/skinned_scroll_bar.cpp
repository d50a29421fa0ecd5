/*
 * Converts between a position and a thumb place through one scale, the pixels per position.
 * Presses, drags and wheel turns all end in SetPosition, which clamps the position, stores it,
 * calls Changed and scrolls the bound list. Painting works the thumb out from Value each time, so
 * a change needs only a repaint to show. The answer of Event_MouseDown is kept in dragging_, which
 * lets moves through until the release.
 */
#include "widgets/controls/skinned_scroll_bar.h"

#include <QFont>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "widgets/controls/drawn_control_input.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/skin_painters.h"

namespace Widgets {

namespace {
constexpr int kTravelMargin = 2 * LscrollClass::kCap + LscrollClass::kThumb;  // 74
constexpr int kShortTrack = 10;  // the track of a bar shorter than its two caps

// The height of one row of the list box, for counting the rows it shows.
int rowHeight(const QListWidget& list) {
    const int hint = list.count() > 0 ? list.sizeHintForRow(0) : 0;
    // sizeHintForRow can give -1, and an empty list has no row to ask; the font height stands in,
    // which also keeps SetMax from dividing by zero.
    return hint > 0 ? hint : list.fontMetrics().height();
}
}  // namespace

LscrollClass::LscrollClass(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

float LscrollClass::scaleFactor() const {
    // A bar 274 long with Max 100 has 200 pixels of travel and scale 2. The division is done in
    // double, so a Max of 0 gives infinity or NaN instead of a crash; test the result with
    // scaleUsable before using it.
    return static_cast<float>(static_cast<double>(length() - kTravelMargin) / Max);
}

int LscrollClass::thumbOffset() const {
    const float scale = scaleFactor();
    if (!scaleUsable(scale)) return 0;
    // At scale 2, Value 25 gives offset 50; CalculateTop adds the cap and gives 66.
    return truncToInt(Value * static_cast<double>(scale));
}

int LscrollClass::CalculateTop() const {
    const float scale = scaleFactor();
    if (!scaleUsable(scale)) return kCap;
    return truncToInt(Value * static_cast<double>(scale) + kCap);
}

void LscrollClass::SetPosition(int pos, bool notify) {
    if (pos == Value) return;
    pos = std::clamp(pos, 0, std::max(Max, 0));
    // Tested again after clamping: at Value 100 with Max 100, a request for 110 ends here and
    // Changed is not called.
    if (pos == Value) return;
    Value = pos;
    // Value is already stored, so the handler reads the new position, but a bound list has not
    // scrolled yet.
    if (Changed) Changed(*this);
    if (LSB) {
        SetMax(false);
        LSB->verticalScrollBar()->setValue(Value);
    }
    if (notify) reDraw(false);
}

void LscrollClass::SetMax(bool flag) {
    if (LSB) {
        const int rows = LSB->count();
        const int shown = LSB->height() / rowHeight(*LSB);
        // The bar hides when all rows fit: with room for 10, a list of 10 rows hides it and one of
        // 11 shows it.
        setVisible(rows - 1 >= shown);
        Max = rows - shown + 1;
        resize(width(), LSB->height());
    }
    if (flag) reDraw(false);
}

void LscrollClass::reDraw(bool /*eraseBackground*/) {
    update();
}

void LscrollClass::Increase(int step) {
    SetPosition(std::clamp(Value + step, 0, std::max(Max, 0)), true);
}

bool LscrollClass::Event_MouseDown(int x, int y) {
    // The list may have changed since the last call, and the hit test below depends on Max and the
    // bar's height.
    if (LSB) SetMax(true);
    const int top = CalculateTop();
    const int p = vertical() ? y : x;
    // The end zones that act as arrows are as long as the bar is broad.
    const int breadth = vertical() ? width() : height();
    const int capStep = vertical() ? LargeChange : 1;
    if (p < breadth) {
        Increase(-capStep);
    } else if (p > length() - breadth) {
        Increase(capStep);
    } else if (p < top) {
        Increase(-LargeChange);
    } else if (p > top + kThumb) {
        Increase(LargeChange);
    } else {
        return true;
    }
    return false;
}

void LscrollClass::Event_MouseDrag(int x, int y) {
    const float scale = scaleFactor();
    if (!scaleUsable(scale)) return;
    // Taking off half the thumb centres it under the pointer: at scale 1, a pointer at 87 gives 87
    // - 21 - 16 = 50.
    const float along = static_cast<float>((vertical() ? y : x) - kThumb / 2 - kCap);
    SetPosition(truncToInt(std::trunc(along / scale)), true);
}

void LscrollClass::Event_MouseWheel(int deltaY) {
    // Only the sign counts, so one event moves one position however large its delta.
    if (deltaY < 0) Increase(1);
    else if (deltaY > 0) Increase(-1);
}

QImage LscrollClass::Scroll_Ver(qreal scale) const {
    const int h = height() - 2 * kCap < 0 ? kShortTrack : height() - 2 * kCap;
    QImage track = Skin::Painters::blank(kCap, h, scale);
    QPainter p(&track);
    p.fillRect(QRect(0, 0, kCap, h), QColor(0x535353));
    // The offset is relative to the track; Event_Paint places the track behind the first cap.
    p.drawImage(QPointF(0, thumbOffset()), Skin::picture("Thumb_Ver", scale));
    return track;
}

QImage LscrollClass::Scroll_Hor(qreal scale) const {
    const int w = std::max(width() - 2 * kCap, 0);
    QImage track = Skin::Painters::blank(w, kCap, scale);
    // A track without width is a null image, which a painter cannot draw on.
    if (w == 0) return track;
    QPainter p(&track);
    const QColor edge(0x404040);
    p.fillRect(QRect(0, 0, w, 1), edge);
    p.fillRect(QRect(0, kCap - 1, w, 1), edge);
    p.fillRect(QRect(0, 0, 1, kCap), edge);
    p.fillRect(QRect(w - 1, 0, 1, kCap), edge);
    const int offset = thumbOffset();
    p.drawImage(QPointF(offset, 0), Skin::picture("Thumb_Hor", scale));
    const QString caption = GetCaption ? GetCaption(const_cast<LscrollClass&>(*this)) : QString();
    if (!caption.isEmpty()) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(11);
        p.setFont(font);
        p.setPen(QColor(0xFFFFFF));
        const int textWidth = QFontMetrics(font).horizontalAdvance(caption);
        // A caption 20 wide starts 11 from the thumb's edge; one wider than 42 starts before the
        // thumb.
        p.drawText(QPoint(offset + (kThumb - textWidth) / 2, 12), caption);
    }
    return track;
}

void LscrollClass::Event_Paint(QPainter& g) {
    const qreal scale = g.device()->devicePixelRatioF();
    if (vertical()) {
        g.drawImage(QPointF(0, 0), Skin::picture("Top_Ver", scale));
        g.drawImage(QPointF(0, height() - kCap), Skin::picture("Bottom_Ver", scale));
        g.drawImage(QPointF(0, kCap), Scroll_Ver(scale));
    } else {
        g.drawImage(QPointF(0, 0), Skin::picture("Left_Hor", scale));
        g.drawImage(QPointF(width() - kCap, 0), Skin::picture("right_Hor", scale));
        g.drawImage(QPointF(kCap, 0), Scroll_Hor(scale));
    }
}

void LscrollClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Event_Paint(g);
}

void LscrollClass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    dragging_ = Event_MouseDown(at.x(), at.y());
}

void LscrollClass::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPoint at = event->position().toPoint();
    Event_MouseDrag(at.x(), at.y());
}

void LscrollClass::mouseReleaseEvent(QMouseEvent* /*event*/) {
    dragging_ = false;
}

void LscrollClass::wheelEvent(QWheelEvent* event) {
    Event_MouseWheel(controlWheelDelta(*event));
    // Ignoring the event after use lets Qt offer it to the parent widget as well.
    event->ignore();
}

}  // namespace Widgets
