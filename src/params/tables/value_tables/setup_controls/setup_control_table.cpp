/*
 * Owns the setup controls, one slot per parameter number, and builds them either at once or on the
 * first read. The accessors call buildIfAsked before touching a slot, so a pending request is met
 * before a caller sees the table. A build fills the slots and then runs the table builders.
 * Layouts follow a build: the layout pass runs them all once, while Show_Setup_Page runs one
 * page's layout on every call.
 */
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "params/effects/effect_model_tables.h"
#include "params/tables/value_tables/setup_controls/setup_arpeggiator_table.h"
#include "params/tables/value_tables/setup_controls/setup_common_table.h"
#include "params/tables/value_tables/setup_controls/setup_controller_table.h"
#include "params/tables/value_tables/setup_controls/setup_effect_table.h"
#include "params/tables/value_tables/setup_controls/setup_eq_table.h"
#include "params/tables/value_tables/setup_controls/setup_riff_table.h"
#include "params/tables/value_tables/setup_controls/setup_switch_table.h"
#include "params/tables/value_tables/setup_controls/setup_zone_table.h"
#include "params/tables/value_tables/setup_controls/setup_controls_state.h"

namespace New_SetupModule {

namespace {

bool inTable(int index) { return index >= 0 && index <= kLastSetupParameter; }

// The test comes before the cast, which would turn -1 into a huge index. 4160 passes and 4161
// throws.
std::size_t slot(int index) {
    if (!inTable(index)) throw std::out_of_range("setup parameter " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

// The table builders of the setup controls, in the order they run.
void runTableBuilders() {
    Initialize_STSST_common();
    Initialize_STSST_effect();
    Initialize_STSST_meq();
    Initialize_STSSTPzone();
    Initialize_STSSTPcontrols();
    Initialize_STSSTPswitches();
    Initialize_STSSTPriff();
    Initialize_STSSTParp();
}

// The page layouts of the layout pass, in the order they run. The sliders layout follows the knobs
// layout, so the controls the two pages share end with their sliders-page places.
void runPageLayouts() {
    Initialize_STSSTP_IF_arp();
    Initialize_STSSTP_IF_controls();
    Initialize_STSSTP_IF_knobs();
    Initialize_STSSTP_IF_programSW_ZR5();
    Initialize_STSSTP_IF_riff();
    Initialize_STSSTP_IF_sliders();
    Initialize_STSSTP_IF_switchesSW();
    Initialize_STSSTP_IF_zone();
}

// The setup controls anew: the controls of 0..1060 and of the drum pads, described by the table
// builders. Their calls of controlAt and storeNewControl find the request already cleared.
void buildSetupControls() {
    // Must come first: storeNewControl calls buildIfAsked, and with the request still set that
    // would start this build again without end.
    setupControlsState().STSSTP_onFirstRead = false;
    storeNewControls(kFirstParameterControl, kLastParameterControl);
    storeNewControls(kFirstDrumPadControl, kLastDrumPadControl);
    setupControlsState().Initialize_STSSTP_IF_OK = false;
    runTableBuilders();
}

void buildIfAsked() {
    if (setupControlsState().STSSTP_onFirstRead) buildSetupControls();
}

using PageLayout = void (*)();
// By SetupPage.
constexpr PageLayout kPageLayouts[] = {
    &Initialize_STSSTP_IF_zone,     &Initialize_STSSTP_IF_controls,      &Initialize_STSSTP_IF_sliders,
    &Initialize_STSSTP_IF_knobs,    &Initialize_STSSTP_IF_switchesSW,    &Initialize_STSSTP_IF_programSW_ZR5,
    &Initialize_STSSTP_IF_arp,      &Initialize_STSSTP_IF_riff,
};

}  // namespace

// Answers a pointer to a control the slot still owns. It dangles once storeNewControl or a build
// replaces that control, so look it up again instead of keeping it.
StSVirPRGCont* setupControl(int index) {
    buildIfAsked();
    if (!inTable(index)) return nullptr;
    return setupControlsState().STPPAR[static_cast<std::size_t>(index)].get();
}

const StSVirPRGCont* describedSetupControl(int index) {
    const StSVirPRGCont* control = setupControl(index);
    return control && control->Group != SetupGroup::kNone ? control : nullptr;
}

StSVirPRGCont& controlAt(int index) {
    buildIfAsked();
    StSVirPRGCont* control = setupControlsState().STPPAR[slot(index)].get();
    if (!control) throw std::logic_error("setup parameter " + std::to_string(index) + " has no control");
    return *control;
}

StSVirPRGCont& storeNewControl(int index) {
    buildIfAsked();
    // The slot is filled after the pending build, which would otherwise replace the control stored
    // here.
    std::unique_ptr<StSVirPRGCont>& held = setupControlsState().STPPAR[slot(index)];
    held = std::make_unique<StSVirPRGCont>();
    return *held;
}

void storeNewControls(int first, int last) {
    for (int index = first; index <= last; ++index) storeNewControl(index);
}

void Initialize_STSSTP() {
    New_FXModule::Initialize_STSFX();
    buildSetupControls();
}

void Initialize_STSSTP_OnFirstRead() {
    New_FXModule::Initialize_STSFX();
    // Two requests before the first read lead to one build, and controls from an earlier build
    // stay in their slots until then.
    setupControlsState().STSSTP_onFirstRead = true;
    setupControlsState().Initialize_STSSTP_IF_OK = false;
}

void Initialize_STSSTP_IF() {
    // Building first matters: a build clears the layout flag, so one started from inside the
    // layouts would undo the flag set below and let the pass run again.
    buildIfAsked();
    if (setupControlsState().Initialize_STSSTP_IF_OK) return;
    setupControlsState().Initialize_STSSTP_IF_OK = true;
    runPageLayouts();
}

// The page number indexes kPageLayouts unchecked, so that table must keep the order of SetupPage:
// Sliders is 2 and finds the third entry. The layout flag is neither tested nor set here.
void Show_Setup_Page(SetupPage page) { kPageLayouts[static_cast<std::size_t>(page)](); }

void FinishMakeNRPNS() {}

}  // namespace New_SetupModule
