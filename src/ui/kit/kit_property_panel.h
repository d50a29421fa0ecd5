#pragma once
// The kit window's property panel as the design canvas reaches it: the index of the control it
// shows (PIndex) and ShowMe, which points it at a control. This one only remembers the index; the
// panel's fields, control chooser and parameter table are not built yet.

#include <functional>

namespace TemplateKit {

class TKitProp {
public:
    // count: the canvas's number of controls in use (CntCount).
    explicit TKitProp(std::function<int()> count) : count_(std::move(count)) {}
    virtual ~TKitProp() = default;

    // Makes index the panel's control; an index that is no control in use changes nothing.
    virtual void ShowMe(int index) {
        if (index < 0 || index >= count_()) return;
        PIndex = index;
    }

    int PIndex = 0;

private:
    std::function<int()> count_;
};

}  // namespace TemplateKit
