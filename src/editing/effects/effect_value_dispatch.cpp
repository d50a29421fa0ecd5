#include "editing/effects/effect_value_dispatch.h"

#include <algorithm>
#include <optional>

#include "editing/effects/chain_base_view.h"
#include "editing/effects/effect_chain_editing.h"
#include "editing/effects/effect_modulation_editing.h"
#include "midi/protocol/nrpn_encoder.h"
#include "model/change_hub.h"
#include "model/effect_chain_addresses.h"
#include "model/effect_chain_slots.h"
#include "model/effect_parameter_description.h"
#include "model/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_base_application.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effect_value_menus.h"
#include "params/effects/fx_modulation_menu.h"
#include "params/parameter_state.h"
#include "params/control/parameter_domains.h"

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Column 0..4 of a column code, nothing for another code.
std::optional<int> columnOf(int code) {
    if (code < kBoxColumnCode || code > kDepthColumnCode) return std::nullopt;
    return code - kBoxColumnCode;
}

FXChainClass* chainInEdit() {
    if (!editState().ZR5Chain.contains(editState().Cur_Chain)) return nullptr;
    return &editState().ZR5Chain(editState().Cur_Chain);
}

platform::Outcome noChainInEdit() { return platform::Outcome::failed(kNoChainInEditText); }

void sendToChain(int chainCode, const EffectChainAddresses::Address& address, int value) {
    const auto target = EffectChainAddresses::ChainTarget(chainCode, editState().CUR_LAYER);
    if (!target) return;
    NRPN_Module::Send_NRPN_Any(editState().CUR_CHANNEL, target->object, target->sub, address.a1, address.a2,
                               address.a3, value);
}

// The rack value also goes into the box's bytes of the chain model, at the word the model reads it
// from when the box arrives, so that the model's box data follow the edit. A box that has not been
// received has no bytes to follow.
void keepBoxBlockInStep(int chainCode, int box, int index, int value) {
    if (!editState().ZR5Chain.contains(chainCode) || box < 0 || box >= FXChainClass::kBoxes) return;
    FXChainClass& chain = editState().ZR5Chain(chainCode);
    if (chain.ChainBox[at(box)].empty()) return;
    platform::ByteBuffer& block = chain.DAT_X[at(box)];
    const long long first = std::max(0, ep::boxParameterByte(chain.POffset[at(box)]));
    const long long word = first + 2LL * index;
    if (word + 3 > static_cast<long long>(block.size())) return;
    block.setU16(static_cast<std::size_t>(word), static_cast<std::uint16_t>(value & 0xFFFF));
}

void rackValueChanged(StSVirPRGCont& control, int chainCode, int box, int index, int value) {
    if (box < 0 || box >= kRackBoxes || index < 0 || index >= kRackParameters) return;
    editState().STS_FXR[at(box)][at(index)] = value;
    changeHub().notify({Subject::EffectRack, editState().CUR_CHANNEL, box, index, value});
    const parameter_facts::Address address = ep::boxParameterAddress(box, index);
    sendToChain(chainCode, {address.s, address.i, address.p}, value);
    keepBoxBlockInStep(chainCode, box, index, value);
    FX_Update(control, box, index);
}

platform::Outcome panelValueChanged(StSVirPRGCont& control, int box, int index, int position, int value) {
    if (index < 0 || index >= kPanelCells) return {};
    parameterState().STS_FXF[at(index)] = value;
    // The panel and modulation cells name positions inside the chain block, so UpdChain takes them.
    changeHub().notify({Subject::EffectPanel, editState().CUR_CHANNEL, kAny, index, value});
    FXChainClass* chain = chainInEdit();
    if (chain) (void)FXChainEditing::UpdChain(*chain, position, value);
    FX_Update(control, box, index);
    return chain ? platform::Outcome() : noChainInEdit();
}

