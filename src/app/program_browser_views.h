#pragma once
// The program bank panel as the core sees it: its LCD display is the program browser's display, its
// grid the program grid that loads and deletes repaint, and the program a selection chose is shown
// in both (the display's captions and the grid's selected row). Attached while the panel exists.

#include "editing/program_display.h"
#include "files/record_readers.h"
#include "midi/transfer/transfer_windows.h"
#include "model/change_hub.h"

namespace app {

class ProgramBankPanel;

class ProgramBrowserViews final : public ProgramDisplay::ProgramBrowserLcd,
                                  public Load_Obj_from_File_Module::ProgramGridView,
                                  public TransferWindows::View {
public:
    explicit ProgramBrowserViews(ProgramBankPanel& panel);

    void setNameCap(const std::string& name) override;
    void SetCaptions(const std::vector<std::string>& captions) override;
    void SetCaption(int index, const std::string& text) override;
    void PaintMe() override;
    void Select_Prg_Program(int channel, int id) override;

private:
    ProgramBankPanel& panel_;
    ScopedView<ProgramDisplay::ProgramBrowserLcd> lcd_{this};
    ScopedView<Load_Obj_from_File_Module::ProgramGridView> grid_{this};
    ScopedView<TransferWindows::View> selection_{this};
};

}  // namespace app
