#pragma once
// The program bank panel's side of a program selection: its LCD takes the texts and the name of
// the selected program, its grid selects the program's row and takes the channel's heading. While
// it exists it is attached to the change hub as the program browser's display, the program grid
// that loads and deletes repaint, the program row selection, the grid heading and the transfer
// windows' view that runs the selection display.

#include <string>
#include <vector>

#include "editing/program/channel_selection.h"
#include "editing/program/program_display.h"
#include "editing/program/program_selection_display.h"
#include "files/record_readers.h"

namespace app {

class ProgBankCon;

class ProgramBankDisplay final : public ProgramDisplay::ProgramBrowserLcd,
                                 public ZR5_Program_Setup_Module::ProgramRowSelection,
                                 public ZR5_Program_Setup_Module::ProgramGridHeading,
                                 public Load_Obj_from_File_Module::ProgramGridView {
public:
    explicit ProgramBankDisplay(ProgBankCon& panel);
    ~ProgramBankDisplay() override;
    ProgramBankDisplay(const ProgramBankDisplay&) = delete;
    ProgramBankDisplay& operator=(const ProgramBankDisplay&) = delete;

    void setNameCap(const std::string& name) override;
    void SetCaptions(const std::vector<std::string>& captions) override;
    void SetCaption(int index, const std::string& text) override;
    void SelectProgramRow(int id) override;
    void SetGridHeading(const std::string& heading) override;
    void PaintMe() override;

private:
    ProgBankCon& panel_;
    ZR5_Program_Setup_Module::ProgramSelectionDisplay selection_;
};

}  // namespace app
