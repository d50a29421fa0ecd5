#include "editing/effects/effect_value_dispatch.h"

#include <optional>

#include "editing/effects/chain_base_view.h"
#include "editing/effects/effect_modulation_editing.h"
#include "editing/effects/effect_window_refresh.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_base_application.h"
#include "params/effects/effect_domain_values.h"
#include "params/effects/effect_model_tables.h"
#include "params/effects/effect_value_menus.h"
#include "params/effects/fx_definitions.h"
#include "params/effects/fx_modulation_menu.h"
#include "params/parameter_state.h"
#include "platform/data/array_index.h"

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;

using platform::at;

// Column 0..4 of a column code, nothing for another code.
std::optional<int> columnOf(int code) {
    if (code < kBoxColumnCode || code > kDepthColumnCode) return std::nullopt;
    return code - kBoxColumnCode;
}

bool haveChainInEdit() { return editState().ZR5Chain.contains(editState().Cur_Chain); }

platform::Outcome noChainInEdit() { return platform::Outcome::failed(kNoChainInEditText); }

parameter_store::Stored setPanelValue(int cell, int value) {
    return parameter_store::parameterStore().set(PanelKey(editState().Cur_Chain, cell), value);
}

// A value taken without a chain model stays in the panel.
platform::Outcome panelValueChanged(int index, int value) {
    if (setPanelValue(index, value) != parameter_store::Stored::Taken) return {};
    return haveChainInEdit() ? platform::Outcome() : noChainInEdit();
}

platform::Outcome modulationValueChanged(const StSVirPRGCont& control, int row, int value) {
    const auto column = columnOf(control.Param);
    if (row < 0 || row >= kModulationRows || !column) return {};
    // A row without a box takes only a box.
    if (*column != ep::kBoxColumn && parameterState().MOD_BoxNum[at(row)] < 0) return {};
    if (!haveChainInEdit()) return noChainInEdit();
    (void)ApplyModulationValue(row, *column, value);
    return {};
}

// A chosen value goes into a modulation cell of the row.
void chooseIntoCell(int row, int column, std::optional<int> chosen) {
    if (!chosen) return;
    if (StSVirPRGCont* cell = modulationControl(modulationCell(row, column))) cell->PutValue(0, 0, *chosen);
}

void modulationMenu(const StSVirPRGCont& control, int box, int row) {
    const auto column = columnOf(control.Param);
    if (!column || row < 0 || row >= kModulationRows) return;
    switch (*column) {
        case ep::kBoxColumn: return chooseIntoCell(row, ep::kBoxColumn, MOD_PopFXBoxes(parameterState().MOD_NOB));
        case ep::kParameterColumn: {
            // The parameters of the row's box; a row without a box has no parameter to choose.
            const auto range = ModulationParameterRange(editState().Cur_Chain, row, ep::kParameterColumn);
            if (!range) return;
            return chooseIntoCell(row, ep::kParameterColumn,
                                  MOD_PopFXParam(parameterState().MOD_BoxFXID[at(row)], range->max));
        }
        case ep::kSourceColumn: return chooseIntoCell(row, ep::kSourceColumn, FX_Fun_Module::PopMenuModFX());
        default: return FX_Update(control, box, row);  // Adjust and Depth have no menu: the cell repaints
    }
}

void chooseIntoControl(StSVirPRGCont& control, std::optional<int> chosen) {
    if (chosen) control.PutValue(0, 0, *chosen);
}

// The menu of a function or LFO/ASR value offers the range of its key in the store.
std::optional<parameter_facts::Range> panelMenuRange(int cell) {
    return parameter_store::parameterStore().range(PanelKey(editState().Cur_Chain, cell));
}

// Whether the store's range of a rack value is the one its control shows, its box's definition
// record's: without a record the store holds the parameter word's range and the control its own.
bool rackRangeIsShown(int chainCode, int box, int index) {
    if (!editState().ZR5Chain.contains(chainCode)) return false;
    const FXChainClass& chain = editState().ZR5Chain(chainCode);
    if (box < 0 || box >= static_cast<int>(chain.FXAlg.size())) return false;
    const std::optional<FX_Module::FXParameterRecord> record = FX_Module::parameterRecord(chain.FXAlg[at(box)], index);
    const std::optional<parameter_facts::Range> range = RackRange(chainCode, box, index);
    return record && range && range->min == record->value.min && range->max == record->value.max;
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
    std::optional<parameter_store::Key> keyOf(const ParameterDomains::ParameterEvent& e) const override {
        if (!e.control) return std::nullopt;
        return FX_KeyOf(*e.control, e.chain, e.box, e.index);
    }
};

