/*
 * Changes the editor's mode. A refused General MIDI question ends the change before anything is
 * altered; otherwise the stored mode, the panels and the edit context are set first, and the
 * command and request calls come after them.
 */
#include "app/mode_change.h"

#include <cstddef>

#include "editing/edit_context.h"
#include "editing/master_dispatch.h"
#include "midi/ports/incoming_controllers.h"
#include "midi/protocol/command_messages.h"
#include "midi/protocol/dump_requests.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "params/parameter_state.h"
#include "platform/dialogs.h"

namespace Win_Manage_Module {

namespace {

constexpr auto kGeneralMidi = static_cast<std::size_t>(ZR5_MIDI_Module::kGeneralMidiParameter);

// False when the user keeps General MIDI mode (and so stays out of setup mode).
bool leaveGeneralMidi() {
    auto& generalMidi = parameterState().MST_PAR[kGeneralMidi];
    if (generalMidi != 1) return true;
    // The result is the button's index, so only 0 (Yes) goes on to clear the parameter.
    if (platform::dialogs().question(kLeaveGeneralMidiQuestion, {"Yes", "No"}) != 0) return false;
    generalMidi = 0;
    (void)MasterDispatch::UpdMM(ZR5_MIDI_Module::kGeneralMidiParameter, 0);
    return true;
}

}  // namespace

void Change_Mode(int mode) {
    if (mode == 1 && !leaveGeneralMidi()) return;
    editState().ZR5_Mode = mode;
    // Without an attached panel view the mode still changes; only the placing is left out.
    if (auto* panels = changeHub().view<MainPanels>()) panels->placeForMode(mode);
    setEditContext(kContextMainWindow);
    Master_Module::COM_Mode(mode);
    if (mode == 0) Master_Module::COM_GetChannel();
    DumpReq_Module::ASK_MASTER_VOLP();
}

}  // namespace Win_Manage_Module
