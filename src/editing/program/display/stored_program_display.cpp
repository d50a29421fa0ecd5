// What the program browser shows when the common block of a stored program arrives: the reply is
// only the signal, the texts are those of the program on the current channel.

#include "codec/object_kinds.h"
#include "editing/program/display/program_display.h"
#include "editing/program/display/program_on_channel.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace ProgramDisplay {

void Receive_ROM_Prog_Comm_Cur(int id) {
    const int channel = editState().CUR_CHANNEL;
    if (id != editState().CUR_Prg[static_cast<std::size_t>(channel)]) return;
    if (!ProgramOnChannel(channel).known) return;
    changeHub().notify({Subject::ProgramBrowserShown, channel, kAny, kAny, id});
    SetChannelCaption(channel, ChannelProgramTitle(channel));
}

}  // namespace ProgramDisplay
