#include "params/control/control_focus.h"

#include <memory>

#include "params/control/parameter_control.h"

namespace ControlFocus {

namespace {

// The control in focus, watched: a control can go away while it has the focus (a window's own
// controls), and one gone is neither called nor answered.
struct Holder {
    StSVirPRGCont* control = nullptr;
    std::weak_ptr<const void> alive;
    int channel = 0;
    int layer = 0;
    const void* owner = nullptr;
};

Holder& holder() {
    static Holder h;
    if (h.control && h.alive.expired()) h = {};
    return h;
}

}  // namespace

void focus(StSVirPRGCont& control, int channel, int layer, const void* owner) {
    Holder& h = holder();
    if (h.control == &control) return;
    const Holder before = h;
    h = {&control, control.lifetime(), channel, layer, owner};
    if (before.control) before.control->EH_LostFocus(before.channel, before.layer);
    control.EH_GotFocus(channel, layer);
}

void release(const void* owner) {
    Holder& h = holder();
    if (!h.control || h.owner != owner) return;
    const Holder before = h;
    h = {};
    before.control->EH_LostFocus(before.channel, before.layer);
}

void forget(const void* owner) {
    if (holder().owner == owner) holder() = {};
}

const StSVirPRGCont* focused() { return holder().control; }

}  // namespace ControlFocus
