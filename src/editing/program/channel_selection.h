#pragma once
// Making a MIDI channel the current one (editState().CUR_CHANNEL): in program mode the instrument
// is told, and the main window shows the new channel and its program. The windows hear of the new
// channel by Change{Subject::CurrentChannel, channel, kAny, kAny, previous}: the main window's
// channel bar moves its highlight from the previous channel, the program bank panel heads its grid
// with channelHeading.

#include <string>

namespace ZR5_Program_Setup_Module {

// "Channel: " and the channel in decimal, counted from 0 (the channel buttons count from 1).
std::string channelHeading(int channel);

// Select_Prg_Channel: channel (0..15) becomes current; in program mode the channel command is
// sent. A change of channel is notified (the main window's highlight, the program grid's heading)
// and shows the channel's current program as selected; the same channel again does nothing more.
// A channel outside 0..15 does nothing.
void Select_Prg_Channel(int channel);

// Channel 0 becomes current, silently, when no channel is (an editor opening takes the first).
void EnsureCurrentChannel();

}  // namespace ZR5_Program_Setup_Module
