#include "editors/master/master_fx_window_model.h"

#include "editing/core/instrument_sends.h"
#include "model/program_common_description.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/master_parameter_table.h"

namespace MasterFx {

namespace {

namespace M = New_MasterModule;
using B = Shown::By;

// A send-point button sits 9 pixels into its knob's cell.
constexpr int kPointInCell = 9;

// The master groups of the parameters the window shows, and every edit of them redraws it.
constexpr ShownGroup kGroups[] = {
    {7, B::Allocation, SendRow::Aux1, Buttons::Aux1Point, 3000, true},
    {11, B::Row, SendRow::Aux1, Buttons::Aux1Point, 3300, true},
    {19, B::Row, SendRow::Aux2, Buttons::Aux1Point, 3400, true},
    {13, B::Button, SendRow::Aux1, Buttons::Aux1Point, 3100, true},
    {21, B::Button, SendRow::Aux1, Buttons::Aux2Point, 3200, true},
    {25, B::Button, SendRow::Aux1, Buttons::OverrideOutput, 3000, true},
    {29, B::Button, SendRow::Aux1, Buttons::OverrideOutput, 3000, true},
    {23, B::Face, SendRow::Aux1, Buttons::Aux1Point, 0, true},
    {27, B::Face, SendRow::Aux1, Buttons::Aux1Point, 0, true},
};
// Per channel the refresh shows the send points, then the send levels.
constexpr int kChannelBases[] = {3100, 3200, 3300, 3400};

int stored(int n) { return static_cast<int>(M::masterValue(n).value_or(0)); }

}  // namespace

int programChainParameter(SendRow row) {
    return row == SendRow::Aux1 ? program_common_parameters::kAux1Fx : program_common_parameters::kAux2Fx;
}

int programChain(SendRow row, int channel) {
    if (channel < 0 || channel >= kChannels) return 0;
    return parameterState().PRG_COM[static_cast<std::size_t>(channel)]
                                   [static_cast<std::size_t>(programChainParameter(row))];
}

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
               .channelOutputTop = 0},
    .control = M::masterControl,
    .value = stored,
    .entry = ProgramCommonPanels::masterEntry,
    .stripChain = programChain,
    .groups = kGroups,
    .channelBases = kChannelBases,
    .knobsTakeDescriptorRange = true,
    .rowEraser = 0x141618,  // the editor background
    .exitCaption = "Close",
};

Range rowRange(SendRow row) { return AuxWindow::rowRange(kDesign, row); }
Rect buttonPlace(Buttons family, int index) { return AuxWindow::buttonPlace(kDesign, family, index); }
Shown ShownBy(int n) { return AuxWindow::ShownBy(kDesign, n); }
std::vector<Step> UpdateSteps() { return AuxWindow::UpdateSteps(kDesign); }
std::vector<Step> StepsAfterEdit(int n) { return AuxWindow::StepsAfterEdit(kDesign, n); }

bool WindowModel::Activate() {
    InstrumentSends::SendFullAddressNext();
    if (!MIDI_Module::OnLine()) return false;
    return !DumpReq_Module::ASK_MASTER_FX().empty();
}

}  // namespace MasterFx
