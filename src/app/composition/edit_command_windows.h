#pragma once
// The windows that the Edit commands and the stored-object commands open (the write dialogs, the
// info pages, the rename fields), as this build has them: the Write Program, Write Multi and Write
// Algorithm dialogs and the program info window open; each window not built yet says so in the
// status line. The Edit items of the menu bar reach the core's commands through FRM_Function.

#include <string>

#include "editing/program/commands/stored_object_commands.h"
#include "model/core/window_openers.h"

namespace app {

class EditCommandStandIns final : public WindowOpeners {
public:
    void WritePRG_ShowMe(int id, int target, const std::string& name, int category) override;
    void WriteSTP_ShowMe(int id, int target, const std::string& name, int x) override;
    void WriteAlg_ShowMe(int target) override;
    bool VinfoP_Open() const override;
    void VinfoP_Close() override;
    void VinfoP_ShowMeObj(int id) override;
    void RenameProgramHere() override;
    void RenameSetupHere() override;
    void LAYR_RenameMe() override;
};

// Attaches the one EditCommandStandIns, and the info window's opener, to the change hub (start-up).
void attachEditCommandWindows();

// Win_Manage_Module.FRM_Function: the Edit command of the letter for the editor in focus
// (shellState().FRMcur); a problem it answers is shown once.
void FRM_Function(const std::string& letter);

}  // namespace app
