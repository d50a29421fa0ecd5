#include "editing/layer/layer_value_handlers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/dsp_values_in_store.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_requests.h"
#include "editing/layer/layer_values_in_store.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/labels/layer_value_menus.h"
#include "params/labels/menus/value_menus.h"
#include "params/parameter_state.h"
#include "params/tables/descriptions/envelope_breakpoints.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"

// Holds the key to the program values' writers (model/core/value_write_keys.h).
class value_writers::LayerPage {
public:
    static value_write_keys::ProgramValues key() { return {}; }
};

namespace New_ProgramModule {

namespace {

using ParameterDomains::ParameterEvent;

using layer_parameters::kAltControl;  // its menu is the control-source list
using layer_parameters::kKeyMap1;
using layer_parameters::kKeyMap2;
using ValueMenus::kNothingChosen;

// The groups the organ-mode layer table gives the layer controls the organ-mode editor shows.
constexpr std::array<int, 9> kOrganEditorGroups{251, 252, 254, 311, 313, 315, 349, 357, 361};

// The envelope graphic a breakpoint lies on: 0 the amplitude envelope, 1 and 2 envelopes 2 and 3;
// -1 for the ASR graphics, whose points no mouse release moves.
int envelopeOf(LayerGraphic graphic) {
    switch (graphic) {
        case LayerGraphic::AmpEnvelope: return 0;
        case LayerGraphic::Envelope2: return 1;
        case LayerGraphic::Envelope3: return 2;
        case LayerGraphic::Asr1:
        case LayerGraphic::Asr2: return -1;
    }
    return -1;
}

bool inside(int channel, int layer, int parameter) {
    return channel >= 0 && channel < kChannels && layer >= 0 && layer < kLayerCells && parameter >= 0 &&
           parameter < kLayerParameters;
}

int layerValue(int channel, int layer, int parameter) {
    return parameterState().PRG_LAY[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)]
                                   [static_cast<std::size_t>(parameter)];
}

// The algorithm of a layer changed: the instrument is asked for the stored algorithm of that id, the
// layer and the layer's algorithm. Off line nothing would answer.
void requestAfterAlgorithmChange(int channel, int layer, int id) {
    if (!MIDI_Module::OnLine()) return;
    if (transport().FIFO) transport().FIFO->RequestOne(RequestTransaction::kStoredAlgorithm, id);
    Layer_Module::AskLayerAndAlgorithm(channel, layer);
}

std::optional<int> chosen(std::optional<int> v) {
    if (!v || *v == kNothingChosen) return std::nullopt;
    return v;
}

// Whether the store's range of a layer parameter is the one its control shows. The store's range
// is the one of the layout the channel is in: an organ-mode layout's row is shown as the store has
// it. Of the standard rows, a parameter whose catalogue admits more than its row (the function
// operations' last menu code), which its control does not offer, keeps its own.
bool storeRangeIsShown(int channel, int parameter) {
    if (editState().QH7_MODE[static_cast<std::size_t>(channel)] && Layer_Module::OrganLayoutRange(parameter))
        return true;
    const layer_parameters::LayerParameter* row = layer_parameters::find(parameter);
    return row == nullptr || layer_parameters::catalogueRange(*row) == row->range;
}

// The range the standard layout's control row of an element gives it; nothing for an element
// without a row.
std::optional<parameter_facts::Range> tableRange(int element) {
    for (const ProgramTables::DescriptorRow& row : layerParameterRows()) {
        if (row.element == element) return parameter_facts::Range{row.min, row.max};
    }
    return std::nullopt;
}

// The range a layer value's menu offers, the one its control shows: the store's range of its key
// where the control takes that (a DSP block value while its block's function gives it one), else
// the range of its control row (a DSP block's source row, a parameter whose catalogue admits more
// than its control offers).
std::optional<parameter_facts::Range> menuRange(int channel, int layer, int parameter, bool block) {
    if (block) {
        if (Alg_Fun_Module::DspFunctionRange(channel, layer, parameter))
            return parameter_store::parameterStore().range(Alg_Fun_Module::DspKey(channel, layer, parameter));
    } else if (storeRangeIsShown(channel, parameter)) {
        return parameter_store::parameterStore().range(Layer_Module::LayerKey(channel, layer, parameter));
    }
    return tableRange(parameter);
}

bool isSwitch(const parameter_facts::Range& range) { return range.min == 0 && range.max == 1; }

class LayerPage : public ParameterDomains::DomainPage {
public:
    void ValueChanged(const ParameterEvent& e) override { LAYR_ValueChanged(e.channel, e.layer, e.index, e.value); }
    void ValueChangedM(const ParameterEvent& e) override {
        LAYR_ValueChangedM(e.channel, e.layer, e.block, e.index, e.value);
    }
    void Par_MouseUp(const ParameterEvent& e) override { LAYR_Par_MouseUp(e.channel, e.layer, e.index, e.value); }
    void RightClick(const ParameterEvent& e) override { LAYR_RightClick(e.channel, e.layer, e.index); }
    void ShowMenu(const ParameterEvent& e) override { LAYR_ShowMenu(e.channel, e.layer, e.index, e.dx, e.dy); }
    std::optional<parameter_store::Key> keyOf(const ParameterEvent& e) const override {
        if (!inside(e.channel, e.layer, e.index) || !storeRangeIsShown(e.channel, e.index)) return std::nullopt;
        return Layer_Module::LayerKey(e.channel, e.layer, e.index);
    }
};

LayerPage& page() {
    static LayerPage instance;
    return instance;
}

// The store's announcement of a layer value: redrawn as its edit would have it, the algorithm id on
// the layer page whatever the mode, another value by the mode of the edited channel's program.
void layerValueHeard(const Change& change) {
    if (!inside(change.channel, change.layer, change.parameter)) return;
    if (change.parameter == kAlgorithmId || !editState().QH7_MODE[static_cast<std::size_t>(change.channel)]) {
        LAYR_Update_STD(change.channel, change.layer, change.parameter);
    } else {
        LAYR_Update_QH7(change.channel, change.layer, change.parameter);
    }
}

std::optional<Subscription>& layerRedraws() {
    static std::optional<Subscription> subscription;
    return subscription;
}

}  // namespace

