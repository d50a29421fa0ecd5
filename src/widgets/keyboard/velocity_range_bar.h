#pragma once
// ZoneVelClass, the velocity-range bar: a caption over a velocity column with the range drawn as a
// band, and a bevelled value box for the high velocity at the top and the low one at the foot,
// which are the grips (velocity_range_bar_model.h holds its state and input). Transparent where it
// paints nothing.

#include <QImage>
#include <QWidget>

#include "widgets/keyboard/velocity_range_bar_model.h"

class QPainter;

class ZoneVelClass : public QWidget, public KeyboardBars::ZoneVelModel {
    Q_OBJECT

public:
    explicit ZoneVelClass(QWidget* parent = nullptr);

    QImage LabP;  // background of both value boxes, 32 x 14

    // Makes LabP; runs once, when the bar is first shown or painted.
    void Event_Open();
    void reDraw(bool erase) override;
    // The velocity column of VelB..VelT, 20 x 130.
    QImage SetVelZone() const;
    // Paints the bar for low..high into p, storing them as the shown velocities.
    void Set_VelZone(QPainter& p, std::int64_t low, std::int64_t high);

signals:
    void Click();
    void Pop();
    void ValueChangedT(int value);
    void ValueChangedB(int value);

protected:
    void raiseClick() override { emit Click(); }
    void raisePop() override { emit Pop(); }
    void raiseValueChangedT(int value) override { emit ValueChangedT(value); }
    void raiseValueChangedB(int value) override { emit ValueChangedB(value); }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool opened_ = false;
    bool grabbed_ = false;
};
