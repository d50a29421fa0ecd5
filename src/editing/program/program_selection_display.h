#pragma once
// Showing a program as the one selected on a channel: the program bank panel's display is told
// (Subject::ProgramBrowserShown) and takes its texts from the store's copy (browserLcd), the channel's button and the spoken list interface take the
// program's title, the selection is announced as a Subject::ProgramSelected change (value = the
// id), which the program bank panel's grid (it selects the program's row, without scrolling and
// without selecting the program again) and the open program properties window hear, the open
// mixer shows it on the channel's program button (MixerView::SetPrgChannel), and the id and name
// are spoken. The program change command, a channel switch
// and a received program change reach it through the transfer windows' view, which the program
// bank panel attaches.

#include <string>
#include <vector>

#include "editing/program/program_display.h"
#include "midi/protocol/transfer_windows.h"

class ObjProgramClass;

namespace ZR5_Program_Setup_Module {

// The four texts of the program browser's display for stored program `id`: the bank and number
// text with the name, the main and sub category, and "Layers: " with the layer count, or "-QH7-"
// for an organ-mode program.
std::vector<std::string> programCaptions(int id, const ObjProgramClass& program);

// What the program browser's display shows of stored program `id`: its name caption and
// programCaptions; the bank and number text alone (no name) when the store does not hold it.
ProgramDisplay::LcdCaptions browserLcd(int id);

// The title of a program on its channel: display line 0 (the bank and number text with the name),
// followed by "     -QH7-" for an organ-mode program.
std::string channelTitle(int id, const ObjProgramClass& program);

// Select_Prg_Program: `id` becomes the channel's current program; the program browser's display
// shows it (texts and name caption); the channel's button reads the channel + 1 in two digits,
// ":  " and the channel title, which the spoken list interface also takes; the selection is
// announced (the grid's row, the properties window) and shown on the open mixer's program button
// of the channel; and the id with the name is spoken (SpeakNow). A program the store does not hold
// shows its bank and number text alone. A channel outside 0..15 does nothing, and an id outside
// the store's programs (0..5120, as a received program change with a high bank can give) is
// ignored and named on the notice channel.
void Select_Prg_Program(int channel, int id);

// The transfer windows' view whose program display is the routine above.
class ProgramSelectionDisplay : public TransferWindows::View {
public:
    void Select_Prg_Program(int channel, int id) override;
    // Off line, a setup chosen in the setup browser shows its zones from the store's copy at once
    // (ObjSetupClass::SetV_SetupSum), since no summary will come.
    void ShowStoredSetupSummary(int id) override;
};

}  // namespace ZR5_Program_Setup_Module
