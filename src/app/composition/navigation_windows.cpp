#include "app/composition/navigation_windows.h"

#include "access/vim_menu/vims_commands.h"
#include "app/bars/main_bar_actions.h"
#include "app/composition/effect_chain_editor_opener.h"
#include "app/shell/app_windows.h"
#include "editors/program/organ/organ_editor_window.h"
#include "model/core/change_hub.h"

namespace app {

namespace {

// The spoken interface's program and setup pages switch the main window's mode as its mode bar does.
class SpokenModeBar final : public VIMS_Module::ModeBarView {
public:
    void SelectMode(int mode) override { MainBarActions::SelectMode(mode); }
};

}  // namespace

void NavigationWindows::ShowEditor(CommandModule::EditorWindow window, int channel, int layer) {
    using CommandModule::EditorWindow;
    switch (window) {
        case EditorWindow::ProgramCommon: return windows().Edit_Program(channel, true);
        case EditorWindow::LayerPage: return windows().Edit_Layer(channel, layer, true);
        case EditorWindow::SetupEditor: return windows().Edit_Setup(true);
        case EditorWindow::OrganMode: return windows().Show(kOrganEditorWindow);
        case EditorWindow::OrganModeShown:
            QH7Win().model().NoDump = true;
            return windows().Show(kOrganEditorWindow);
    }
}

// The editor takes the layer when the registry shows it.
void NavigationWindows::FXWin_ShowMe(int layer) {
    setEffectChainEditorValue(layer);
    windows().Show(kEffectChainEditorWindow);
}

void attachNavigationWindows() {
    static NavigationWindows navigation;
    changeHub().attach<WindowOpeners>(&navigation);
    static SpokenModeBar modeBar;
    changeHub().attach<VIMS_Module::ModeBarView>(&modeBar);
}

}  // namespace app
