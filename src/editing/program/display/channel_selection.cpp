/*
 * Changes the current channel, layer, setup and channel programs in the shared edit state.
 * Select_Prg_Channel also tells the instrument and the windows; the other setters only write the
 * state.
 */
#include "editing/program/display/channel_selection.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace ZR5_Program_Setup_Module {

namespace {
using ObjectKinds::kProgramMode;
}  // namespace

std::string channelHeading(int channel) { return "Channel: " + std::to_string(channel); }

void Select_Prg_Channel(int channel) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return;
    EditState& state = editState();
    const int previous = state.CUR_CHANNEL;
    state.CUR_CHANNEL = channel;
    // Comes before the test for an unchanged channel, so choosing the same channel again still
    // sends the command in program mode.
    if (state.ZR5_Mode == kProgramMode) Master_Module::COM_ChangeChannel(channel);
    if (previous == channel) return;
    // Sent after CUR_CHANNEL is updated, so a listener that reads the state finds the new channel,
    // and takes the old one from the message.
    changeHub().notify({Subject::CurrentChannel, channel, kAny, kAny, previous});
    TransferWindows::view().Select_Prg_Program(channel, state.CUR_Prg[static_cast<std::size_t>(channel)]);
}

void EnsureCurrentChannel() {
    if (editState().CUR_CHANNEL < 0) editState().CUR_CHANNEL = 0;
}

void TakeChannel(int channel) {
    if (channel >= 0 && channel < ObjectKinds::kChannels) editState().CUR_CHANNEL = channel;
}

void TakeFirstLayer() { editState().CUR_LAYER = 0; }

void EnsureCurrentSetup() {
    if (editState().CUR_SetNo == 0) editState().CUR_SetNo = 1;
}

void EnsureChannelProgram(int channel) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return;
    int& current = editState().CUR_Prg[static_cast<std::size_t>(channel)];
    if (current == 0) current = 1;
}

}  // namespace ZR5_Program_Setup_Module
