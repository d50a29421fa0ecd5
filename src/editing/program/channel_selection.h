#pragma once
// Making a MIDI channel the current one (editState().CUR_CHANNEL): in program mode the instrument
// is told, and the main window shows the new channel and its program.

#include <string>

namespace ZR5_Program_Setup_Module {

// The main window's side of a channel change, attached while it is open: the channel bar moves
// its highlight from `previous` to `channel`.
class ChannelSelectionView {
public:
    virtual ~ChannelSelectionView() = default;
    virtual void ShowChannelChange(int previous, int channel) = 0;
};

// The program bank panel's grid, attached while the panel exists: its heading.
class ProgramGridHeading {
public:
    virtual ~ProgramGridHeading() = default;
    virtual void SetGridHeading(const std::string& heading) = 0;
};

// "Channel: " and the channel in decimal, counted from 0 (the channel buttons count from 1).
std::string channelHeading(int channel);

// Select_Prg_Channel: channel (0..15) becomes current; in program mode the channel command is
// sent. A change of channel also moves the main window's highlight, heads the program grid with
// channelHeading and shows the channel's current program as selected; the same channel again does
// nothing more. A channel outside 0..15 does
// nothing.
void Select_Prg_Channel(int channel);

}  // namespace ZR5_Program_Setup_Module
