/*
 * Binds the shared aux window model to the setup in edit. kDesign hands that model the parameter
 * groups, the value and control lookups and the window's look; StepsAfterEdit turns an announced
 * effect position into redraw steps through it, and Activate either requests the effect block or
 * displays the local one.
 */
#include "editors/setup/effects/setup_aux_window_model.h"

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "editing/setup/base/setup_display.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_parameter_description.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace SetupAux {

namespace {

namespace G = setup_parameters::SetupGroup;
namespace fx = setup_effects;

// Fixes the zone to the edit buffer, because the design's value hook passes only a parameter
// number.
int stored(int n) { return New_SetupModule::SetupValue(ObjectKinds::kEditBuffer, n); }
int noChain(SendRow, int) { return 0; }

}  // namespace

// The setup groups of what the window shows.
constexpr Groups kGroups{.allocation = G::kFxAllocation,
                         .aux1Send = G::kAux1SendLevel,
                         .aux2Send = G::kAux2SendLevel,
                         .aux1Point = G::kAux1SendOutput,
                         .aux2Point = G::kAux2SendOutput,
                         .aux1OverrideOutput = G::kAux1OverrideOutput,
                         .aux2OverrideOutput = G::kAux2OverrideOutput,
                         .aux1Override = G::kAux1Override,
                         .aux2Override = G::kAux2Override,
                         .channelOutput = G::kChannelOutput};

// The header's extern declaration gives this const object external linkage, which namespace-scope
// constants otherwise lack.
const Design kDesign{.layout = kLayout, .control = New_SetupModule::setupControl, .value = stored,
                     .entry = ProgramCommonPanels::setupEntry, .stripChain = noChain, .groups = kGroups,
                     .knobsTakeDescriptorRange = false, .rowEraser = kWindowColour, .exitCaption = "OK"};

std::vector<Step> StepsAfterEdit(int position) {
    const fx::RowAtPosition at = fx::rowAtPosition(position);
    if (at.row == nullptr) return {};
    // Channels count from 1, so a row numbered 3000 with channel 3 gives parameter 3002.
    return AuxWindow::StepsAfterEdit(kDesign, at.row->number + at.channel - 1);
}

// The answer comes later through the receive path, which shows the block (UpdateAFX). Off line no
// answer comes: the editor's own block is shown at once.
bool WindowModel::Activate() {
    // An empty result from the request counts as not asked and answers false.
    if (InstrumentLink::OnLine()) return !SectionRequests::AskSetupEffects(ObjectKinds::kEditBuffer).empty();
    SetupDisplay::Display_FX();
    return false;
}

}  // namespace SetupAux
