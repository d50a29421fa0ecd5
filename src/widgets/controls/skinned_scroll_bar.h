#pragma once
// LscrollClass: a scroll bar drawn from skin pictures, vertical (Orient 0) or horizontal: an arrow
// cap of 16 pixels at each end, a track between them and a thumb 42 long. It holds a position
// Value from 0 to Max, moves it on presses, thumb drags and the wheel, reports each change through
// Changed, and can drive a bound list box. A horizontal bar writes the window's caption on its thumb.
//
// The five properties are plain members: setting them directly raises nothing and does not repaint.
// The scale (travel per position) is unusable when Max is 0 or less or the bar is shorter than 74;
// the thumb then stays at the start of the track and drags do nothing.

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QListWidget;

namespace Widgets {

class LscrollClass : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCap = 16;
    static constexpr int kThumb = 42;

    explicit LscrollClass(QWidget* parent = nullptr);

    std::function<void(LscrollClass&)> Changed;
    // The text for the thumb of a horizontal bar; without a handler the thumb carries no text.
    std::function<QString(LscrollClass&)> GetCaption;

    int Value = 0;
    int Max = 100;
    int Orient = 0;
    QListWidget* LSB = nullptr;
    int LargeChange = 10;

    void SetPosition(int pos, bool notify);
    void SetMax(bool flag);
    void reDraw(bool eraseBackground);
    QImage Scroll_Ver(qreal scale = 1.0) const;
    QImage Scroll_Hor(qreal scale = 1.0) const;
    // The thumb's leading edge in the control, and its offset inside the track.
    int CalculateTop() const;
    int thumbOffset() const;
    float scaleFactor() const;

    // The handlers of the pointer and the wheel, in the control's own coordinates. A press returns
    // true when a drag follows (a press on the thumb).
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseWheel(int deltaY);
    void Event_Paint(QPainter& g);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool vertical() const { return Orient == 0; }
    int length() const { return vertical() ? height() : width(); }
    void Increase(int step);

    bool dragging_ = false;
};

}  // namespace Widgets
