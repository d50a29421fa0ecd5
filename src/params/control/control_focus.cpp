#include "params/control/control_focus.h"

#include <memory>
#include <utility>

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
    std::function<void()> whenLost;
};

Holder& holder() {
    static Holder h;
    if (h.control && h.alive.expired()) h = {};
    return h;
}

}  // namespace

// The control that loses the focus, and then the one that takes it, have their new look before
// the holder of the one that lost it is told.
void focus(StSVirPRGCont& control, int channel, int layer, const void* owner, std::function<void()> whenLost) {
    Holder& h = holder();
    if (h.control == &control) return;
    const Holder before = std::exchange(h, {&control, control.lifetime(), channel, layer, owner, std::move(whenLost)});
    if (before.control) before.control->EH_LostFocus(before.channel, before.layer);
    control.EH_GotFocus(channel, layer);
    if (before.control && before.whenLost) before.whenLost();
}

void release(const void* owner) {
    Holder& h = holder();
    if (!h.control || h.owner != owner) return;
    const Holder before = std::exchange(h, {});
    before.control->EH_LostFocus(before.channel, before.layer);
    if (before.whenLost) before.whenLost();
}

void forget(const void* owner) {
    if (holder().owner == owner) holder() = {};
}

const StSVirPRGCont* focused() { return holder().control; }

}  // namespace ControlFocus
