#include "midi/protocol/inbound/incoming_controllers.h"

#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/parameter_state.h"
#include "params/tables/descriptions/drawbar_positions.h"

namespace ZR5_MIDI_Module {

namespace {


bool generalMidiOn() {
    return New_MasterModule::masterValue(master_parameters::kGeneralMidi).value_or(0) == 1;
}

// The controllers that the controller sliders and the organ-mode drawbars follow (one table for
// both): the slider index and the drawbar they move.
struct ControllerDisplay {
    int controller;
    int slider;
    int drawbar;
};
constexpr ControllerDisplay kControllerDisplays[] = {
    {12, 0, 72}, {13, 1, 73}, {22, 2, 74}, {23, 3, 75}, {24, 4, 76},
    {25, 5, 77}, {26, 6, 78}, {27, 7, 79}, {28, 8, 80},
};

// A data byte of a message; a message cut short reads 0.
int dataByte(const platform::ByteBuffer& message, std::size_t i) {
    return i < message.size() ? message.u8(i) & 0x7F : 0;
}

}  // namespace

}  // namespace ZR5_MIDI_Module

namespace PlayedInput {

Subscription Listen(ControllerViews& views) {
    return changeHub().subscribe({Subject::ReceivedController}, [&views](const Change& c) {
        if (views.SlidersOpen() && views.SlidersChannel() == c.channel) views.UpdateSliders(c.parameter, c.value);
    });
}

}  // namespace PlayedInput

namespace ZR5_MIDI_Module {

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
    if (generalMidiOn()) return;
    const auto c = static_cast<std::size_t>(channel);
    protocolState().MIDI_Pr[c] = dataByte(message, 1);
    const int id = protocolState().MIDI_bn[c] * 128 + protocolState().MIDI_Pr[c];
    if (channel == editState().CUR_CHANNEL && editState().ZR5_Mode == 0) {
        TransferWindows::view().Select_Prg_Program(channel, id);
    }
}

void UpdateCCcontrols(int channel, int controller, int value) {
    protocolState().CC_DATA[static_cast<std::size_t>(channel)][static_cast<std::size_t>(controller)] = value;
    changeHub().notify({Subject::ReceivedController, channel, kAny, controller, value});
    const auto c = static_cast<std::size_t>(channel);
    if (channel == editState().CUR_CHANNEL && editState().QH7_MODE[c]) UpdateQH7win(controller, value);
}

std::optional<int> DrawbarOf(int controller) {
    for (const ControllerDisplay& row : kControllerDisplays) {
        if (row.controller == controller) return row.drawbar;
    }
    return std::nullopt;
}

void UpdateQH7win(int controller, int value) {
    if (const std::optional<int> drawbar = DrawbarOf(controller)) UpdateQH7DrawBar(*drawbar, value);
}

void UpdateQH7DrawBar(int parameter, int value) {
    const int channel = editState().CUR_CHANNEL;
    const auto c = static_cast<std::size_t>(channel);
    const auto p = static_cast<std::size_t>(parameter);
    const auto& values = parameterState().PRG_QH7[c];
    if (p >= values.size()) return;
    // The drawbar is the organ domain's value: the store takes it into every holder (the editor's
    // values and the program's organ block) and announces its key, which the windows that show it
    // follow; nothing is sent back. A Steps that gives no value keeps the drawbar, still announced.
    parameter_store::ParameterStore& store = parameter_store::parameterStore();
    const parameter_store::Key key = parameter_keys::organKey(channel, parameter);
    const int steps = values[static_cast<std::size_t>(organ_parameters::kSteps)];
    if (steps == 1) {
        (void)store.take(key, New_ProgramModule::Drawbar_8_Value_Get(value));
    } else if (steps == 0) {
        (void)store.take(key, value);
    } else {
        store.announce(key);
    }
}

void PlayMessageHandlers::Accept_CC(const platform::ByteBuffer& message) { ZR5_MIDI_Module::Accept_CC(message); }
void PlayMessageHandlers::Accept_PC(const platform::ByteBuffer& message) { ZR5_MIDI_Module::Accept_PC(message); }

}  // namespace ZR5_MIDI_Module
