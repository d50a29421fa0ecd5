#pragma once
// The value texts of the organ-mode parameters, chosen by the value-text code of each organ
// descriptor (its Param; organ_parameters::ValueText), and the frequency and time scales two of the
// codes use. A value that a list does not name, and any unknown code, gives the empty text. Keeps
// no state.

#include <string>

namespace QH7_Module {

// The text of `value` by value-text code `code`. The channel is not used; callers pass the channel
// whose program they show. The drawbars' code has no text: their descriptors show Max - value.
std::string Let_QH7_Label(int channel, int code, int value);

// The frequency of MIDI note value + 12 (A = 440 Hz), rounded half up, in " Hz": 0 gives "16 Hz",
// 127 "25088 Hz"; a value outside 0..127 gives "0 Hz".
std::string QH7_25088_Frq(int value);

// The percussion decay time: 0.01 s steps for 0 and 1, then 0.02 s steps from 0.02 s at 2, in
// " s" with two decimals ("5.08 s" at 255).
std::string QH7_01_510s(int value);

}  // namespace QH7_Module
