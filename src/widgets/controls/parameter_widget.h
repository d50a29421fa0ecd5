#pragma once
// A widget that shows one parameter control and lets the user edit it: it paints the control's
// picture, asked for afresh on every paint, and hands pointer, wheel, key and focus events to the
// control with the two context integers it was made with (channel and layer, or 0 and the zone).
// It sits at the control's place (Left, Top) in its parent, so the parent's coordinates are those
// of the host picture that the control's handlers expect.

#include <QWidget>

class StSVirPRGCont;

namespace Widgets {

class ParameterWidget : public QWidget {
    Q_OBJECT

public:
    ParameterWidget(StSVirPRGCont& control, int channel, int layer, QWidget* parent = nullptr);
    ~ParameterWidget() override;
    ParameterWidget(const ParameterWidget&) = delete;
    ParameterWidget& operator=(const ParameterWidget&) = delete;

    StSVirPRGCont& control() const { return control_; }
    // Takes the control's place, size and visibility again and repaints.
    void refresh();

    // The key code the control takes for a Qt key: Enter 3, Return 13, arrows 28 to 31, otherwise
    // the code of the key's first character (0 when it has none).
    static int controlKeyCode(int qtKey, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint hostPoint(const QPointF& position) const;

    StSVirPRGCont& control_;
    int channel_;
    int layer_;
    bool pressed_ = false;  // the control took the press and follows the drag
};

}  // namespace Widgets
