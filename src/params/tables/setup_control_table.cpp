/*
 * Owns the creation and lookup of the setup controls held in STPPAR. Initialize_STSSTP creates
 * them and runs the builders that fill them in; Initialize_STSSTP_IF then lays out the pages, once
 * per build. Lookups come in two kinds: some answer null, others throw.
 */
#include "params/tables/setup_control_table.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "params/effects/effect_model_tables.h"
#include "params/parameter_state.h"
#include "params/tables/setup_zone_table.h"

namespace New_SetupModule {

namespace {

bool inTable(int index) { return index >= 0 && index <= kLastSetupParameter; }

std::size_t slot(int index) {
    if (!inTable(index)) throw std::out_of_range("setup parameter " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

// The table builders of the start-up build, in the order they run.
void runTableBuilders() {
    New_FXModule::Initialize_STSFX();
    Initialize_STSSTPzone();
}

// The page layouts of the layout pass, in the order they run.
void runPageLayouts() { Initialize_STSSTP_IF_zone(); }

}  // namespace

StSVirPRGCont* setupControl(int index) {
    // A null result means either an index outside the table or a slot that has no control yet.
    if (!inTable(index)) return nullptr;
    return parameterState().STPPAR[static_cast<std::size_t>(index)].get();
}

const StSVirPRGCont* describedSetupControl(int index) {
    const StSVirPRGCont* control = setupControl(index);
    // A control that exists but whose group is still kNone counts as not described and gives null.
    return control && control->Group != SetupGroup::kNone ? control : nullptr;
}

StSVirPRGCont& controlAt(int index) {
    StSVirPRGCont* control = parameterState().STPPAR[slot(index)].get();
    if (!control) throw std::logic_error("setup parameter " + std::to_string(index) + " has no control");
    return *control;
}

StSVirPRGCont& storeNewControl(int index) {
    std::unique_ptr<StSVirPRGCont>& held = parameterState().STPPAR[slot(index)];
    // Destroys the control held before, so pointers and references to it become invalid.
    held = std::make_unique<StSVirPRGCont>();
    return *held;
}

void storeNewControls(int first, int last) {
    for (int index = first; index <= last; ++index) storeNewControl(index);
}

void Initialize_STSSTP() {
    storeNewControls(kFirstParameterControl, kLastParameterControl);
    storeNewControls(kFirstDrumPadControl, kLastDrumPadControl);
    // The new controls have no layout yet; clearing the flag lets the next Initialize_STSSTP_IF
    // run.
    parameterState().Initialize_STSSTP_IF_OK = false;
    runTableBuilders();
}

void Initialize_STSSTP_IF() {
    if (parameterState().Initialize_STSSTP_IF_OK) return;
    parameterState().Initialize_STSSTP_IF_OK = true;
    runPageLayouts();
}

void FinishMakeNRPNS() {}

}  // namespace New_SetupModule
