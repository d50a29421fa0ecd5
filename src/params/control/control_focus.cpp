#include "params/control/control_focus.h"

#include "params/control/parameter_control.h"

namespace ControlFocus {

namespace {

struct Holder {
    StSVirPRGCont* control = nullptr;
    int channel = 0;
    int layer = 0;
    const void* owner = nullptr;
};

Holder& holder() {
    static Holder h;
    return h;
}

}  // namespace

void focus(StSVirPRGCont& control, int channel, int layer, const void* owner) {
    Holder& h = holder();
    if (h.control == &control) return;
    const Holder before = h;
    h = {&control, channel, layer, owner};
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
