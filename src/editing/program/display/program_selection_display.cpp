/*
 * Makes a program the current one of a channel and passes that on to the displays, the mixer and
 * speech. The id is first written to the shared CUR_Prg; the title and name are then resolved from
 * it through ProgramOnChannel. ProgramSelectionDisplay forwards the transfer windows' calls to the
 * same routine.
 */
#include "editing/program/display/program_selection_display.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/core/views/mixer_views.h"
#include "editing/program/display/program_display.h"
#include "editing/program/display/program_on_channel.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/setup/stored_setup.h"
#include "model/speech/speech_now.h"
#include "params/labels/bank_number_text.h"
#include "platform/notices/notices.h"

namespace ZR5_Program_Setup_Module {

namespace {

// Id 0 passes although stored programs start at 1; such a selection is recorded and shown.
bool isProgramId(int id) { return id >= 0 && id <= ZR5Class::lastIdOf(ObjectKinds::Kind::Program); }

// The channel's button and the spoken list interface take the program's title.
void showOnChannel(int channel, const std::string& title) {
    ProgramDisplay::SetChannelCaption(channel, title);
    ProgramDisplay::ChanName(channel, title);
}

}  // namespace

void Select_Prg_Program(int channel, int id) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return;
    // Refused before CUR_Prg is written, so the channel keeps its former program and no display is
    // told.
    if (!isProgramId(id)) {
        platform::notices().add("Program ID# " + std::to_string(id) + " is not a program of the editor (0 to " +
                                std::to_string(ZR5Class::lastIdOf(ObjectKinds::Kind::Program)) +
                                "); the selection was ignored.");
        return;
    }
    // Must come before the notifications and the title, since ChannelProgramTitle and
    // ProgramOnChannel look up the id here; written later, they would describe the former program.
    editState().CUR_Prg[static_cast<std::size_t>(channel)] = id;
    changeHub().notify({Subject::ProgramBrowserShown, channel, kAny, kAny, id});
    showOnChannel(channel, ProgramDisplay::ChannelProgramTitle(channel));
    changeHub().notify({Subject::ProgramSelected, channel, kAny, kAny, id});
    Mix_Module::ShowProgram(channel, id);
    Speech_Module::SpeakNow(std::to_string(id) + ProgramDisplay::ProgramOnChannel(channel).name);
}

void ProgramSelectionDisplay::Select_Prg_Program(int channel, int id) {
    ZR5_Program_Setup_Module::Select_Prg_Program(channel, id);
}

void ProgramSelectionDisplay::ShowStoredSetupSummary(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // Both tests precede the indexing, so an id outside the store or a setup not made is left
    // alone.
    if (store != nullptr && store->Setup.contains(id) && store->Setup.made(id)) store->Setup[id].SetV_SetupSum();
}

}  // namespace ZR5_Program_Setup_Module
