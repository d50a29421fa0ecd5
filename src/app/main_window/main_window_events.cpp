/*
 * Decides which activations of the main window reach the instrument, and whether a close goes
 * ahead. NoDump, set through the change hub by holdNextActivation, swallows one activation;
 * activationWaits_ puts one off until Event_WorkIn runs it.
 */
#include "app/main_window/main_window_events.h"

#include "app/main_window/menu_commands.h"
#include "app/shell/shell_state.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument/midi_port_choices.h"
#include "editing/core/instrument_commands.h"
#include "editing/core/section_requests.h"
#include "editing/core/state/edit_context.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace app {

MainWindowEvents::MainWindowEvents()
    : hold_(changeHub().subscribe({Subject::MainWindowNoDump}, [this](const Change&) { NoDump = true; })) {}

// The extra factory objects are loaded with the data folder, before the window exists, so the
// open does not load them a second time over what the user may have changed since.
void MainWindowEvents::Event_Open() {
    MidiPortChoices::AskInstrument();
}

void MainWindowEvents::Event_Activate() {
    // Stands before the NoDump test, so a held activation makes this request too.
    InstrumentSends::SendFullAddressNext();
    if (NoDump) {
        NoDump = false;
        return;
    }
    InstrumentCommands::ChangeMode(editState().ZR5_Mode);
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextMainWindow);
    SectionRequests::AskMasterVolumes();
}

void MainWindowEvents::Event_ActivateFromMenuBar() {
    const int context = shellState().FRMcur;
    // Context 0 counts as no editor holding the Edit menu, so the activation runs at once.
    activationWaits_ = context != 0 && context != Win_Manage_Module::kContextMainWindow;
    if (!activationWaits_) Event_Activate();
}

void MainWindowEvents::Event_WorkIn() {
    if (!activationWaits_) return;
    // Cleared before the run, so the next press or key sends nothing more.
    activationWaits_ = false;
    Event_Activate();
}

bool MainWindowEvents::Event_CancelClose() {
    if (JustQuit) return false;
    // A yes is kept, so later closes pass unasked; after a no the next close asks again.
    JustQuit = userAgreesToQuit();
    return !JustQuit;
}

void holdNextActivation() {
    changeHub().notify({Subject::MainWindowNoDump});
}

std::optional<int> popUpOverMainWindow(const std::vector<platform::MenuItem>& items) {
    holdNextActivation();
    return platform::dialogs().popupMenu(items);
}

}  // namespace app
