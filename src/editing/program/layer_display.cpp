/*
 * Brings one layer of a channel's program in edit to the open windows. Display_Layer first hands
 * the layer's data to the shared layer state, then refreshes the program's summary and the
 * algorithm captions, and lastly redraws whichever layer views the change hub knows. RefreshLayer
 * is the entry for a fresh look: it asks the instrument while one answers and otherwise draws what
 * the editor already holds.
 */
#include "editing/program/layer_display.h"

#include <cstdio>

#include "editing/layer/layer_dispatch.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/dump_requests.h"
#include "model/change_hub.h"
#include "model/dsp_modulation_tables.h"
#include "model/edit_state.h"
#include "model/layer_object.h"
#include "model/program_banks.h"
#include "model/program_categories.h"
#include "model/program_in_edit.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/tables/received_program_sections.h"

namespace ProgramDisplay {

namespace {

constexpr int kKeyMap1 = 0;
constexpr int kKeyMap2 = 1;
constexpr int kStereo = 6;

// The stereo and key-map cells of a layer's row in the mixer or the table.
void showRow(Layer_Module::LayerRowCells& cells, int layer, const LayerIntClass& l) {
    // The second key map cell shows only while the stereo value is nonzero. Its value is set even
    // when hidden, so it is already right when the cell appears.
    const int stereo = l.DAT_L[kStereo];
    cells.ShowStereo(layer, stereo);
    cells.SetKeyMap2Visible(layer, stereo != 0);
    cells.ShowKeyMap1(layer, l.DAT_L[kKeyMap1]);
    cells.ShowKeyMap2(layer, l.DAT_L[kKeyMap2]);
}

void showMixerRow(Layer_Module::LayerMixerCells& mixer, int layer, const LayerIntClass& l) {
    showRow(mixer, layer, l);
    const auto& columns = editState().PARAMLAY;
    for (int c = 0; c < Layer_Module::LayerMixerCells::kColumns; ++c) {
        const int parameter = columns[static_cast<std::size_t>(c)];
        // PARAMLAY names the parameter each mixer column shows. A number outside the layer's
        // parameters leaves that cell as it was and keeps the index into DAT_L in range.
        if (parameter < 0 || parameter >= LayerIntClass::kParameterCount) continue;
        mixer.ShowColumnValue(c, layer, l.DAT_L[static_cast<std::size_t>(parameter)]);
    }
}

void showLayerPage(LayerPage& page, const ZR5ProgClass& program, int layer, const LayerIntClass& l) {
    const std::string category = Program_Banks_Module::CategoryPrg_L(program.LayerCatM[static_cast<std::size_t>(layer)]);
    page.ShowLcd({l.Layer_Name, {LayerCaption(layer, l.Layer_Name), category, std::string()}});
    page.DisplayLayer();
    page.DisplayAlg();
}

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

// Layers count from 0 but are shown from 1 with two digits: layer 0 named "Strings" gives "01
// Strings".
std::string LayerCaption(int layer, const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", layer + 1);
    return std::string(number) + "   " + name;
}

void Display_Layer(int channel, int layer) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return;
    if (layer < 0 || layer >= ZR5ProgClass::kLayerSlots) return;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return;
    const LayerIntClass& l = *program->LAY_X[static_cast<std::size_t>(layer)];
    // This comes before the test for the current channel, so a layer of a channel in the
    // background is taken over too.
    New_ProgramModule::APL_StdLayer(channel, layer, l.DAT_L);
    const bool current = channel == editState().CUR_CHANNEL;
    // With QH7on set there is no summary or layer view to refresh, so the function ends here for
    // every channel. Only the current channel goes on to ask for its virtual parameter table.
    if (program->QH7on) {
        if (current) (void)DumpReq_Module::ASK_PROGRAM_VPT(0, channel);  // sent at once; the frame is not needed
        return;
    }
    program->Set_Summary(channel, layer);
    configureAlgorithmCaptions(channel, layer);
    if (!current) return;
    ChangeHub& hub = changeHub();
    // The layer page shows a single layer, so it is redrawn only for CUR_LAYER. The mixer and the
    // table below have a row for each layer and take any of them.
    if (auto* page = hub.view<LayerPage>(); page != nullptr && layer == editState().CUR_LAYER)
        showLayerPage(*page, *program, layer, l);
    if (auto* mixer = hub.view<Layer_Module::LayerMixerCells>()) showMixerRow(*mixer, layer, l);
    if (auto* table = hub.view<Layer_Module::LayerTableCells>()) showRow(*table, layer, l);
    if (auto* maker = hub.view<Layer_Module::LRMakeWindow>()) maker->UpdateControls(layer);
}

void RefreshLayer(int channel, int layer) {
    // Off line no answer would come, so the held data is drawn at once. On line this call draws
    // nothing itself; it only sends the two requests.
    if (!MIDI_Module::OnLine()) {
        Display_Layer(channel, layer);
        return;
    }
    constexpr int kEditBuffer = 0;
    (void)DumpReq_Module::ASK_PROGRAM_LAYER(kEditBuffer, channel, layer);
    (void)DumpReq_Module::ASK_ALG(kEditBuffer, channel, layer);
}

}  // namespace ProgramDisplay
