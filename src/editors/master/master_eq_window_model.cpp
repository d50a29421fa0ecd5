/*
 * Chooses the panel that redraws a master control, fixes the order of a full refresh and starts
 * the request made on activation. The window passes itself as Targets, and each choice comes back
 * to it through setValue.
 */
#include "editors/master/master_eq_window_model.h"

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "params/tables/value_tables/master/master_parameter_table.h"

namespace MasterEqWindowModel {

namespace {

namespace M = New_MasterModule;

constexpr int kEqInOut = 189;
constexpr int kFirstEqBand = 191;
constexpr int kLastEqBand = 217;
constexpr int kOrder = 282;
constexpr int kBypass = 283;
constexpr int kCompressorHead[] = {231, 233, 235, 239, 237};
constexpr int kFirstCompressorBand = 241;
constexpr int kLastCompressorBand = 279;

}  // namespace

std::vector<Step> UpdateSteps() {
    std::vector<Step> steps;
    // Steps of 2 keep to the odd numbers: 191, 193 and so on up to 217 itself, 14 steps.
    for (int n = kFirstEqBand; n <= kLastEqBand; n += 2) steps.push_back({Panel::Eq, n});
    steps.push_back({Panel::Eq, kEqInOut});
    steps.push_back({Panel::Window, kOrder});
    steps.push_back({Panel::Window, kBypass});
    for (const int n : kCompressorHead) steps.push_back({Panel::Compressor, n});
    for (int n = kFirstCompressorBand; n <= kLastCompressorBand; n += 2) steps.push_back({Panel::Compressor, n});
    return steps;
}

void UpdateMe(Targets& targets) {
    for (const Step& s : UpdateSteps()) targets.setValue(s.panel, s.n);
}

Panel panelOf(int n) {
    const StSVirPRGCont* d = M::masterControl(n);
    if (d == nullptr) return Panel::Window;
    switch (d->Group) {
        case M::kEqGroup: return Panel::Eq;
        case M::kCompressorGroup: return Panel::Compressor;
        case M::kBarGroup: return Panel::Bar;
        default: return Panel::Window;
    }
}

void ControlEdited(int n, Targets& targets) {
    const Panel panel = panelOf(n);
    // A control of the bar group goes to the bar itself here, unlike in the full refresh, which
    // draws 282 and 283 through the window.
    if (panel != Panel::Window) targets.setValue(panel, n);
}

bool Activated() {
    // Set before the on-line check, so it holds even when no request can be sent.
    InstrumentSends::SendFullAddressNext();
    if (!InstrumentLink::OnLine()) return false;
    return !SectionRequests::AskMasterEffects().empty();
}

}  // namespace MasterEqWindowModel
