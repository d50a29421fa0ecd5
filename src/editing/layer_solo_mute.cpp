/*
 * Records the solo and mute state of layers per channel, shows it in the views that are open and
 * sends it to the instrument as a system exclusive message. SoloLayer and MuteLayer record and
 * show first, then call COM_SoloLayer or COM_MuteLayer, which share one sender. The state lives in
 * editingState() and changes off line too, when nothing is sent.
 */
#include "editing/layer_solo_mute.h"
#include "editing/editing_state.h"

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
constexpr int kMuteOff = 0;
constexpr int kMuteOn = 1;
constexpr int kMuteOnAlso = 2;  // the routine's own code for "mute this layer"

// Channel, layer and value each go into the message as a data byte.
bool validCall(int channel, int layer, int value) {
    // A data byte has seven bits, hence the limit of 0x7F: without it the mask in sendCommand
    // would turn 128 into 0.
    return channel >= 0 && channel < kChannels && layer >= 0 && layer < kSoloMuteLayers && value >= 0 &&
           value <= 0x7F;
}

// Indexes are not checked here, so validCall must come first: -1 cast to size_t becomes a huge
// index.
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
    // Checked again because the COM_ functions can be called directly.
    if (!validCall(channel, layer, value) || !MIDI_Module::OnLine()) return;  // off line: recorded only
    platform::ByteBuffer message{0xF0, 0x07};
    // Solo on for layer 5 of channel 2 gives F0 07, model, device, 22 02 05 01, F7.
    for (int byte : {codecState().Model_ID, codecState().Device_ID, command, channel, layer, value})
        message.append(static_cast<std::uint8_t>(byte & 0x7F));
    message.append(0xF7);
    MIDI_Module::Send_sysex(true, message);
}

}  // namespace

void SoloLayer(int channel, int layer, int on) {
    if (!validCall(channel, layer, on)) return;
    LayerSoloMuteTiles* shownTiles = openTiles();
    // Solo is exclusive within a channel: with layer 2 soloed, soloing layer 4 clears each cell
    // and then sets cell 4. With `on` at 0 the channel ends up without a solo.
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
    // Values 1 and 2 are both recorded as 1, but the message carries the value as given.
    if (value == kMuteOff || value == kMuteOn || value == kMuteOnAlso) {
        const int muted = value == kMuteOff ? 0 : 1;
        cell(editingState().MuteL_ON, channel, layer) = muted;
        if (LayerSoloMuteTiles* shownTiles = openTiles()) shownTiles->Set_Mute(layer, muted);
    }
    COM_MuteLayer(channel, layer, value);
}

void COM_SoloLayer(int channel, int layer, int value) { sendCommand(kSoloCommand, channel, layer, value); }
void COM_MuteLayer(int channel, int layer, int value) { sendCommand(kMuteCommand, channel, layer, value); }

}  // namespace Layer_Module
