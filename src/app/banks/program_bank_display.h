#pragma once
// The program bank panel's side of a program selection: its LCD takes the texts and the name of
// the program on the current channel, its grid selects the program's row and takes the channel's
// heading. While it exists it is attached to the change hub as the transfer windows' view that runs
// the selection display; it hears of the programs the browser's display shows, of the current
// channel's program shown again (a common block that arrived: the LCD shows what came), of a new
// current channel to head the grid, of the program selections (the grid selects the row) and of
// the store's changes of stored programs (the LCD shows the current one as the store holds it).

#include <string>
#include <vector>

#include "editing/program/display/program_display.h"
#include "editing/program/display/program_selection_display.h"
#include "model/core/change_hub.h"
#include "model/objects/store/stored_object_follower.h"

namespace app {

class ProgBankCon;

class ProgramBankDisplay final {
public:
    explicit ProgramBankDisplay(ProgBankCon& panel);
    ~ProgramBankDisplay();
    ProgramBankDisplay(const ProgramBankDisplay&) = delete;
    ProgramBankDisplay& operator=(const ProgramBankDisplay&) = delete;

    // Shows the program selected on the instrument while the display exists (a TransferView).
    ZR5_Program_Setup_Module::ProgramSelectionDisplay& selection() { return selection_; }

private:
    // The LCD shows a program's name caption and texts.
    void ShowLcd(const ProgramDisplay::LcdCaptions& lcd);
    void SetGridHeading(const std::string& heading);

    ProgBankCon& panel_;
    ZR5_Program_Setup_Module::ProgramSelectionDisplay selection_;
    Subscription channelChange_;
    StoredObjectFollower storedPrograms_;
    Subscription selections_;
    Subscription browser_;
    Subscription programs_;
};

}  // namespace app
