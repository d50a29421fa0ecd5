/*
 * Brings an arrived layer into the editor's displays and builds the captions of the layer page.
 * RefreshLayer either asks the instrument for the layer or, off line, goes straight to
 * Display_Layer, which passes the layer to the layer module before it updates the summary and
 * notifies the windows. The data come from the program in edit of the channel.
 */
#include "editing/program/display/layer_display.h"

#include <cstdio>

#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_requests.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/program/program_categories.h"
#include "params/dsp/dsp_function_captions.h"

namespace ProgramDisplay {

namespace {

// The shared algorithm drawing takes the function codes of the layer's four DSP blocks, as the
// last decode of the layer's block left them in its channel's tables.
void configureAlgorithmCaptions(int channel, int layer) {
    const int slot = ModToVP_module::kFunctionSlot;
    Alg_Fun_Module::ALGTYPECONFIG(ModToVP_module::Mod_A_Box(channel, layer, slot),
                                  ModToVP_module::Mod_B_Box(channel, layer, slot),
                                  ModToVP_module::Mod_C_Box(channel, layer, slot),
                                  ModToVP_module::Mod_D_Box(channel, layer, slot));
}

}  // namespace

std::string LayerCaption(int layer, const std::string& name) {
    char number[16];
    // Layers count from 0 but are shown from 1, with at least two digits: layer 0 named "Piano"
    // becomes "01   Piano".
    std::snprintf(number, sizeof number, "%02d", layer + 1);
    return std::string(number) + "   " + name;
}

// A channel or layer out of range, or a channel without a program, gives empty captions.
LcdCaptions LayerPageLcd(int channel, int layer) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return {};
    if (layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return {};
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return {};
    const LayerIntClass& l = *program->LAY_X[static_cast<std::size_t>(layer)];
    const std::string category = Program_Banks_Module::CategoryPrg_L(program->LayerCatM[static_cast<std::size_t>(layer)]);
    const std::string name = ShownName::of(l.Layer_Name.get());
    return {name, {LayerCaption(layer, name), category, std::string()}};
}

void Display_Layer(int channel, int layer) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return;
    if (layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return;
    // These two calls come before the test for the current channel, so layers of other channels
    // are taken in as well.
    Layer_Module::LayerArrived(channel, layer);
    Layer_Module::StoreReceivedLayer(channel, layer);
    const bool current = channel == editState().CUR_CHANNEL;
    // An organ program leaves here, without a layer summary, algorithm captions or the
    // notifications below.
    if (program->QH7on) {
        if (current) (void)DumpReq_Module::ASK_PROGRAM_VPT(0, channel);  // sent at once; the frame is not needed
        return;
    }
    program->Set_Summary(channel, layer);
    configureAlgorithmCaptions(channel, layer);
    // From here on only the windows are concerned, and they are told of the current channel alone.
    if (!current) return;
    ChangeHub& hub = changeHub();
    // With layer 2 current, the arrival of layer 5 sends LayerShown only; the arrival of layer 2
    // sends both, the page first.
    if (layer == editState().CUR_LAYER) hub.notify({Subject::LayerPageShown, channel, layer});
    hub.notify({Subject::LayerShown, channel, layer});
}

void RefreshLayer(int channel, int layer) {
    if (!MIDI_Module::OnLine()) {
        Display_Layer(channel, layer);
        return;
    }
    // On line nothing is redrawn by this call itself; it only asks for the layer and its
    // algorithm.
    Layer_Module::AskLayerAndAlgorithm(channel, layer);
}

}  // namespace ProgramDisplay
