#include "editors/master/master_fx_window_model.h"

#include "editing/core/instrument_sends.h"
#include "model/change_hub.h"
#include "model/program_common_description.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/master_parameter_table.h"

namespace MasterFx {

namespace {

namespace M = New_MasterModule;
using ProgramCommonPanels::masterEntry;

constexpr int kAllocationBase = 3000;
constexpr int kAux1PointBase = 3100;
constexpr int kAux2PointBase = 3200;
constexpr int kAux1SendBase = 3300;
constexpr int kAux2SendBase = 3400;
constexpr int kOverrideOutputBase = 3000;
constexpr int kAux1Chain = 3162;
constexpr int kAux2Chain = 3164;
constexpr int kAux1Override = 3167;
constexpr int kAux2Override = 3169;

// The master groups of the parameters the window shows.
constexpr int kAllocationGroup = 7;
constexpr int kAux1SendGroup = 11;
constexpr int kAux1PointGroup = 13;
constexpr int kAux2SendGroup = 19;
constexpr int kAux2PointGroup = 21;
constexpr int kAux1OverrideGroup = 23;
constexpr int kAux1OutputGroup = 25;
constexpr int kAux2OverrideGroup = 27;
constexpr int kAux2OutputGroup = 29;

constexpr std::array<int, kChannels> kChannelIndexes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::array<int, 2> kOverrideOutputIndexes{171, 173};

// A channel's send-point button sits 9 pixels into its knob's cell, 94 below the row's top.
constexpr int kButtonInCell = 9;
constexpr int kButtonBelowRowTop = 94;

int groupOf(int n) {
    const StSVirPRGCont* d = M::masterControl(n);
    return d != nullptr ? d->Group : -1;
}

std::int64_t stored(int n) { return M::masterValue(n).value_or(0); }

void put(int n, int value) {
    if (StSVirPRGCont* d = M::masterControl(n)) d->PutValue(0, 0, value);
}

// The keys step from the value the control shows: a knob's or a button's descriptor draws nothing
// here, so it takes the stored value before it becomes the active control.
void hover(int n) {
    StSVirPRGCont* d = M::masterControl(n);
    if (d == nullptr) return;
    if (d->Visible) d->mValue = static_cast<int>(stored(n));
    d->EH_MouseMove(0, 0, -1, -1);
}

int chainOf(int overrideParameter) { return overrideParameter == kAux1Override ? kAux1Chain : kAux2Chain; }

}  // namespace

int rowBase(SendRow row) { return row == SendRow::Aux1 ? kAux1SendBase : kAux2SendBase; }
const Rect& rowPlace(SendRow row) { return row == SendRow::Aux1 ? kAux1Row : kAux2Row; }

Range rowRange(SendRow row) {
    const StSVirPRGCont* d = M::masterControl(rowBase(row));
    return d != nullptr ? Range{d->Min, d->Max} : Range{-1, 127};
}

ParamControls::SendRowDesign rowDesign(SendRow row) {
    ParamControls::SendRowDesign design;
    const Range range = rowRange(row);
    design.min = range.min;
    design.max = range.max;
    return design;
}

int chooserKind(SendRow row) { return row == SendRow::Aux1 ? 501 : 502; }

int programChainParameter(SendRow row) {
    return row == SendRow::Aux1 ? program_common_parameters::kAux1Fx : program_common_parameters::kAux2Fx;
}

int programChain(SendRow row, int channel) {
    if (channel < 0 || channel >= kChannels) return 0;
    return parameterState().PRG_COM[static_cast<std::size_t>(channel)]
                                   [static_cast<std::size_t>(programChainParameter(row))];
}

int buttonBase(Buttons family) {
    switch (family) {
        case Buttons::Aux1Point: return kAux1PointBase;
        case Buttons::Aux2Point: return kAux2PointBase;
        case Buttons::OverrideOutput: break;
    }
    return kOverrideOutputBase;
}

int buttonType(Buttons family) { return family == Buttons::OverrideOutput ? 2 : 3; }

std::span<const int> buttonIndexes(Buttons family) {
    if (family == Buttons::OverrideOutput) return kOverrideOutputIndexes;
    return kChannelIndexes;
}

Rect buttonPlace(Buttons family, int index) {
    if (family == Buttons::OverrideOutput) {
        return index == kOverrideOutputIndexes[0] ? kOverrideOutput1 : kOverrideOutput2;
    }
    const Rect& row = family == Buttons::Aux1Point ? kAux1Row : kAux2Row;
    return {row.left + kPitch * index + kButtonInCell, row.top + kButtonBelowRowTop, kButtonWidth, kButtonHeight};
}

std::vector<ProgramCommonPanels::PanelEntry> ownFieldEntries() {
    std::vector<ProgramCommonPanels::PanelEntry> entries;
    for (const int n : kOwnFields) entries.push_back(masterEntry(n));
    return entries;
}

Shown ShownBy(int n) {
    using B = Shown::By;
    switch (groupOf(n)) {
        case kAllocationGroup: return {B::Allocation, SendRow::Aux1, Buttons::Aux1Point, n - kAllocationBase};
        case kAux1SendGroup: return {B::Row, SendRow::Aux1, Buttons::Aux1Point, n - kAux1SendBase};
        case kAux2SendGroup: return {B::Row, SendRow::Aux2, Buttons::Aux1Point, n - kAux2SendBase};
        case kAux1PointGroup: return {B::Button, SendRow::Aux1, Buttons::Aux1Point, n - kAux1PointBase};
        case kAux2PointGroup: return {B::Button, SendRow::Aux1, Buttons::Aux2Point, n - kAux2PointBase};
        case kAux1OutputGroup:
        case kAux2OutputGroup: return {B::Button, SendRow::Aux1, Buttons::OverrideOutput, n - kOverrideOutputBase};
        case kAux1OverrideGroup:
        case kAux2OverrideGroup: return {B::Face, SendRow::Aux1, Buttons::Aux1Point, n};
        default: return {};
    }
}

std::vector<Step> UpdateSteps() {
    using K = Step::Kind;
    std::vector<Step> steps;
    for (int c = 0; c < kChannels; ++c) steps.push_back({K::Value, kAllocationBase + c});
    for (int c = 0; c < kChannels; ++c) {
        for (const int base : {kAux1PointBase, kAux2PointBase, kAux1SendBase, kAux2SendBase}) {
            steps.push_back({K::Value, base + c});
        }
    }
    for (const int o : {kAux1Override, kAux2Override}) {
        steps.push_back({K::Value, o});
        steps.push_back({K::Visibility, chainOf(o), stored(o) != 0});
    }
    for (const int n : {kAux1Chain, kAux2Chain, 3171, 3173, 3174, 3175}) steps.push_back({K::Value, n});
    return steps;
}

std::vector<Step> StepsAfterEdit(int n) {
    if (ShownBy(n).by == Shown::By::Nothing) return {};
    std::vector<Step> steps{{Step::Kind::Value, n}};
    if (n == kAux1Override || n == kAux2Override) steps.push_back({Step::Kind::Visibility, chainOf(n), stored(n) > 0});
    return steps;
}

WindowModel::WindowModel(ProgramCommonPanels::CommonPanelModel& panel) : panel_(panel) {
    panel_.wheelAtLastMove = true;
    panel_.wheelOverNothing = false;
    panel_.setEntries(ownFieldEntries());
}

Over WindowModel::MouseMove(int x, int y) {
    if (kAux1Row.holds(x, y) || kAux2Row.holds(x, y) || kAllocationPanel.holds(x, y)) {
        panel_.msX = x;
        panel_.msY = y;
        return Over::RowOrPanel;
    }
    panel_.MouseMove(x, y);
    return panel_.FindControl(x, y) >= 0 ? Over::Field : Over::Nothing;
}

void WindowModel::RowValueChanged(SendRow row, int index, int value) { put(rowBase(row) + index, value); }

void WindowModel::ButtonChanged(Buttons family, int index, int value) { put(buttonBase(family) + index, value); }

void WindowModel::RowHover(SendRow row, int index) {
    hover(rowBase(row) + index);
    parameterState().ACT_READY = true;
}

void WindowModel::ButtonHover(Buttons family, int index) { hover(buttonBase(family) + index); }

void WindowModel::RowClickFX(SendRow row, int index) {
    if (auto* choosers = changeHub().view<ParameterDomains::ValueChoosers>()) {
        choosers->FXSelect_ShowMe(chooserKind(row), index, 0, programChain(row, index));
    }
}

bool WindowModel::Activate() {
    InstrumentSends::SendFullAddressNext();
    if (!MIDI_Module::OnLine()) return false;
    return !DumpReq_Module::ASK_MASTER_FX().empty();
}

}  // namespace MasterFx
