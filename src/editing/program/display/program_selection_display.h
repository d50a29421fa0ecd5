#pragma once
// Showing a program as the one selected on a channel: the program bank panel's display is told
// (Subject::ProgramBrowserShown) and shows the program on the channel
// (ProgramDisplay::ChannelProgramLcd), the channel's button and the spoken list interface take its
// title (ProgramDisplay::ChannelProgramTitle), the selection is announced as a
// Subject::ProgramSelected change (value = the id), which the program bank panel's grid (it
// selects the program's row, without scrolling and without selecting the program again) and the
// open program properties window hear, the open mixer shows it on the channel's program button
// (MixerView::SetPrgChannel), and the id and name are spoken. The program change command, a
// channel switch and a received program change reach it through the transfer windows' view, which
// the program bank panel attaches.

#include "editing/program/display/program_display.h"
#include "model/views/transfer_views.h"
#include "model/views/transfer_views.h"

namespace ZR5_Program_Setup_Module {

// Select_Prg_Program: `id` becomes the channel's current program; the program browser's display
// shows it (texts and name caption); the channel's button reads the channel + 1 in two digits,
// ":  " and the channel title, which the spoken list interface also takes; the selection is
// announced (the grid's row, the properties window) and shown on the open mixer's program button
// of the channel; and the id with the name is spoken (SpeakNow). The texts are those of the
// program on the channel: the program in edit where it was shown for that id, else the store's
// copy; a program known to neither shows its bank and number text alone. A channel outside 0..15
// does nothing, and an id outside the store's programs (0..5120, as a received program change
// with a high bank can give) is ignored and named on the notice channel.
void Select_Prg_Program(int channel, int id);

// The transfer windows' view whose program display is the routine above.
class ProgramSelectionDisplay : public TransferView {
public:
    void Select_Prg_Program(int channel, int id) override;
    // Off line, a setup chosen in the setup browser shows its zones from the store's copy at once
    // (ObjSetupClass::SetV_SetupSum), since no summary will come.
    void ShowStoredSetupSummary(int id) override;
};

}  // namespace ZR5_Program_Setup_Module
