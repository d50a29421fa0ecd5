/*
 * Carries out what the program common page's buttons ask for beyond the page. Menu and per-layer
 * actions go to the editing core, and their outcome to platform::show; the rest open, raise or
 * close tool windows. Two of these need the page itself, one for its layer summary and one for its
 * overlay, and do nothing without it.
 */
#include "app/composition/program_common_commands.h"

#include "app/commands/play_tool_windows_monitor_sliders.h"
#include "app/composition/layer_maker_commands.h"
#include "app/composition/note_strips.h"
#include "app/composition/program_menu_windows.h"
#include "editing/layer/layer_menu_actions.h"
#include "editing/program/commands/program_page_menus.h"
#include "editors/program/common/controller_slider_window.h"
#include "editors/program/common/key_zones_window.h"
#include "editors/program/common/program_common_window.h"
#include "editors/program/info/modulation_editor_overlay.h"
#include "editors/program/layer_mixer/layer_maker_window.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "editors/setup/frame/drum_pad_window.h"
#include "model/core/change_hub.h"
#include "platform/dialogs/problem.h"

namespace app {

void ProgramCommonCommandsApp::PopProgComFile(int channel, int x, int y) {
    platform::show(Program_Menu_Module::PopProgComFile(channel, x, y));
}

void ProgramCommonCommandsApp::PopProgComEdit(int channel, int x, int y) {
    platform::show(Program_Menu_Module::PopProgComEdit(channel, x, y));
}

void ProgramCommonCommandsApp::ShowControls() {
    ControllerSliderWindow& window = SlidWin();
    // Brings the window to the front in case it was already open behind others.
    window.raise();
    window.activateWindow();
}

// The rows come from the page's layer summary, read anew on every press of "K-Zones".
void ProgramCommonCommandsApp::ShowKeyZones() {
    // Without the page there is no layer summary to take rows from, so the press has no effect.
    if (!PrgCOMMExists()) return;
    KeyZones& window = keyZonesWindow();
    // The rows are set before the window is shown, so it does not appear with those of an earlier
    // press.
    window.ShowMe("L", *PrgCOMM().LSUM());
    window.show();
    window.raise();
    window.activateWindow();
}

// Covers the monitor, key zones, layer maker and mixer; the controller sliders and drum pads are
// not closed here.
void ProgramCommonCommandsApp::CloseLayerTools() {
    closeLayerMonitor();
    closeKeyZones();
    closeLRMAKE();
    closeLayMix();
}

// The leading :: is essential: without it the name would find this member function, which would
// call itself without end.
void ProgramCommonCommandsApp::ShowLayerMixer(int lastLayer) { ::ShowLayerMixer(lastLayer); }

void ProgramCommonCommandsApp::ShowLayerMonitor() { showMonitorOrSliders(kLayerMonitorWindow); }

// The overlay lies over the whole page, which hides its panels while it shows.
void ProgramCommonCommandsApp::ShowModEdit(int width, int height) {
    if (!PrgCOMMExists()) return;
    // The overlay starts at the page's corner, 0, 0, and takes the size the caller passes.
    PrgCOMM().ModEdit()->ShowMe("VirDesc", 0, 0, width, height, 0);
}

void ProgramCommonCommandsApp::ShowDrumPads() { SetupEditor::ShowDrumPad(); }

// The per-layer actions run in the editing core; a refusal is shown once.
void ProgramCommonCommandsApp::HandlerPopUpOne(int channel, int layer, int item) {
    platform::show(Layer_Menu_Module::HandlerPopUpOne(channel, layer, item));
}

void ProgramCommonCommandsApp::PopOneLayer(int layer, int x, int y) {
    platform::show(Layer_Menu_Module::PopOneLayer(layer, x, y));
}

// Also attaches the layer maker's commands, the note strips and the program menu windows, so this
// one call sets up everything the page relies on here.
void attachProgramCommonCommands() {
    static ProgramCommonCommandsApp commands;
    changeHub().attach<ProgramCommonPage::ProgramCommonCommands>(&commands);
    attachLayerMakerCommands();
    attachNoteStrips();
    attachProgramMenuWindows();
}

}  // namespace app