std::optional<EnvelopePoint> EnvelopePointOf(int parameter, int value) {
    const std::optional<GraphicPoint> point = graphicPointOf(parameter);
    if (!point || envelopeOf(point->graphic) < 0) return std::nullopt;
    return EnvelopePoint{envelopeOf(point->graphic), point->point, point->axis == GraphicAxis::Level,
                         value + point->offset};
}

void LAYR_ValueChanged(int channel, int layer, int parameter, int value) {
    if (!inside(channel, layer, parameter)) return;
    // A layer cannot be its own alternative input: the number is shown, the layer does not take it
    // and nothing is applied.
    if (parameter == kAltInput && value == editState().CUR_LAYER) {
        PRG_LAY_SHOW(value_writers::LayerPage::key(), channel, layer, parameter, value);
        return;
    }
    Layer_Module::LAY_Parameter(channel, layer, parameter, value);
    if (parameter == kAlgorithmId) requestAfterAlgorithmChange(channel, layer, value);
}

void LAYR_ValueChangedM(int channel, int layer, int block, int blockParameter, int value) {
    Alg_Fun_Module::LAY_Mod_Parameter(block, blockParameter, channel, layer, value);
}

void LAYR_RightClick(int /*channel*/, int /*layer*/, int /*parameter*/) {}

void LAYR_Par_MouseUp(int channel, int layer, int parameter, int value) {
    if (EnvelopePointOf(parameter, value)) changeHub().notify({Subject::EnvelopePointShown, channel, layer, parameter, value});
}

