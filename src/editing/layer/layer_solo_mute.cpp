#include "editing/layer/layer_solo_mute.h"
#include "editing/core/editing_state.h"

#include <cstddef>
#include <string>

#include "codec/codec_state.h"
#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "codec/sysex_frame.h"
#include "model/change_hub.h"
#include "model/edit_state.h"

namespace Layer_Module {

namespace {

constexpr int kChannels = ObjectKinds::kChannels;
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

LayerSoloMuteTiles* openTiles() { return changeHub().view<LayerSoloMuteTiles>(); }

// Clears the solo LEDs of every row, then shows the layer's state.
void showSoloOnRows(LayerSoloLeds* leds, int layer, int on) {
    if (!leds) return;
    for (int i = 0; i < kSoloMuteLayers; ++i) leds->SetSolo(i, 0);
    leds->SetSolo(layer, on);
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
    LayerSoloMuteTiles* shownTiles = openTiles();
    for (int i = 0; i < kSoloMuteLayers; ++i) {
        if (shownTiles) shownTiles->Set_Solo(i, 0);
        cell(editingState().SoloL_ON, channel, i) = 0;
    }
    cell(editingState().SoloL_ON, channel, layer) = on;
    if (shownTiles) shownTiles->Set_Solo(layer, on);
    showSoloOnRows(changeHub().view<MixerSoloLeds>(), layer, on);
    showSoloOnRows(changeHub().view<TableSoloLeds>(), layer, on);
    COM_SoloLayer(channel, layer, on);
}

void MuteLayer(int channel, int layer, int value) {
    if (!validCall(channel, layer, value)) return;
    LayerSoloMuteTiles* shownTiles = openTiles();
    auto record = [&](int i, int muted) {
        cell(editingState().MuteL_ON, channel, i) = muted;
        if (shownTiles) shownTiles->Set_Mute(i, muted);
    };
    switch (value) {
        case kUnmuteAll:
            for (int i = 0; i < kSoloMuteLayers; ++i) record(i, 0);
            break;
        case kUnmuteLayer: record(layer, 0); break;
        case kMuteLayer: record(layer, 1); break;
        default: break;  // another code reaches the instrument only
    }
    COM_MuteLayer(channel, layer, value);
}

void COM_SoloLayer(int channel, int layer, int value) { sendCommand(kSoloCommand, channel, layer, value); }
void COM_MuteLayer(int channel, int layer, int value) { sendCommand(kMuteCommand, channel, layer, value); }

}  // namespace Layer_Module
