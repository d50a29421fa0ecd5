#include "editing/layer/layer_solo_mute.h"
#include "editing/core/state/editing_state.h"

#include <cstddef>
#include <string>

#include "codec/codec_state.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace Layer_Module {

namespace {

using ObjectKinds::kChannels;
constexpr int kSoloCommand = 0x22;
constexpr int kMuteCommand = 0x21;
// The mute codes, as the instrument reads them in the value byte of the mute message. The LEDs and
// tiles pass their new state + 1.
constexpr int kUnmuteAll = 0;
constexpr int kUnmuteLayer = 1;
constexpr int kMuteLayer = 2;

// Channel, layer and value each go into the message as a data byte.
bool validCall(int channel, int layer, int value) {
    return channel >= 0 && channel < kChannels && layer >= 0 && layer < kSoloMuteLayers && value >= 0 &&
           value <= 0x7F;
}

int& cell(LayerStates& states, int channel, int layer) {
    return states[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)];
}

// Records a layer's state and tells the windows that show it.
void record(Subject subject, LayerStates& states, int channel, int layer, int state) {
    cell(states, channel, layer) = state;
    changeHub().notify({subject, channel, layer, kAny, state});
}

void sendCommand(int command, int channel, int layer, int value) {
    if (!validCall(channel, layer, value) || !MIDI_Module::OnLine()) return;  // off line: recorded only
    platform::ByteBuffer message{0xF0, 0x07};
    for (int byte : {codecState().Model_ID, codecState().Device_ID, command, channel, layer, value})
        message.append(static_cast<std::uint8_t>(byte & 0x7F));
    message.append(0xF7);
    MIDI_Module::Send_sysex(true, message);
}

}  // namespace

void SoloLayer(int channel, int layer, int on) {
    if (!validCall(channel, layer, on)) return;
    LayerStates& solo = editingState().SoloL_ON;
    for (int i = 0; i < kSoloMuteLayers; ++i) record(Subject::LayerSolo, solo, channel, i, 0);
    record(Subject::LayerSolo, solo, channel, layer, on);
    COM_SoloLayer(channel, layer, on);
}

void MuteLayer(int channel, int layer, int value) {
    if (!validCall(channel, layer, value)) return;
    auto mute = [&](int i, int muted) { record(Subject::LayerMute, editingState().MuteL_ON, channel, i, muted); };
    switch (value) {
        case kUnmuteAll:
            for (int i = 0; i < kSoloMuteLayers; ++i) mute(i, 0);
            break;
        case kUnmuteLayer: mute(layer, 0); break;
        case kMuteLayer: mute(layer, 1); break;
        default: break;  // another code reaches the instrument only
    }
    COM_MuteLayer(channel, layer, value);
}

void COM_SoloLayer(int channel, int layer, int value) { sendCommand(kSoloCommand, channel, layer, value); }
void COM_MuteLayer(int channel, int layer, int value) { sendCommand(kMuteCommand, channel, layer, value); }

}  // namespace Layer_Module
