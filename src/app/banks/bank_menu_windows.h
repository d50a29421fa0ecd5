#pragma once
// The windows the bank menus open, as the application has them: the bank views' rename fields for
// a given program or setup (set by the bank panels while they exist), the Program and Multi
// loaders' entry points, and the program library's add.

#include <functional>

#include "model/core/window_openers.h"

namespace app {

class BankMenuWindows final : public WindowOpeners {
public:
    std::function<void(int)> renameProgram;
    std::function<void(int)> renameSetup;

    void ProgramLoader_ShowMeX(int channel, int id) override;
    void ProgramLoader_SaveProgram(int id, int channel) override;
    void ProgramLoader_LoadProgram(int id, int channel) override;
    void SetupLoader_ShowMeX(int id) override;
    void SetupLoader_SaveSetup(int id) override;
    void SetupLoader_LoadSetup(int id) override;
    void AddToProgramLibrary(int id) override;
    void RenameProgram(int id) override;
    void RenameSetup(int id) override;
};

// The run's one instance; the composition root attaches it for the run.
BankMenuWindows& bankMenuWindows();

}  // namespace app
