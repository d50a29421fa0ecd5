#pragma once
// ZoneKeyClass, the key-range bar: a 128-key strip lit from the low to the high key between two
// bevelled value boxes with the note names of the ends, which are the grips (key_range_bar_model.h
// holds its state and input). Transparent where it paints nothing.

#include <QImage>
#include <QWidget>

#include "widgets/keyboard/key_range_bar_model.h"

class QPainter;

class ZoneKeyClass : public QWidget, public KeyboardBars::ZoneKeyModel {
    Q_OBJECT

public:
    explicit ZoneKeyClass(QWidget* parent = nullptr);

    QImage LabP;  // background of both value boxes, 32 x 14

    // Makes LabP; runs once, when the bar is first shown or painted.
    void Event_Open();
    void reDraw(bool erase) override;
    // The key-range strip of KeyL..KeyR.
    QImage SetKeyZone() const;
    // Paints the bar for low..high into p, storing them as the shown keys.
    void Set_KeyZone(QPainter& p, std::int64_t low, std::int64_t high);

signals:
    void Click();
    void Pop();
    void ValueChangedL(int value);
    void ValueChangedR(int value);
    void MoveL(int x, int y);
    void MoveR(int x, int y);

protected:
    void raiseClick() override { emit Click(); }
    void raisePop() override { emit Pop(); }
    void raiseValueChangedL(int value) override { emit ValueChangedL(value); }
    void raiseValueChangedR(int value) override { emit ValueChangedR(value); }
    void raiseMoveL(int x, int y) override { emit MoveL(x, y); }
    void raiseMoveR(int x, int y) override { emit MoveR(x, y); }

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
