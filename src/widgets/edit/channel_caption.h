#pragma once
// The caption of a channel button: the channel number (index + 1, two digits), a colon and three
// blanks, the bank and number of the program current on that channel, and that program's name.

#include <string>

namespace ChannelCaption {

// The caption of the button at `index` (MIDI channel 0..15) from the current program of that
// channel (editState().CUR_Prg) and its stored name. An id outside the store's programs, or no
// store, keeps its bank and number with an empty name; an index without a channel entry shows only
// its number.
std::string Make(int index);

}  // namespace ChannelCaption
