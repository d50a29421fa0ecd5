/*
 * Carries out the program common page's commands by passing them to the menu and layer functions
 * of the editing core and giving what these return to platform::show. Commands whose window is not
 * there yet put a notice in the status line instead.
 */
#include "app/program_common_commands.h"

#include "app/navigation_windows.h"
#include "app/program_menu_windows.h"
#include "app/status_line.h"
#include "editing/layer_menu_actions.h"
#include "editing/program_page_menus.h"
#include "model/change_hub.h"
#include "platform/problem.h"

namespace app {

void ProgramCommonCommandsApp::PopProgComFile(int channel, int x, int y) {
    platform::show(Program_Menu_Module::PopProgComFile(channel, x, y));
}

void ProgramCommonCommandsApp::PopProgComEdit(int channel, int x, int y) {
    platform::show(Program_Menu_Module::PopProgComEdit(channel, x, y));
}

void ProgramCommonCommandsApp::ShowControls() { showStatus(editorNotThereYet("The program controls window")); }

void ProgramCommonCommandsApp::ShowKeyZones() { showStatus(editorNotThereYet("The key-zone overview")); }

// The layer argument goes unused, since the notice is the same for each layer.
void ProgramCommonCommandsApp::ShowLayerMixer(int) { showStatus(editorNotThereYet("The layer mixer")); }

void ProgramCommonCommandsApp::ShowLayerMonitor() { showStatus(editorNotThereYet("The layer monitor")); }

void ProgramCommonCommandsApp::ShowModEdit(int, int) {
    showStatus(editorNotThereYet("The modulation-source editor"));
}

// The per-layer actions run in the editing core; a refusal is shown once.
void ProgramCommonCommandsApp::HandlerPopUpOne(int channel, int layer, int item) {
    platform::show(Layer_Menu_Module::HandlerPopUpOne(channel, layer, item));
}

// The hub is handed a pointer, so the object is static and outlives this call. The program menu
// windows are attached along with it, so one call sets up both.
void attachProgramCommonCommands() {
    static ProgramCommonCommandsApp commands;
    changeHub().attach<ProgramCommonPage::ProgramCommonCommands>(&commands);
    attachProgramMenuWindows();
}

}  // namespace app
