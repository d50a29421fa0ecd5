#pragma once
// The value text of an organ-mode parameter, chosen by the formatter code of its descriptor. Only the
// bar choice (code 18: the steel bar and the low and high harmonics) has a text of its own so far;
// every other code writes the value in decimal. Keeps no state.

#include <string>

namespace QH7_Module {

// Code 18: " None" for 0, otherwise " DrawBar  " and the value (both begin with a blank).
std::string Let_QH7_Label(int channel, int code, int value);

}  // namespace QH7_Module
