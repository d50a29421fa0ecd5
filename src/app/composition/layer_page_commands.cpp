/*
 * Carries out what the layer page and the organ editor's name line ask for outside their own
 * windows. Menu requests go to the editing core and their result to platform::show; the other
 * requests open a window or popup directly. attachLayerPageCommands puts both command objects on
 * the change hub, where the editors reach them through their interfaces.
 */
#include "app/composition/layer_page_commands.h"

#include "app/shell/shell_state.h"
#include "app/shell/status_line.h"
#include "editing/layer/layer_menu_actions.h"
#include "editors/program/algorithm/algorithm_editor_window.h"
#include "editors/program/layer_page/layer_page_window.h"
#include "editors/program/organ/organ_rename.h"
#include "editors/setup/dialogs/rename_popup_window.h"
#include "editors/setup/learn/key_range_learn_window.h"
#include "model/core/change_hub.h"
#include "platform/dialogs/problem.h"

namespace app {

void LayerPageCommandsApp::PopUpFile(int channel, int layer, int x, int y) {
    // PopUpFile returns its outcome instead of reporting it, so it is handed to platform::show
    // here; the Edit and MIDI menus do the same.
    platform::show(Layer_Menu_Module::PopUpFile(channel, layer, x, y));
}

void LayerPageCommandsApp::PopUpEdit(int channel, int layer, int x, int y) {
    platform::show(Layer_Menu_Module::PopUpEdit(channel, layer, x, y));
}

void LayerPageCommandsApp::PopUpMIDI(int channel, int layer, int x, int y) {
    platform::show(Layer_Menu_Module::PopUpMIDI(channel, layer, x, y));
}

// Calling the accessor is the whole action; the window it returns is not needed.
void LayerPageCommandsApp::ShowAlgorithmWindow() { (void)AlgWinWindow(); }

void LayerPageCommandsApp::ShowZoneLearn(int channel, int layer, int low, int high) {
    NoteCatch().ShowMe("Lzone", channel, layer, low, high);
}

// The rename popup over the layer page's name display, in the display's colours.
void LayerPageCommandsApp::RenameLayer(int layer, const std::string& name, int left, int top, int width, int height) {
    // The text "LayerEdit" goes with a layer number as the next argument, whereas the organ
    // editor's "ProgComEdit" below goes with a channel.
    SetupEditor::RenWin::ShowMe("LayerEdit", layer, name, 14, QColor(0x94, 0xB4, 0xCD), QColor(0, 0, 0), left, top,
                                width, height);
}

namespace {

// The organ-mode editor's name line: the rename popup for the channel's program in edit.
class OrganRenameApp final : public ::OrganEditor::OrganRename {
public:
    void RenameProgramInEdit(int channel, const std::string& name, int left, int top, int width, int height) override {
        SetupEditor::RenWin::ShowMe("ProgComEdit", channel, name, 13, QColor(0x94, 0xB4, 0xCD), QColor(0, 0, 0), left,
                                    top, width, height);
    }
};

}  // namespace

void attachLayerPageCommands() {
    static OrganRenameApp organRename;
    changeHub().attach<::OrganEditor::OrganRename>(&organRename);
    static LayerPageCommandsApp commands;
    changeHub().attach<LayerPage::LayerPageCommands>(&commands);
    // Passed as a function, so ScreenRes is read when the page asks for it and not at this call.
    setLayerPageScreenWidth([] { return shellState().ScreenRes; });
}

}  // namespace app
