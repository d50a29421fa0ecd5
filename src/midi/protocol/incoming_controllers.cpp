/*
 * Control and program changes update per-channel values in protocolState() first and reach the
 * attached windows afterwards. A bank-select LSB is only stored; a later program change on that
 * channel combines it with its own number into one program id. Other controllers, except the
 * bank-select MSB, go through UpdateCCcontrols, which stores the value before it tells the windows
 * that follow the channel.
 */
#include "midi/protocol/incoming_controllers.h"

#include "midi/protocol/inbound_router.h"
#include "midi/protocol/transfer_windows.h"
#include "midi/protocol/protocol_state.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "params/control/parameter_domains.h"

namespace ZR5_MIDI_Module {

namespace {

// Without an attached window this returns a shared base object that reports everything closed, so
// callers need no null check.
ControllerViews& views() {
    static ControllerViews closed;
    if (auto* attached = changeHub().view<ControllerViews>()) return *attached;
    return closed;
}

bool generalMidiOn() {
    return ParameterDomains::readValue(ParameterDomains::ValueArray::MST_PAR, kGeneralMidiParameter).value_or(0) == 1;
}

// A data byte of a message; a message cut short reads 0.
int dataByte(const platform::ByteBuffer& message, std::size_t i) {
    // The mask keeps the result in 0..127, and UpdateCCcontrols uses it as an index.
    return i < message.size() ? message.u8(i) & 0x7F : 0;
}

}  // namespace

void Accept_CC(const platform::ByteBuffer& message) {
    if (message.empty()) return;
    const int channel = message.u8(0) & 0x0F;
    const int controller = dataByte(message, 1);
    const int value = dataByte(message, 2);
    if (controller == kBankSelectLsb) {
        protocolState().MIDI_bn[static_cast<std::size_t>(channel)] = value;
        return;
    }
    if (controller == kBankSelectMsb) return;
    UpdateCCcontrols(channel, controller, value);
}

void Accept_PC(const platform::ByteBuffer& message) {
    if (message.empty()) return;
    const int channel = message.u8(0) & 0x0F;
    // While this is on, the message is dropped before anything is stored, so MIDI_Pr keeps its
    // earlier number.
    if (generalMidiOn()) return;
    const auto c = static_cast<std::size_t>(channel);
    protocolState().MIDI_Pr[c] = dataByte(message, 1);
    // Bank 2 with program 5 gives id 2 * 128 + 5 = 261.
    const int id = protocolState().MIDI_bn[c] * 128 + protocolState().MIDI_Pr[c];
    if (channel == editState().CUR_CHANNEL && editState().ZR5_Mode == 0) {
        TransferWindows::view().Select_Prg_Program(channel, id);
    }
}

void UpdateCCcontrols(int channel, int controller, int value) {
    protocolState().CC_DATA[static_cast<std::size_t>(channel)][static_cast<std::size_t>(controller)] = value;
    ControllerViews& windows = views();
    if (windows.SlidersOpen() && windows.SlidersChannel() == channel) windows.UpdateSliders(controller, value);
    if (windows.OrganEditorOpen() && channel == editState().CUR_CHANNEL) windows.UpdateQH7win(controller, value);
}

void PlayMessageHandlers::Accept_CC(const platform::ByteBuffer& message) { ZR5_MIDI_Module::Accept_CC(message); }
void PlayMessageHandlers::Accept_PC(const platform::ByteBuffer& message) { ZR5_MIDI_Module::Accept_PC(message); }

}  // namespace ZR5_MIDI_Module
