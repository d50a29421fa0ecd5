#pragma once
// SliderGroupClass: the canvas of the step slider group. It hands its size and input to its
// SliderGroupModel and paints each step into an off-screen face (GG) when the model asks, so that a
// change of one step redraws only that step's column; the face reaches the screen through a second
// buffer (BUFF) on each paint. The face is built when the control first shows and again on
// Initialize and Resized.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "widgets/steps/slider_group_model.h"

namespace Widgets {

class SliderGroupClass : public QWidget {
    Q_OBJECT

public:
    explicit SliderGroupClass(QWidget* parent = nullptr);

    std::function<void(int step, std::int64_t value)> ValueChanged;
    std::function<void(int step)> MouseMoveAct;

    QColor ColorBackG{0x000017};
    QColor ColorBackSel{0x3E4146};
    QColor ColorFore{0xBF8B20};
    QColor ColorGrid{0x808080};
    QColor ColorGrid2{0xC0C0C0};

    SliderGroupModel& group() { return model_; }
    const SliderGroupModel& group() const { return model_; }

    void SetValue(int step, std::int64_t value) { model_.SetValue(step, value); }
    void Increment(int step, std::int64_t delta) { model_.Increment(step, delta); }
    void SetToFrom(int from, int to) { model_.SetToFrom(from, to); }
    void ChangeCols(int n) { model_.ChangeCols(n); }
    void Initialize() { model_.Initialize(); }
    void Resized() { model_.Resized(); }
    void PaintMe() { model_.PaintMe(); }
    void reDraw(bool erase);

    // The face as it stands (for the host's tests and screenshots).
    const QImage& face() const { return GG; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildFace();
    void PaintStep(int step);

    SliderGroupModel model_;
    QImage GG;
    QImage BUFF;
    bool opened_ = false;
};

}  // namespace Widgets
