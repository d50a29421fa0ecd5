#include "app/program_common_commands.h"

#include "app/layer_summary_notes.h"
#include "app/navigation_windows.h"
#include "app/status_line.h"
#include "editing/layer_menu_actions.h"
#include "editors/program/controller_slider_window.h"
#include "editors/program/key_zones_window.h"
#include "editors/program/program_common_window.h"
#include "model/change_hub.h"
#include "platform/problem.h"

namespace app {

void ProgramCommonCommandsApp::PopProgComFile(int, int, int) {
    showStatus(editorNotThereYet("The program File menu"));
}

void ProgramCommonCommandsApp::PopProgComEdit(int, int, int) {
    showStatus(editorNotThereYet("The program Edit menu"));
}

void ProgramCommonCommandsApp::ShowControls() {
    ControllerSliderWindow& window = SlidWin();
    window.raise();
    window.activateWindow();
}

// The rows come from the page's layer summary, read anew on every press of "K-Zones".
void ProgramCommonCommandsApp::ShowKeyZones() {
    if (!PrgCOMMExists()) return;
    KeyZones& window = keyZonesWindow();
    window.ShowMe("L", *PrgCOMM().LSUM());
    window.show();
    window.raise();
    window.activateWindow();
}

// The layer monitor and the layer mixer are not built; the key zones window is.
void ProgramCommonCommandsApp::CloseLayerTools() { closeKeyZones(); }

void ProgramCommonCommandsApp::ShowLayerMixer(int) { showStatus(editorNotThereYet("The layer mixer")); }

void ProgramCommonCommandsApp::ShowLayerMonitor() { showStatus(editorNotThereYet("The layer monitor")); }

void ProgramCommonCommandsApp::ShowModEdit(int, int) {
    showStatus(editorNotThereYet("The modulation-source editor"));
}

// Removing and adding run in the editing core; a refusal is shown once. The layer import dialog
// that follows an added layer, and duplicating, are not built yet.
void ProgramCommonCommandsApp::HandlerPopUpOne(int channel, int layer, int item) {
    using namespace Layer_Menu_Module;
    if (item == kDuplicateLayer) return showStatus(editorNotThereYet("Duplicating a layer"));
    if (!platform::show(Layer_Menu_Module::HandlerPopUpOne(channel, layer, item))) return;
    if (item == kAddLayer) showStatus(editorNotThereYet("The layer import dialog"));
}

void ProgramCommonCommandsApp::PopOneLayer(int, int, int) { showStatus(editorNotThereYet("The layer menu")); }

void attachProgramCommonCommands() {
    static ProgramCommonCommandsApp commands;
    changeHub().attach<ProgramCommonPage::ProgramCommonCommands>(&commands);
    attachLayerSummaryNotes();
}

}  // namespace app
