#pragma once
// The windows the program and layer menus open: the wait window that adds the program in edit to
// the program library, and the layer paste dialog in import mode, which is not built yet and says
// so in the status line.

#include "editing/layer_menu_actions.h"
#include "editing/program_page_menus.h"

namespace app {

class ProgramMenuWindowsApp final : public Program_Menu_Module::ProgramMenuWindows,
                                    public Layer_Menu_Module::LayerImportWindow {
public:
    void AddToLibrary(int channel) override;
    void ShowImport(int channel, int layer) override;
};

// Attaches the one instance to the change hub.
void attachProgramMenuWindows();

}  // namespace app