// The Box field of a row in the base block keeps the dump's form (the box from 0; 255 255 for
// none), the form every reader of the block decodes. The parameter change counts the box from 1, so
// that none goes out as 0.
void boxChanged(FXChainClass& chain, int row, int value) {
    const auto position = at(ep::modulationByte(row, ep::kBoxColumn));
    const bool none = value < 0;
    chain.DAT_C.setU8(position, static_cast<std::uint8_t>(none ? ep::kEmptyByte : 0));
    chain.DAT_C.setU8(position + 1, static_cast<std::uint8_t>(none ? ep::kEmptyByte : value));
    chain.ModExists[at(row)] = none ? -1 : value;
    changeHub().notify({Subject::EffectModulation, editState().CUR_CHANNEL, row, modulationCell(row, ep::kBoxColumn), value});
    if (const auto address = EffectChainAddresses::ChainAddress(static_cast<int>(position))) {
        sendToChain(editState().Cur_Chain, *address, none ? 0 : value + 1);
    }
}

platform::Outcome modulationValueChanged(StSVirPRGCont& control, int box, int row, int value) {
    const auto column = columnOf(control.Param);
    if (row < 0 || row >= kModulationRows || !column) {
        FX_Update(control, box, row);
        return {};
    }
    if (*column == ep::kBoxColumn) {
        FXChainClass* chain = chainInEdit();
        if (!chain) return noChainInEdit();
        if (value < -1 || value >= FXChainClass::kBoxes) return {};
        parameterState().STS_FXM[at(row)] = value;
        boxChanged(*chain, row, value);
        MOD_ChangeBox(row, value);
        FX_Update(control, box, row);
        return {};
    }
    if (parameterState().MOD_BoxNum[at(row)] < 0) return {};
    FXChainClass* chain = chainInEdit();
    if (!chain) return noChainInEdit();
    parameterState().STS_FXM[at(modulationCell(row, *column))] = value;
    changeHub().notify({Subject::EffectModulation, editState().CUR_CHANNEL, row, modulationCell(row, *column), value});
    (void)FXChainEditing::UpdChain(*chain, ep::modulationByte(row, *column), value);  // as in panelValueChanged
    if (*column == ep::kParameterColumn) {
        parameterState().MOD_ParPerBox[at(row)] = value;
        MOD_ChangeParamA(row);
        MOD_ChangeParamD(row);
    }
    FX_Update(control, box, row);
    return {};
}

// The modulation window redraws the cell; after a Parameter edit of a row with a box it shows the
// row's other cells too.
void updateModulationPanel(const StSVirPRGCont& control, int row) {
    const auto column = columnOf(control.Param);
    if (!column) return;
    const int channel = editState().CUR_CHANNEL;
    changeHub().notify({Subject::EffectModulationShown, channel, row, modulationCell(row, *column)});
    if (*column == ep::kParameterColumn && row >= 0 && row < kModulationRows && parameterState().MOD_BoxNum[at(row)] >= 0) {
        changeHub().notify({Subject::EffectModulationRowShown, channel, row});
    }
}

// A chosen value goes into a modulation cell of the row, then the control's cell repaints.
void chooseIntoCell(StSVirPRGCont& control, int box, int row, int column, std::optional<int> chosen) {
    if (!chosen) return;
    if (StSVirPRGCont* cell = modulationControl(modulationCell(row, column))) cell->PutValue(0, 0, *chosen);
    FX_Update(control, box, row);
}

void modulationMenu(StSVirPRGCont& control, int box, int row) {
    const auto column = columnOf(control.Param);
    if (!column || row < 0 || row >= kModulationRows) return FX_Update(control, box, row);
    switch (*column) {
        case 0: return chooseIntoCell(control, box, row, 0, MOD_PopFXBoxes(parameterState().MOD_NOB));
        case 1:
            return chooseIntoCell(control, box, row, 1,
                                  MOD_PopFXParam(parameterState().MOD_BoxFXID[at(row)], control.Max));
        case 3: return chooseIntoCell(control, box, row, 3, FX_Fun_Module::PopMenuModFX());
        default: return FX_Update(control, box, row);
    }
}

