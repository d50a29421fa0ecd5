#include "editing/layer/dsp_dispatch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "editing/layer/dsp_values_in_store.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "params/control/parameter_domains.h"
#include "params/dsp/dsp_function_captions.h"
#include "platform/dialogs/dialogs.h"

namespace Alg_Fun_Module {

namespace {

constexpr int kFunctionParameter = ModToVP_module::kFunctionSlot;
constexpr int kHighestId = 127;
// Ids the menu never offers: they share another id's function.
constexpr int kHiddenIds[] = {5, 7, 9, 11, 22, 23, 34};

bool hidden(int id) { return std::find(std::begin(kHiddenIds), std::end(kHiddenIds), id) != std::end(kHiddenIds); }

// The block functions of the current channel and layer after a function id was taken: the block
// captions are configured again, then the DSP panel shows the functions and the diagrams repaint.
// Another parameter is redrawn by the layer page from the store's announcement of its key.
void configureFunctions(int channel, int layer) {
    const auto& boxes = ModToVP_module::Row(channel, layer).Box;
    ALGTYPECONFIG(boxes[0][kFunctionParameter], boxes[1][kFunctionParameter], boxes[2][kFunctionParameter],
                  boxes[3][kFunctionParameter]);
    changeHub().notify({Subject::DspDiagramShown, channel, layer});
}

// The layer page asks for no layer while the function menu is being built or shown.
void setNoDump(bool on) { changeHub().notify({Subject::LayerPageNoDump, kAny, kAny, kAny, on ? 1 : 0}); }

class DspBlockKeys : public ParameterDomains::DomainPage {
public:
    std::optional<parameter_store::Key> keyOf(const ParameterDomains::ParameterEvent& e) const override {
        if (!DspSendAddress(e.block, e.index)) return std::nullopt;
        const int element = DspLayerParameter(e.block, e.index);
        if (!DspFunctionRange(e.channel, e.layer, element)) return std::nullopt;
        return DspKey(e.channel, e.layer, element);
    }
};

DspBlockKeys& blockKeys() {
    static DspBlockKeys keys;
    return keys;
}

}  // namespace

void InstallDspBlockKeys() { ParameterDomains::attachPage(&blockKeys(), ParameterDomains::kDspBlocks); }
void RemoveDspBlockKeys() { ParameterDomains::detachPage(&blockKeys(), ParameterDomains::kDspBlocks); }

std::optional<int> DspSendAddress(int block, int parameter) {
    if (block < 0 || block >= kDspBlocks || !ModToVP_module::isValueSlot(parameter)) return std::nullopt;
    const layer_parameters::DspBlockSends& sends = layer_parameters::kDspBlockSends[static_cast<std::size_t>(block)];
    if (parameter == kFunctionParameter) return sends.function;
    if (parameter == ModToVP_module::kHighSlot) return sends.output;
    return sends.firstValue + parameter;
}

void LAY_Mod_Parameter(int block, int parameter, int channel, int layer, int value) {
    // A block parameter names an element only among its block's slots.
    if (!DspSendAddress(block, parameter)) return;
    const parameter_store::Key key = DspKey(channel, layer, DspLayerParameter(block, parameter));
    if (parameter_store::parameterStore().set(key, value) != parameter_store::Stored::Taken) return;
    // The views show the current channel's program only.
    if (parameter == kFunctionParameter && layer == editState().CUR_LAYER && channel == editState().CUR_CHANNEL)
        configureFunctions(channel, layer);
}

void ShowBlockValue(int block, int parameter, int channel, int layer) {
    if (DspSendAddress(block, parameter)) ShowDspValue(channel, layer, DspLayerParameter(block, parameter));
}

void PopMenuAlgFun(int block) {
    if (block < 0 || block >= kDspBlocks) return;
    const int channel = editState().CUR_CHANNEL;
    const int layer = editState().CUR_LAYER;
    setNoDump(true);

    std::vector<platform::MenuItem> items{{kNoFunction, kNoneTag}, {"-", 0}};
    std::array<int, kHighestId + 1> idMap{};
    for (int id = 1; id <= kHighestId; ++id) {
        const std::string caption = ALGTSETCAPTION(block, id);
        if (caption.empty() || caption == kNoFunction || hidden(id)) continue;
        items.push_back({caption, id});
        idMap[static_cast<std::size_t>(id)] = id;
    }
    if (items.size() == 2) {
        setNoDump(false);
        return;
    }
    const std::optional<int> tag = platform::dialogs().popupMenu(items);
    if (!tag || *tag <= 0 || *tag > kHighestId) {
        setNoDump(false);
        return;
    }
    const int id = idMap[static_cast<std::size_t>(*tag)];
    LAY_Mod_Parameter(block, kFunctionParameter, channel, layer, id);
    // The instrument's layer and algorithm after the change; off line no instrument would answer,
    // and the editor keeps its own copy.
    if (MIDI_Module::OnLine()) {
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
        DumpReq_Module::ASK_ALG(0, channel, layer);
    }
    setNoDump(false);
}

}  // namespace Alg_Fun_Module
