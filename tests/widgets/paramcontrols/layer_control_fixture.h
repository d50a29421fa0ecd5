#pragma once
// A layer parameter control model without a screen: a fixed size, the LED picture size of the
// skin's small LEDs, and every event and repaint request written down in order.

#include <string>
#include <vector>

#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace layer_control_fixture {

class RecordingControl : public ParamControls::LayerControlModel {
public:
    explicit RecordingControl(const ParamControls::Look& look = {}) : LayerControlModel(look) {}

    int w = 100;
    int h = 200;
    std::vector<std::string> events;  // "changed 5", "menu", "right", "up 5", "pop"
    int redraws = 0;
    int repaints = 0;

    int controlWidth() const override { return w; }
    int controlHeight() const override { return h; }
    ParamControls::Size ledSize() const override { return {14, 10}; }
    void reDraw(bool /*erase*/) override { ++redraws; }
    void repaintNow() override { ++repaints; }

    // Clears what was recorded, keeping the control's state.
    void forget() {
        events.clear();
        redraws = 0;
        repaints = 0;
    }

protected:
    void raiseValueChanged(int value) override { events.push_back("changed " + std::to_string(value)); }
    void raiseShowMenu() override { events.emplace_back("menu"); }
    void raiseRightClick() override { events.emplace_back("right"); }
    void raiseMouseUp(int value) override { events.push_back("up " + std::to_string(value)); }
    void raisePopCnt() override { events.emplace_back("pop"); }
};

using Events = std::vector<std::string>;

}  // namespace layer_control_fixture
