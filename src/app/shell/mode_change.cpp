/*
 * Switches the editor's own state first, then tells the instrument and asks it for the values that
 * the new mode needs. Change_Mode is the entry; it either calls switchMode at once or, when
 * General MIDI has to be left first, lets a timer call it.
 */
#include "app/shell/mode_change.h"

#include <cstddef>

#include "app/shell/app_windows.h"
#include "app/shell/shell_state.h"
#include "editing/core/editor_mode.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_commands.h"
#include "editing/core/section_requests.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/received_notes.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/setup/master/master_dispatch.h"
#include "editing/setup/setup_changes.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/parameter_state.h"
#include "platform/dialogs/dialogs.h"

namespace Win_Manage_Module {

namespace {

constexpr auto kGeneralMidi = static_cast<std::size_t>(master_parameters::kGeneralMidi);

constexpr int kGeneralMidiPauseMs = 500;
constexpr const char* kWriteSetupDialog = "WriteSTP";

void switchMode(int mode) {
    EditorMode::Set(mode);
    using namespace ReceivedNotes;
    SetNoteDisplay(mode == 1 ? kNotesOnSetupBrowser : kNotesNowhere);
    if (auto* panels = changeHub().view<MainPanels>()) panels->placeForMode(mode);
    // The mode and the panels have already changed when this question appears, so neither answer
    // cancels the switch; the mode command to the instrument waits until it is answered.
    if (mode == 0 && editState().SetupHasChanged != 0) AskToSaveSetup();
    setEditContext(kContextMainWindow);
    InstrumentCommands::ChangeMode(mode);
    if (mode == 0) InstrumentCommands::AskChannel();
    SectionRequests::AskMasterVolumes();
}

// Turns General MIDI off and switches to setup mode half a second later, on a timer rather than a
// blocking wait, so that the instrument has left General MIDI before the mode command comes.
void leaveGeneralMidiThenSwitch() {
    (void)MasterDispatch::ApplyMasterValue(master_parameters::kGeneralMidi, 0);  // always a master parameter
    auto& pause = shellState().modeSwitchPause;
    // The timer lives in the shell state because it must outlast this function. A new pause
    // replaces one still held there.
    pause = platform::makeTimer();
    pause->setPeriod(kGeneralMidiPauseMs);
    // Calls switchMode and not Change_Mode, so the General MIDI question is not asked a second
    // time.
    pause->setAction([] { switchMode(1); });
    pause->setMode(platform::Timer::Mode::Single);
}

}  // namespace

void AskToSaveSetup() {
    // The answer is the index of the button, so 0 is Yes; any other answer drops the mark of the
    // edits.
    if (platform::dialogs().question(kSaveSetupQuestion, {"Yes", "No"}) == 0) {
        app::windows().Show(kWriteSetupDialog);
    } else {
        SetupChanges::Clear();
    }
}

void Change_Mode(int mode) {
    if (mode == 1 && parameterState().MST_PAR[kGeneralMidi] == 1) {
        if (platform::dialogs().question(kLeaveGeneralMidiQuestion, {"Yes", "No"}) == 0) leaveGeneralMidiThenSwitch();
        // Returns after either answer: Yes has left the switch to the timer, No makes none.
        return;
    }
    switchMode(mode);
}

}  // namespace Win_Manage_Module
