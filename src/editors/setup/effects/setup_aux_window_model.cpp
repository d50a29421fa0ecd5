#include "editors/setup/effects/setup_aux_window_model.h"

#include "editing/core/instrument_sends.h"
#include "editing/setup/setup_display.h"
#include "model/change_hub.h"
#include "model/setup_effect_description.h"
#include "model/setup_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/setup_control_table.h"
#include "params/tables/setup_value_array.h"

namespace SetupAux {

namespace {

namespace G = setup_parameters::SetupGroup;
namespace fx = setup_effects;

constexpr int kAux1SendBase = 3300;
constexpr int kAux2SendBase = 3400;
constexpr int kAux1PointBase = 3100;
constexpr int kAux2PointBase = 3200;
constexpr int kOverrideOutputBase = 3000;
constexpr int kChannelOutputBase = 3700;
constexpr int kAllocationBase = 3000;
constexpr int kAux1Override = 3167;
constexpr int kAux2Override = 3169;
constexpr int kAux1ChooserKind = 501;
constexpr int kAux2ChooserKind = 502;
constexpr int kSetupInEdit = 0;

constexpr std::array<int, kChannels> kChannelIndexes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::array<int, 2> kOverrideOutputIndexes{171, 173};

// The tops of the button families; a channel's button sits 15 + 59 x i from the left.
constexpr int kAux1PointTop = 238;
constexpr int kAux2PointTop = 386;
constexpr int kChannelOutputTop = 31;
constexpr int kFirstButtonLeft = 15;

StSVirPRGCont* descriptor(int n) { return New_SetupModule::setupControl(n); }

int groupOf(int n) {
    const StSVirPRGCont* d = descriptor(n);
    return d != nullptr ? d->Group : G::kNone;
}

// After an Override, its bus's Chain.
std::optional<int> chainOf(int overrideParameter) {
    if (overrideParameter == kAux1Override) return fx::kAux1Chain;
    if (overrideParameter == kAux2Override) return fx::kAux2Chain;
    return std::nullopt;
}

// The descriptor of a knob or button draws nothing here, so it holds the stored value only from
// here on: the keys then step from the value the control shows.
void hover(int n) {
    StSVirPRGCont* d = descriptor(n);
    if (d == nullptr) return;
    if (d->Visible) d->mValue = New_SetupModule::SetupValue(0, n);
    d->EH_MouseMove(0, 0, -1, -1);
}

void put(int n, int value) {
    if (StSVirPRGCont* d = descriptor(n)) d->PutValue(0, 0, value);
}

// The groups whose value change STP_Update routes to this window (the channel outputs are not).
bool routedOnEdit(int group) {
    switch (group) {
        case G::kFxAllocation:
        case G::kAux1SendLevel:
        case G::kAux1SendOutput:
        case G::kAux2SendLevel:
        case G::kAux2SendOutput:
        case G::kAux1Override:
        case G::kAux1OverrideOutput:
        case G::kAux2Override:
        case G::kAux2OverrideOutput: return true;
        default: return false;
    }
}

}  // namespace

int rowBase(SendRow row) { return row == SendRow::Aux1 ? kAux1SendBase : kAux2SendBase; }
int chooserKind(SendRow row) { return row == SendRow::Aux1 ? kAux1ChooserKind : kAux2ChooserKind; }
const Rect& rowPlace(SendRow row) { return row == SendRow::Aux1 ? kAux1Row : kAux2Row; }

int buttonBase(Buttons family) {
    switch (family) {
        case Buttons::Aux1Point: return kAux1PointBase;
        case Buttons::Aux2Point: return kAux2PointBase;
        case Buttons::OverrideOutput: return kOverrideOutputBase;
        case Buttons::ChannelOutput: return kChannelOutputBase;
    }
    return kChannelOutputBase;
}

int buttonType(Buttons family) {
    return family == Buttons::Aux1Point || family == Buttons::Aux2Point ? 3 : 2;
}

std::span<const int> buttonIndexes(Buttons family) {
    if (family == Buttons::OverrideOutput) return kOverrideOutputIndexes;
    return kChannelIndexes;
}

Rect buttonPlace(Buttons family, int index) {
    const int left = kFirstButtonLeft + kPitch * index;
    switch (family) {
        case Buttons::Aux1Point: return {left, kAux1PointTop, kButtonWidth, kButtonHeight};
        case Buttons::Aux2Point: return {left, kAux2PointTop, kButtonWidth, kButtonHeight};
        case Buttons::OverrideOutput: return index == kOverrideOutputIndexes[0] ? kOverrideOutput1 : kOverrideOutput2;
        case Buttons::ChannelOutput: break;
    }
    return {left, kChannelOutputTop, kButtonWidth, kButtonHeight};
}

std::vector<ProgramCommonPanels::PanelEntry> drawnEntries() {
    std::vector<ProgramCommonPanels::PanelEntry> entries;
    for (const int n : kDrawnList) entries.push_back(ProgramCommonPanels::setupEntry(n));
    return entries;
}

Shown ShownBy(int n) {
    using B = Shown::By;
    switch (groupOf(n)) {
        case G::kFxAllocation: return {B::Allocation, SendRow::Aux1, Buttons::Aux1Point, n - kAllocationBase};
        case G::kAux1SendLevel: return {B::Row, SendRow::Aux1, Buttons::Aux1Point, n - kAux1SendBase};
        case G::kAux2SendLevel: return {B::Row, SendRow::Aux2, Buttons::Aux1Point, n - kAux2SendBase};
        case G::kAux1SendOutput: return {B::Button, SendRow::Aux1, Buttons::Aux1Point, n - kAux1PointBase};
        case G::kAux2SendOutput: return {B::Button, SendRow::Aux1, Buttons::Aux2Point, n - kAux2PointBase};
        case G::kAux1OverrideOutput:
        case G::kAux2OverrideOutput:
            return {B::Button, SendRow::Aux1, Buttons::OverrideOutput, n - kOverrideOutputBase};
        case G::kChannelOutput: return {B::Button, SendRow::Aux1, Buttons::ChannelOutput, n - kChannelOutputBase};
        case G::kAux1Override:
        case G::kAux2Override: return {B::Face, SendRow::Aux1, Buttons::Aux1Point, n};
        default: return {};
    }
}

std::vector<Step> UpdateSteps() {
    using K = Step::Kind;
    std::vector<Step> steps;
    for (int i = 0; i < kChannels; ++i) steps.push_back({K::Value, kAllocationBase + i});
    for (int j = 0; j < kChannels; ++j) {
        for (const int base : {kAux1PointBase, kAux2PointBase, kAux1SendBase, kAux2SendBase, kChannelOutputBase}) {
            steps.push_back({K::Value, base + j});
        }
    }
    for (const int o : {kAux1Override, kAux2Override}) {
        steps.push_back({K::Value, o});
        steps.push_back({K::Visibility, *chainOf(o), New_SetupModule::SetupValue(0, o) != 0});
    }
    for (const int n : {fx::kAux1Chain, fx::kAux2Chain, 3171, 3173, 3174, 3175}) steps.push_back({K::Value, n});
    return steps;
}

std::vector<Step> StepsAfterEdit(int position) {
    const fx::RowAtPosition at = fx::rowAtPosition(position);
    if (at.row == nullptr) return {};
    const int n = at.row->number + at.channel - 1;
    if (!routedOnEdit(groupOf(n))) return {};
    std::vector<Step> steps{{Step::Kind::Value, n}};
    if (const std::optional<int> chain = chainOf(n)) {
        steps.push_back({Step::Kind::Visibility, *chain, New_SetupModule::SetupValue(0, n) >= 1});
    }
    return steps;
}

WindowModel::WindowModel(ProgramCommonPanels::CommonPanelModel& panel) : panel_(panel) {
    panel_.wheelAtLastMove = true;
    panel_.wheelOverNothing = false;
    panel_.setEntries(drawnEntries());
}

Over WindowModel::MouseMove(int x, int y) {
    if (kAux1Row.holds(x, y) || kAux2Row.holds(x, y) || kAllocationPanel.holds(x, y)) {
        panel_.msX = x;
        panel_.msY = y;
        return Over::RowOrPanel;
    }
    panel_.MouseMove(x, y);
    return panel_.FindControl(x, y) >= 0 ? Over::Drawn : Over::Nothing;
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
        choosers->FXSelect_ShowMe(chooserKind(row), index, 0, 0);
    }
}

// The answer comes later through the receive path, which shows the block (UpdateAFX). Off line no
// answer comes: the editor's own block is shown at once.
void WindowModel::Activate() {
    if (MIDI_Module::OnLine()) {
        (void)DumpReq_Module::ASK_SETUP_FX(kSetupInEdit);
    } else {
        SetupDisplay::Display_FX();
    }
}

}  // namespace SetupAux
