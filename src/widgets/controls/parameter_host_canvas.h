#pragma once
// A canvas that lets one parameter control stand alone in a window: it takes the control's size,
// paints the control's picture (asked for afresh on every paint, so it always shows the stored
// value) and hands press, drag, release and wheel to the control with a fixed channel and layer
// (or zone). Positions are handed on in the coordinates of the control's own page, canvas position
// plus the control's Left and Top, so a control taken from a page table works unchanged.
//
// Until Initialize gives it a control, every event and paint does nothing.

#include <QWidget>

class StSVirPRGCont;

class StsVirCan : public QWidget {
    Q_OBJECT

public:
    explicit StsVirCan(QWidget* parent = nullptr);

    // Hosts `control` (replacing any before), takes its size, and keeps the channel and layer that
    // every call to it passes. Does not paint.
    void Initialize(StSVirPRGCont& control, int ch, int lr);

    StSVirPRGCont* STSC = nullptr;
    int CH = 0;
    int LR = 0;
    int msX = 0;  // last pointer position over the canvas, for the wheel
    int msY = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint pagePoint(QPoint canvasPoint) const;

    bool pressed_ = false;  // the control took the press and follows its drag and release
};
