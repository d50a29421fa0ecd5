#pragma once
// The controller sliders' doors to the MIDI side: the last value of each controller per channel
// (ZR5_MIDI_Module::CC_DATA), which the sliders write when moved and read when they change channel,
// and the view through which received controllers move them (listening while the window is open;
// the incoming controllers reach no window when none is).

#include "model/views/played_input_views.h"

namespace ControllerSliderViews {

using ControllerViews = PlayedInput::ControllerViews;
using PlayedInput::Listen;

// CC_DATA(channel, controller); 0 for a channel outside 0..15 or a controller outside 0..127.
[[nodiscard]] int CC_DATA(int channel, int controller);
// Stores a value in CC_DATA(channel, controller); a channel, controller or value out of range
// stores nothing.
void Store_CC_DATA(int channel, int controller, int value);

}  // namespace ControllerSliderViews
