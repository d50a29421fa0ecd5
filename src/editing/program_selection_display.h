#pragma once
// Showing a program as the one selected on a channel: the program bank panel's display takes its
// texts from the store's copy, and its grid selects the program's row. The program change command,
// a channel switch and a received program change reach it through the transfer windows' view,
// which the program bank panel attaches.

#include <string>
#include <vector>

#include "midi/transfer/transfer_windows.h"

class ObjProgramClass;

namespace ZR5_Program_Setup_Module {

// The program bank panel's grid: the row of a program becomes the selected one, without scrolling
// and without selecting the program again.
class ProgramRowSelection {
public:
    virtual ~ProgramRowSelection() = default;
    virtual void SelectProgramRow(int id) = 0;
};

// The four texts of the program browser's display for stored program `id`: the bank and number
// text with the name, the main and sub category, and "Layers: " with the layer count, or "-QH7-"
// for an organ-mode program.
std::vector<std::string> programCaptions(int id, const ObjProgramClass& program);

// Select_Prg_Program: `id` becomes the channel's current program; the program browser's display
// shows it (texts and name caption) and the grid selects its row. A program the store does not
// hold shows its bank and number text alone. A channel outside 0..15 does nothing.
void Select_Prg_Program(int channel, int id);

// The transfer windows' view whose program display is the routine above.
class ProgramSelectionDisplay : public TransferWindows::View {
public:
    void Select_Prg_Program(int channel, int id) override;
};

}  // namespace ZR5_Program_Setup_Module
