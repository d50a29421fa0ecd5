/*
 * Turns stored setup values into ordered show and hide entries without touching a control; the
 * caller supplies the value reader and applies the result. AfterTempo also serves AfterChange, so
 * an edit and a refresh of the clock source follow one rule.
 */
#include "editors/setup/pages/setup_common_page_model.h"

#include <algorithm>

#include "model/setup/setup_parameter_description.h"

namespace SetupCommonPage {

namespace sp = setup_parameters;

namespace {

void showAll(std::vector<Shown>& out, const auto& controls, bool visible) {
    for (const int n : controls) out.push_back({n, visible});
}

bool lists(int control) { return std::find(kCommonList.begin(), kCommonList.end(), control) != kCommonList.end(); }

}  // namespace

std::vector<Shown> AfterChange(int control, int zone, ValueOf value) {
    std::vector<Shown> out;
    if (control == setup_parameters::kRibbonSectionCount) showAll(out, kSections23, value(zone, setup_parameters::kRibbonSectionCount) != 0);
    if (control == kArpGlobal) out.push_back({kArpSync, value(zone, kArpGlobal) == 0});
    if (control == kClockSource) out = AfterTempo(zone, value);
    return out;
}

// Yields seven entries: with a stored section count of 0 and "Arp Global" at 0, the six section
// controls are hidden and "Arp Sync" is shown.
std::vector<Shown> AfterRefresh(int zone, ValueOf value) {
    std::vector<Shown> out = AfterChange(setup_parameters::kRibbonSectionCount, zone, value);
    out.push_back({kArpSync, value(zone, kArpGlobal) == 0});
    return out;
}

std::vector<Shown> AfterTempo(int zone, ValueOf value) {
    const bool internal = value(zone, kClockSource) == 0;
    return {{kTempo, internal}, {kTempoFraction, internal}};
}

std::optional<int> ControlOfBaseEdit(int baseParameter) {
    // The tempo lookup must come first, since those base numbers do not follow the plain offset
    // used below.
    if (const sp::TempoEdit* tempo = sp::tempoEdit(baseParameter)) return tempo->control;
    const int control = sp::kFirstBaseNumber + baseParameter;
    if (!lists(control)) return std::nullopt;
    return control;
}

}  // namespace SetupCommonPage
