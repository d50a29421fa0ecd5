#pragma once
// StsBut: the canvas of a mixer toolbar button. It paints the text face (style 0: held, on or off)
// or the picture face (style 9) and hands the mouse to its StatusButtonModel, whose StsButAct is
// raised with the button.

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

#include "widgets/mixer/status_button_model.h"

class QPainter;

namespace Widgets::Mixer {

class StsBut : public QWidget {
public:
    explicit StsBut(QWidget* parent = nullptr);

    StatusButtonModel& button() { return model_; }
    const StatusButtonModel& button() const { return model_; }

    void Initialize(const std::string& caption, int command, unsigned backOff, unsigned backDown, unsigned fore,
                    unsigned upFrame, unsigned downFrame, int style);
    void SetCaption(const std::string& caption) { model_.SetCaption(caption); }
    void SetValue(bool on, unsigned backOn, unsigned foreOn) { model_.SetValue(on, backOn, foreOn); }
    void SetJustific(int justification, int fontSize) { model_.SetJustific(justification, fontSize); }
    void PaintMe(QPainter& g);
    void reDraw(bool erase);

    QImage BackGround;  // the picture of style 9

    std::function<void(StsBut&, int command, int x, int y)> StsButAct;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintText(QPainter& g);

    StatusButtonModel model_;
};

}  // namespace Widgets::Mixer
