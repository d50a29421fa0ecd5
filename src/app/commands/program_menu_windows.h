#pragma once
// The windows the program and layer menus open: the wait window that adds the program in edit to
// the program library, the layer paste dialog (import and paste-from modes) and the progress window
// that copies a layer from the instrument.

#include "editing/layer/layer_edit_menu.h"
#include "editing/layer/layer_menu_actions.h"
#include "editing/program/commands/program_page_menus.h"

namespace app {

class ProgramMenuWindowsApp final : public Program_Menu_Module::ProgramMenuWindows,
                                    public Layer_Menu_Module::LayerImportWindow,
                                    public Layer_Menu_Module::LayerEditWindows {
public:
    void AddToLibrary(int channel) override;
    void ShowImport(int channel, int layer) override;
    void CALL_Layer_Copy(int channel, int layer) override;
    void ShowPasteFrom(int channel, int layer) override;
};

// Attaches the one instance to the change hub.
void attachProgramMenuWindows();

}  // namespace app
