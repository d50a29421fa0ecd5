/*
 * Puts range checks in front of the transport's controller table, so that no call indexes outside
 * it.
 */
#include "editing/core/views/controller_slider_views.h"

#include <cstddef>

#include "midi/transport.h"

namespace ControllerSliderViews {

namespace {

// Must pass before the casts to size_t, which would turn channel -1 into a huge index.
bool inTable(int channel, int controller) { return channel >= 0 && channel < 16 && controller >= 0 && controller < 128; }

}  // namespace

int CC_DATA(int channel, int controller) {
    if (!inTable(channel, controller)) return 0;
    return transport().CC_DATA[static_cast<std::size_t>(channel)][static_cast<std::size_t>(controller)];
}

// A value of 128 is dropped, not clamped, so the earlier one stays.
void Store_CC_DATA(int channel, int controller, int value) {
    if (!inTable(channel, controller) || value < 0 || value > 127) return;
    transport().CC_DATA[static_cast<std::size_t>(channel)][static_cast<std::size_t>(controller)] = value;
}

}  // namespace ControllerSliderViews
