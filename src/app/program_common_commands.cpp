#include "app/program_common_commands.h"

#include "app/navigation_windows.h"
#include "app/status_line.h"
#include "model/change_hub.h"

namespace app {

namespace {

constexpr int kRemoveLayer = 5;
constexpr int kAddLayer = 8;

}  // namespace

void ProgramCommonCommandsStandIns::PopProgComFile(int, int, int) {
    showStatus(editorNotThereYet("The program File menu"));
}

void ProgramCommonCommandsStandIns::PopProgComEdit(int, int, int) {
    showStatus(editorNotThereYet("The program Edit menu"));
}

void ProgramCommonCommandsStandIns::ShowControls() { showStatus(editorNotThereYet("The program controls window")); }

void ProgramCommonCommandsStandIns::ShowKeyZones() { showStatus(editorNotThereYet("The key-zone overview")); }

void ProgramCommonCommandsStandIns::ShowLayerMixer(int) { showStatus(editorNotThereYet("The layer mixer")); }

void ProgramCommonCommandsStandIns::ShowLayerMonitor() { showStatus(editorNotThereYet("The layer monitor")); }

void ProgramCommonCommandsStandIns::ShowModEdit(int, int) {
    showStatus(editorNotThereYet("The modulation-source editor"));
}

void ProgramCommonCommandsStandIns::HandlerPopUpOne(int, int, int item) {
    const char* what = item == kAddLayer ? "Adding a layer" : item == kRemoveLayer ? "Removing a layer" : "Duplicating a layer";
    showStatus(editorNotThereYet(what));
}

void attachProgramCommonCommands() {
    static ProgramCommonCommandsStandIns commands;
    changeHub().attach<ProgramCommonPage::ProgramCommonCommands>(&commands);
}

}  // namespace app
