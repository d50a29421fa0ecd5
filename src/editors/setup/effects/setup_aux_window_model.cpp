#include "editors/setup/effects/setup_aux_window_model.h"

#include "editing/core/instrument_sends.h"
#include "editing/setup/setup_display.h"
#include "model/setup_effect_description.h"
#include "model/setup_parameter_description.h"
#include "params/tables/setup_control_table.h"
#include "params/tables/setup_value_array.h"

namespace SetupAux {

namespace {

namespace G = setup_parameters::SetupGroup;
namespace fx = setup_effects;
using B = Shown::By;

constexpr int kSetupInEdit = 0;
// A send-point or channel output button sits 11 pixels into its knob's cell; the channel outputs
// stand in their framed "Out n" boxes along the top.
constexpr int kPointInCell = 11;
constexpr int kChannelOutputTop = 31;

// The setup groups of the parameters the window shows; STP_Update routes an edit of each here but
// the channel outputs'.
constexpr ShownGroup kGroups[] = {
    {G::kFxAllocation, B::Allocation, SendRow::Aux1, Buttons::Aux1Point, 3000, true},
    {G::kAux1SendLevel, B::Row, SendRow::Aux1, Buttons::Aux1Point, 3300, true},
    {G::kAux2SendLevel, B::Row, SendRow::Aux2, Buttons::Aux1Point, 3400, true},
    {G::kAux1SendOutput, B::Button, SendRow::Aux1, Buttons::Aux1Point, 3100, true},
    {G::kAux2SendOutput, B::Button, SendRow::Aux1, Buttons::Aux2Point, 3200, true},
    {G::kAux1OverrideOutput, B::Button, SendRow::Aux1, Buttons::OverrideOutput, 3000, true},
    {G::kAux2OverrideOutput, B::Button, SendRow::Aux1, Buttons::OverrideOutput, 3000, true},
    {G::kChannelOutput, B::Button, SendRow::Aux1, Buttons::ChannelOutput, 3700, false},
    {G::kAux1Override, B::Face, SendRow::Aux1, Buttons::Aux1Point, 0, true},
    {G::kAux2Override, B::Face, SendRow::Aux1, Buttons::Aux1Point, 0, true},
};
// Per channel the refresh shows the send points, the send levels, then the output.
constexpr int kChannelBases[] = {3100, 3200, 3300, 3400, 3700};

int stored(int n) { return New_SetupModule::SetupValue(kSetupInEdit, n); }
int noChain(SendRow, int) { return 0; }

}  // namespace

const Design kDesign{
    .layout = {.aux1Row = kAux1Row,
               .aux2Row = kAux2Row,
               .exit = kExit,
               .overrideOutput1 = kOverrideOutput1,
               .overrideOutput2 = kOverrideOutput2,
               .allocateLabel = kAllocateLabel,
               .aux1Label = kAux1Label,
               .aux2Label = kAux2Label,
               .allocationPanel = kAllocationPanel,
               .pointInCell = kPointInCell,
               .channelOutputTop = kChannelOutputTop},
    .control = New_SetupModule::setupControl,
    .value = stored,
    .entry = ProgramCommonPanels::setupEntry,
    .stripChain = noChain,
    .groups = kGroups,
    .channelBases = kChannelBases,
    .knobsTakeDescriptorRange = false,
    .rowEraser = kWindowColour,
    .exitCaption = "OK",
};

Rect buttonPlace(Buttons family, int index) { return AuxWindow::buttonPlace(kDesign, family, index); }
Shown ShownBy(int n) { return AuxWindow::ShownBy(kDesign, n); }
std::vector<Step> UpdateSteps() { return AuxWindow::UpdateSteps(kDesign); }

std::vector<Step> StepsAfterEdit(int position) {
    const fx::RowAtPosition at = fx::rowAtPosition(position);
    if (at.row == nullptr) return {};
    return AuxWindow::StepsAfterEdit(kDesign, at.row->number + at.channel - 1);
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
