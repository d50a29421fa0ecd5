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

// Channel 0..15 becomes current, silently: for a window that opens an editor on the channel, which
// asks for the channel's program itself as it becomes active. A channel outside 0..15 does nothing.
void TakeChannel(int channel);

// The first layer becomes current, silently: the organ-mode editor, whose program has only that
// one, opens on it.
void TakeFirstLayer();

// Setup 1 becomes current, silently, when no setup is (the Write Multi dialog proposes it).
void EnsureCurrentSetup();

// The channel's (0..15) current program becomes 1, silently, when it has none (a bank chosen
// before any program). A channel outside 0..15 does nothing.
void EnsureChannelProgram(int channel);

}  // namespace ZR5_Program_Setup_Module
