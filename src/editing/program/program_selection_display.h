#pragma once
// Showing a program as the one selected on a channel: the program bank panel's display takes its
// texts from the store's copy, its grid selects the program's row, the channel's button and the
// spoken list interface take the program's title, the mixer and the program properties window
// follow when open, and the id and name are spoken. The program change command, a channel switch
// and a received program change reach it through the transfer windows' view, which the program
// bank panel attaches.

#include <string>
#include <vector>

#include "midi/protocol/transfer_windows.h"

class ObjProgramClass;

namespace ZR5_Program_Setup_Module {

// The program bank panel's grid: the row of a program becomes the selected one, without scrolling
// and without selecting the program again.
class ProgramRowSelection {
public:
    virtual ~ProgramRowSelection() = default;
    virtual void SelectProgramRow(int id) = 0;
};

// The mixer window, attached while it is open: the strip of `channel` shows stored program `id`.
class MixerStrips {
public:
    virtual ~MixerStrips() = default;
    virtual void SetPrgChannel(int channel, int id) = 0;
};

// The program properties window, attached while it is open: it shows stored program `id`.
class ProgramPropertiesShown {
public:
    virtual ~ProgramPropertiesShown() = default;
    virtual void ShowProgramProperties(int id) = 0;
};

// The four texts of the program browser's display for stored program `id`: the bank and number
// text with the name, the main and sub category, and "Layers: " with the layer count, or "-QH7-"
// for an organ-mode program.
std::vector<std::string> programCaptions(int id, const ObjProgramClass& program);

// The title of a program on its channel: display line 0 (the bank and number text with the name),
// followed by "     -QH7-" for an organ-mode program.
std::string channelTitle(int id, const ObjProgramClass& program);

// Select_Prg_Program: `id` becomes the channel's current program; the program browser's display
// shows it (texts and name caption); the channel's button reads the channel + 1 in two digits,
// ":  " and the channel title, which the spoken list interface also takes; the open mixer shows
// the program on the channel's strip; the grid selects its row; the open properties window shows
// the program; and the id with the name is spoken (SpeakNow). A program the store does not hold
// shows its bank and number text alone. A channel outside 0..15 does nothing, and an id outside
// the store's programs (0..5120, as a received program change with a high bank can give) is
// ignored and named on the notice channel.
void Select_Prg_Program(int channel, int id);

// The transfer windows' view whose program display is the routine above.
class ProgramSelectionDisplay : public TransferWindows::View {
public:
    void Select_Prg_Program(int channel, int id) override;
};

}  // namespace ZR5_Program_Setup_Module
