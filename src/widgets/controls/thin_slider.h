#pragma once
// HSlider: the thin horizontal slider of the function rows. A thumb on a drawn groove shows an
// integer value between two bounds; a drag moves it, a contextual click steps it by one toward the
// click, the wheel steps it by the wheel-direction preference. Each user change is reported through
// Change(v) before the value is stored, so the window sees the new value in the argument and the old
// one in Value() during the event. Setting Value() clamps and repaints without an event.
//
// Range (value units per pixel) is computed when a bound is set, from the width at that moment. With
// equal or crossed bounds or a width of 14 or less it is unusable: the thumb stays at the start and
// drags do nothing.

#include <QWidget>

#include <functional>

namespace Widgets {

class HSlider : public QWidget {
    Q_OBJECT

public:
    explicit HSlider(QWidget* parent = nullptr);

    std::function<void(HSlider&, int)> Change;

    int mValue = 0;
    int mMin = 0;
    int mMax = 0;
    float Range = 0.0f;
    int nValue = 0;  // the last value a drag reported

    int Min() const { return mMin; }
    int Max() const { return mMax; }
    void setMin(int v);
    void setMax(int v);
    int Value() const { return mValue; }
    void setValue(int v);

    void SetValue(int v);
    void Increment(int step);
    int GetValueS(int x) const;
    // The thumb's left edge (its reference point is 6 pixels right of it).
    int thumbLeft() const;

    // The handlers of the pointer and wheel, in the control's own coordinates. A press returns true
    // when a drag follows.
    bool Event_MouseDown(int x, bool contextual);
    void Event_MouseDrag(int x);
    void Event_MouseWheel(int deltaY);
    void PaintSlidH(QPainter& g);
    void reDraw(bool eraseBackground);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void computeRange();
    bool dragging_ = false;
};

}  // namespace Widgets
