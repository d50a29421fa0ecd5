/*
 * Decides what the setup EQ and compressor window redraws, as lists of steps that runSteps carries
 * out on the window through Targets. A full refresh and a single edit share the Mode rule, which
 * ties the bar's Order and Bypass and the panels' left edge to the stored Mode. Activation and
 * closing go straight to the EQ's send.
 */
#include "editors/setup/effects/setup_eq_window_model.h"

#include "editing/setup/base/setup_eq_send.h"
#include "editors/setup/effects/setup_eq_panel_lists.h"
#include "model/setup/setup_effect_description.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace SetupEqWindowModel {

namespace {

namespace fx = setup_effects;
using SK = Step::Kind;

constexpr int kEqInOut = 2189;
constexpr int kFirstBand = 2191;
constexpr int kMode = fx::kBarMode;

// The compressor's own switches and its out gain, in the order the refresh draws them.
constexpr int kCompressorHead[] = {2231, 2233, 2235, 2239, 2237};
constexpr int kFirstCompressorBand = 2241;

Step value(Panel panel, int n) { return {SK::Value, panel, n, false}; }

// Covers only the visibility half of the Mode rule; callers add the Place step themselves, since
// the full refresh draws values in between.
void modeSteps(int mode, std::vector<Step>& steps) {
    const ModePlaces places = placesFor(mode);
    steps.push_back({SK::Visible, Panel::Bar, fx::kBarOrder, places.orderAndBypassShown});
    steps.push_back({SK::Visible, Panel::Bar, fx::kBarBypass, places.orderAndBypassShown});
}

}  // namespace

ModePlaces placesFor(int mode) {
    // Any value but 0 shows both controls, so modes 1 and 2 give the same places.
    const bool shown = mode != 0;
    return {shown, shown ? kShownPanelLeft : kHiddenPanelLeft};
}

std::vector<Step> UpdateSteps(int mode) {
    std::vector<Step> steps;
    for (const int n : SetupEffectPanels::kEqList) {
        // In/Out, 2189, is held back here and drawn after the panels are placed.
        if (n >= kFirstBand) steps.push_back(value(Panel::Eq, n));
    }
    steps.push_back(value(Panel::Window, kMode));
    steps.push_back(value(Panel::Bar, kMode));  // the bar lies over the window's copy and shows its own
    modeSteps(mode, steps);
    // These values must follow the visibility steps: the bar skips a hidden control, so with Mode
    // 0 both do nothing.
    steps.push_back(value(Panel::Bar, fx::kBarOrder));
    steps.push_back(value(Panel::Bar, fx::kBarBypass));
    // In a Place step, n holds the left edge in pixels, not a control number.
    steps.push_back({SK::Place, Panel::Window, placesFor(mode).panelLeft, false});
    steps.push_back(value(Panel::Eq, kEqInOut));
    for (const int n : kCompressorHead) steps.push_back(value(Panel::Compressor, n));
    for (const int n : SetupEffectPanels::kCompressorList) {
        // The head has already drawn 2231 to 2239, so starting at 2241 draws each compressor
        // control once.
        if (n >= kFirstCompressorBand) steps.push_back(value(Panel::Compressor, n));
    }
    return steps;
}

Panel panelOf(int n) {
    const fx::EffectParameter* row = fx::find(n);
    if (row == nullptr) return Panel::Window;
    switch (row->panel) {
        case fx::Panel::Eq: return Panel::Eq;
        case fx::Panel::Compressor: return Panel::Compressor;
        case fx::Panel::EqBar: return Panel::Bar;
        default: return Panel::Window;
    }
}

void runSteps(const std::vector<Step>& steps, Targets& targets) {
    for (const Step& s : steps) {
        switch (s.kind) {
            case SK::Value: targets.setValue(s.panel, s.n); break;
            case SK::Visible: targets.setVisible(s.n, s.visible); break;
            case SK::Place: targets.placePanels(s.n); break;
        }
    }
}

void UpdateSTPEQ(Targets& targets) { runSteps(UpdateSteps(New_SetupModule::SetupValue(0, kMode)), targets); }

void ControlEdited(int n, Targets& targets) {
    const Panel panel = panelOf(n);
    // Numbers without a row on one of the three panels end here, so other effect edits redraw
    // nothing.
    if (panel == Panel::Window) return;
    std::vector<Step> steps{value(panel, n)};
    if (n == kMode) {
        // Mode is read back from the setup, so it must be stored before it is announced. An edit
        // of 2284 gives four steps: its value, Order, Bypass and the placing.
        const int mode = New_SetupModule::SetupValue(0, kMode);
        modeSteps(mode, steps);
        steps.push_back({SK::Place, Panel::Window, placesFor(mode).panelLeft, false});
    }
    runSteps(steps, targets);
}

bool Activated() { return SetupEqSend::AskForBlock(); }

void Closed() { SetupEqSend::Flush(); }

}  // namespace SetupEqWindowModel
