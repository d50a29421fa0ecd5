#pragma once
// SMSlidVClass: the canvas of the small grouped slider. It hands its size, mouse, wheel and keys to
// its SmallSliderModel, paints the track from the six track pictures and the grey thumb, and raises
// the model's events together with itself, so that one handler serves a control array.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "widgets/slider/small_slider_model.h"

namespace Widgets {

class SMSlidVClass : public QWidget {
    Q_OBJECT

public:
    // `index` is the slider's place in its control array, -1 for a single slider.
    explicit SMSlidVClass(QWidget* parent = nullptr, int index = -1);

    std::function<void(SMSlidVClass&, int value)> Change;
    std::function<void(SMSlidVClass&)> SetGroups;
    std::function<void(SMSlidVClass&, const std::vector<std::int64_t>& values)> GroupChanged;

    SmallSliderModel& slider() { return model_; }
    const SmallSliderModel& slider() const { return model_; }

    void SetMinMax(int lo, int hi) { model_.SetMinMax(lo, hi); }
    void SetValue(int v) { model_.SetValue(v); }
    int Value() const { return model_.Value(); }
    void setValue(int v) { model_.setValue(v); }
    void Increment(int step) { model_.Increment(step); }
    void GroupChange() { model_.GroupChange(); }
    void reDraw(bool erase);

    void PaintSlidV(QPainter& g);
    void PaintSlidH(QPainter& g);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintSlider(QPainter& g, bool vertical);

    SmallSliderModel model_;
    bool dragging_ = false;
    bool opened_ = false;
};

}  // namespace Widgets
