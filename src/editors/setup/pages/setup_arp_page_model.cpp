/*
 * Sorts an edited arpeggiator parameter into the page's follow-up work; the two numbers afterEdit
 * answers with Visibility are those for which ruleTargets names controls, so a new rule needs both
 * functions.
 */
#include "editors/setup/pages/setup_arp_page_model.h"

#include "params/tables/value_tables/setup_controls/setup_arpeggiator_table.h"

namespace SetupArpPage {

namespace ac = New_SetupModule::ArpControl;

AfterEdit afterEdit(int n) {
    if (n == kKeyLow || n == kKeyHigh) return AfterEdit::KeyRange;
    if (n == ac::kShiftPattern || n == ac::kVelocity) return AfterEdit::Visibility;
    return AfterEdit::Redraw;
}

std::vector<int> ruleTargets(int n) {
    if (n == ac::kShiftPattern) return {ac::kShiftAmount, ac::kPlayOrder};
    if (n == ac::kVelocity) return {ac::kFixedVelocity, ac::kVelocityPattern};
    return {};
}

}  // namespace SetupArpPage