void LAYR_ShowMenu(int channel, int layer, int parameter, int dx, int dy) {
    if (!inside(channel, layer, parameter)) return;
    StSVirPRGCont* d = layerControl(parameter);
    if (d == nullptr) return;
    const int shown = editState().CUR_LAYER;
    const bool block = d->Group == ParameterDomains::kAlgorithmBlockGroup;
    const std::optional<parameter_facts::Range> range = menuRange(channel, layer, parameter, block);
    if (!range) return;
    if (block) {
        if (auto v = chosen(Layer_Module::PopMenuLayerPar(shown, kAltControl, range->min, range->max, dx, dy))) {
            d->PutValue(channel, layer, *v);
        }
        return;
    }
    if (isSwitch(*range) || d->CntType == StSVirPRGCont::kLed) {
        d->PutValue(channel, layer, layerValue(channel, layer, parameter) != 0 ? 0 : 1);
        return;
    }
    if (parameter == kAlgorithmId) {
        callEach(&Choosers::AlgBank_ShowMe, shown);
        return;
    }
    if (parameter == kAltInput) {
        const auto v = chosen(Layer_Module::PopMenuLayerPar(shown, kAltInput, range->min, range->max, dx, dy));
        if (!v) return;
        // A value in range reaches the handler through the control, once; "NONE" lies outside the
        // range and is applied directly. Any other value outside it is dropped.
        if (*v >= range->min && *v <= range->max) {
            d->PutValue(channel, layer, *v);
        } else if (*v == kNoAltInput) {
            LAYR_ValueChanged(channel, layer, kAltInput, *v);
        }
        return;
    }
    if (parameter == kKeyMap1 || parameter == kKeyMap2) {
        callEach(&Choosers::KeyMSel_ShowMe, shown, parameter, layerValue(channel, layer, parameter), dx, dy);
        return;
    }
    if (auto v = chosen(Layer_Module::PopMenuLayerPar(shown, parameter, range->min, range->max, dx, dy))) {
        d->PutValue(channel, layer, *v);
    }
}

std::optional<parameter_facts::Range> LayerMenuRange(int channel, int layer, int parameter) {
    if (!inside(channel, layer, parameter)) return std::nullopt;
    return menuRange(channel, layer, parameter, false);
}

void LAYR_Update_STD(int /*channel*/, int layer, int parameter) {
    if (layer != editState().CUR_LAYER) return;
    if (LayerPageControls* page = changeHub().view<LayerPageControls>()) page->Par_SetValueL(parameter);
}

void LAYR_Update_QH7(int /*channel*/, int layer, int parameter) {
    if (layer != 0) return;
    OrganEditorControls* editor = changeHub().view<OrganEditorControls>();
    const StSVirPRGCont* d = layerControl(parameter);
    if (editor == nullptr || d == nullptr) return;
    if (std::find(kOrganEditorGroups.begin(), kOrganEditorGroups.end(), d->Group) != kOrganEditorGroups.end())
        editor->Par_SetValueL(parameter);
}

bool LayerPageTakesDspEdit(const Change& change) {
    const EditState& state = editState();
    if (change.subject != Subject::DspValue || change.channel != state.CUR_CHANNEL || change.layer != state.CUR_LAYER)
        return false;
    if (!inside(change.channel, change.layer, change.parameter)) return false;
    if (layer_parameters::dspPlaceOf(change.parameter, layer_parameters::kDspElementsPerBlock).slot ==
        ModToVP_module::kFunctionSlot)
        return false;
    Alg_Fun_Module::ShowDspValue(change.channel, change.layer, change.parameter);
    return true;
}

void InstallLayerValueHandlers() {
    ParameterDomains::attachPage(&page(), ParameterDomains::kLayer);
    layerRedraws() = changeHub().subscribe({Subject::Layer}, layerValueHeard);
}

void RemoveLayerValueHandlers() {
    ParameterDomains::detachPage(&page(), ParameterDomains::kLayer);
    layerRedraws().reset();
}

}  // namespace New_ProgramModule
