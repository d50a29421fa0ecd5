/*
 * Supplies the master's data to the shared aux effects window: how values and program chains are
 * read, which groups the fields belong to, and what activation requests. kDesign ties the readers,
 * layout and groups together for MasterFxWindow to hand to its base class.
 */
#include "editors/master/master_fx_window_model.h"

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "model/parameters/program_common_description.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"

namespace MasterFx {

namespace {

namespace M = New_MasterModule;

// A control without a value reads as 0.
int stored(int n) { return static_cast<int>(M::masterValue(n).value_or(0)); }

}  // namespace

int programChainParameter(SendRow row) {
    return row == SendRow::Aux1 ? program_common_parameters::kAux1Fx : program_common_parameters::kAux2Fx;
}

int programChain(SendRow row, int channel) {
    // The channel indexes an array below, so -1 or kChannels itself gives 0 and reads nothing.
    if (channel < 0 || channel >= kChannels) return 0;
    return parameterState().PRG_COM[static_cast<std::size_t>(channel)]
                                   [static_cast<std::size_t>(programChainParameter(row))];
}

// The master groups of what the window shows.
constexpr Groups kGroups{.allocation = 7, .aux1Send = 11, .aux2Send = 19, .aux1Point = 13, .aux2Point = 21,
                         .aux1OverrideOutput = 25, .aux2OverrideOutput = 29, .aux1Override = 23, .aux2Override = 27,
                         .channelOutput = kNoGroup};

// The readers are passed as functions, so each call fetches the value of that moment.
const Design kDesign{.layout = kLayout, .control = M::masterControl, .value = stored,
                     .entry = ProgramCommonPanels::masterEntry, .stripChain = programChain, .groups = kGroups,
                     .knobsTakeDescriptorRange = true, .rowEraser = 0x141618, .exitCaption = "Close"};

bool WindowModel::Activate() {
    InstrumentSends::SendFullAddressNext();
    if (!InstrumentLink::OnLine()) return false;
    // An empty reply from the asking means that no request went out, and the window then starts no
    // wait.
    return !SectionRequests::AskMasterEffects().empty();
}

}  // namespace MasterFx
