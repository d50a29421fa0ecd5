#pragma once
// A step pattern view that records what the model shows, with a slider group whose bounds and range
// a test sets; its Increment hands the new value back to the model as the panel does.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editors/patterns/step_pattern_model.h"

namespace step_pattern_test {

class FakeStepView : public StepPattern::View {
public:
    int SliderMin() const override { return min; }
    int SliderMax() const override { return max; }
    int RangeFrom() const override { return from; }
    int RangeTo() const override { return to; }
    void SetSliderValue(int step, int value) override { slider.at(static_cast<std::size_t>(step)) = value; }
    void IncrementSlider(int step, int delta) override {
        int& value = slider.at(static_cast<std::size_t>(step));
        value = std::clamp(value + delta, min, max);
        if (model != nullptr) {
            model->SetValue(step, value);
            model->CapStep(step);
        }
    }
    void SetDrawMode(int mode) override { drawMode = mode; }
    void SetStepLight(int step, bool on) override { lights.at(static_cast<std::size_t>(step)) = on; }
    void SetStepLabel(int step, const std::string& text) override { labels.at(static_cast<std::size_t>(step)) = text; }
    void ShowStepNumber(const std::string& text) override { stepNumber = text; }
    void ShowStepValue(const std::string& text) override { stepValue = text; }
    // The slider group's ChangeCols also makes every step the range.
    void SetColumns(int count) override {
        columns = count;
        from = 0;
        to = count - 1;
    }
    void ShowLength(const std::string& text) override { length = text; }
    void SetRangeSliders(int maximum, int fromValue, int toValue) override {
        rangeMaximum = maximum;
        sliderFrom = fromValue;
        sliderTo = toValue;
    }
    void ShowVelocityToolBar() override { velocityToolBar = true; }

    StepPattern::Model* model = nullptr;
    int min = -127;
    int max = 127;
    int from = 0;
    int to = 0;
    std::array<int, StepPattern::kMaxSteps> slider{};
    std::array<bool, StepPattern::kMaxSteps> lights{};
    std::array<std::string, StepPattern::kMaxSteps> labels{};
    int drawMode = 0;
    std::string stepNumber = "-";
    std::string stepValue = "-";
    int columns = 1;
    std::string length = "1";
    int rangeMaximum = 48;
    int sliderFrom = 1;
    int sliderTo = 48;
    bool velocityToolBar = false;
};

}  // namespace step_pattern_test