EffectDomainPage& page() {
    static EffectDomainPage instance;
    return instance;
}

}  // namespace

bool ApplyRackValue(int chainCode, int box, int index, int value) {
    return parameter_store::parameterStore().set(RackKey(chainCode, box, index), value) == parameter_store::Stored::Taken;
}

bool ApplyPanelValue(int cell, int value) {
    return setPanelValue(cell, value) == parameter_store::Stored::Taken && haveChainInEdit();
}

bool ApplyModulationValue(int row, int column, int value) {
    if (parameter_store::parameterStore().set(ModulationKey(editState().Cur_Chain, row, column), value) != parameter_store::Stored::Taken)
        return false;
    if (column == ep::kBoxColumn) {
        MOD_ChangeBox(row, value);
    } else if (column == ep::kParameterColumn) {
        MOD_ChangeParamA(row);
        MOD_ChangeParamD(row);
    }
    return true;
}

namespace {

// Of the modulation fields, the Parameter, Adjust and Depth of a row with a box have a key: their
// store range is the one the row's box or parameter gives them, as their controls show it. The
// other fields' controls keep their own.
std::optional<parameter_store::Key> modulationKeyOf(const StSVirPRGCont& control, int row) {
    const auto column = columnOf(control.Param);
    if (!column) return std::nullopt;
    if (!ModulationAmountRange(row, *column) && !ModulationParameterRange(editState().Cur_Chain, row, *column))
        return std::nullopt;
    return ModulationKey(editState().Cur_Chain, row, *column);
}

}  // namespace

std::optional<parameter_store::Key> FX_KeyOf(const StSVirPRGCont& control, int chainCode, int box, int index) {
    switch (control.Group) {
        case kRackGroup:
            if (!rackRangeIsShown(chainCode, box, index)) return std::nullopt;
            return RackKey(chainCode, box, index);
        case kFunctionGroup:
        case kLfoAsrGroup: return PanelKey(editState().Cur_Chain, index);
        case kModulationGroup: return modulationKeyOf(control, index);
        default: return std::nullopt;
    }
}

platform::Outcome FX_ValueChanged(StSVirPRGCont& control, int chainCode, int box, int index, int value) {
    switch (control.Group) {
        case kRackGroup: (void)ApplyRackValue(chainCode, box, index, value); return {};
        case kFunctionGroup:
        case kLfoAsrGroup: return panelValueChanged(index, value);
        case kModulationGroup: return modulationValueChanged(control, index, value);
        default: return {};
    }
}

void FX_ShowMenu(StSVirPRGCont& control, int, int box, int index, int, int) {
    switch (control.Group) {
        case kFunctionGroup: {
            if (const ep::ChainParameter* p = ep::findByCell(index); !p || p->panel != ep::Panel::Function) return;
            const auto range = panelMenuRange(index);
            if (!range) return;
            return chooseIntoControl(control, EffectValueMenus::PopMenuLayerPar(0, index, range->min, range->max));
        }
        case kLfoAsrGroup: {
            const auto range = panelMenuRange(index);
            if (!range) return;
            return chooseIntoControl(control, EffectValueMenus::PopMenuLayerPar(editState().CUR_LAYER, control.Param,
                                                                                range->min, range->max));
        }
        case kModulationGroup: return modulationMenu(control, box, index);
        default: return;  // rack controls have no menu here
    }
}

void InstallEffectDispatch() {
    ParameterDomains::attachPage(&page(), ParameterDomains::kEffectPanels);
    ParameterDomains::attachPage(&page(), ParameterDomains::kEffectRack);
    InstallBaseApplication();
    InstallEffectRefresh();
}

void RemoveEffectDispatch() {
    ParameterDomains::detachPage(&page(), ParameterDomains::kEffectPanels);
    ParameterDomains::detachPage(&page(), ParameterDomains::kEffectRack);
    RemoveBaseApplication();
    RemoveEffectRefresh();
}

}  // namespace New_FXModule