void chooseIntoControl(StSVirPRGCont& control, std::optional<int> chosen) {
    if (chosen) control.PutValue(0, 0, *chosen);
}

// The page handler of the effect domains.
class EffectDomainPage : public ParameterDomains::DomainPage {
public:
    // The change routing of the controls has no way back for a problem: an edit arrives here from
    // a drag or a key, step by step. An edit with no chain model in edit cannot reach the page in
    // the program (editState().Cur_Chain names a chain model from the start, and only a chain
    // model's slot is ever put there), so there is nothing to tell.
    void ValueChanged(const ParameterDomains::ParameterEvent& e) override {
        if (e.control) (void)FX_ValueChanged(*e.control, e.chain, e.box, e.index, e.value);
    }
    void Par_MouseUp(const ParameterDomains::ParameterEvent& e) override {
        FX_Par_MouseUp(e.channel, e.layer, e.index, e.value);
    }
    void RightClick(const ParameterDomains::ParameterEvent& e) override { FX_RightClick(e.channel, e.layer, e.index); }
    void ShowMenu(const ParameterDomains::ParameterEvent& e) override {
        if (e.control) FX_ShowMenu(*e.control, e.chain, e.box, e.index, e.dx, e.dy);
    }
};

EffectDomainPage& page() {
    static EffectDomainPage instance;
    return instance;
}

}  // namespace

platform::Outcome FX_ValueChanged(StSVirPRGCont& control, int chainCode, int box, int index, int value) {
    switch (control.Group) {
        case kRackGroup: rackValueChanged(control, chainCode, box, index, value); return {};
        case kFunctionGroup: return panelValueChanged(control, box, index, control.Param, value);
        case kLfoAsrGroup: return panelValueChanged(control, box, index, index, value);
        case kModulationGroup: return modulationValueChanged(control, box, index, value);
        default: return {};
    }
}

void FX_Update(StSVirPRGCont& control, int box, int index) {
    switch (control.Group) {
        case kRackGroup:
            return changeHub().notify({Subject::EffectRackShown, editState().CUR_CHANNEL, box, index});
        case kFunctionGroup:
            return changeHub().notify({Subject::EffectFunctionShown, editState().CUR_CHANNEL, kAny, index});
        case kLfoAsrGroup:
            return changeHub().notify({Subject::EffectLfoAsrShown, editState().CUR_CHANNEL, kAny, index});
        case kModulationGroup: return updateModulationPanel(control, index);
        default: return;
    }
}

void FX_ShowMenu(StSVirPRGCont& control, int, int box, int index, int, int) {
    switch (control.Group) {
        case kFunctionGroup:
            if (const ep::ChainParameter* p = ep::findByCell(index); !p || p->panel != ep::Panel::Function) return;
            return chooseIntoControl(control, EffectValueMenus::PopMenuLayerPar(0, index, control.Min, control.Max));
        case kLfoAsrGroup:
            return chooseIntoControl(control, EffectValueMenus::PopMenuLayerPar(editState().CUR_LAYER,
                                                                                control.Param, control.Min,
                                                                                control.Max));
        case kModulationGroup: return modulationMenu(control, box, index);
        default: return;  // rack controls have no menu here
    }
}

void InstallEffectDispatch() {
    changeHub().attach<ParameterDomains::DomainPage>(&page(), ParameterDomains::kEffectPanels);
    changeHub().attach<ParameterDomains::DomainPage>(&page(), ParameterDomains::kEffectRack);
    InstallBaseApplication();
}

void RemoveEffectDispatch() {
    changeHub().detach<ParameterDomains::DomainPage>(&page(), ParameterDomains::kEffectPanels);
    changeHub().detach<ParameterDomains::DomainPage>(&page(), ParameterDomains::kEffectRack);
    RemoveBaseApplication();
}

}  // namespace New_FXModule
