// The setup EQ and compressor window's logic: the full refresh's order, the Mode rule, and which
// panel redraws an edited control.
#include "editors/setup/effects/setup_eq_window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "params/tables/value_tables/tables_state.h"
#include "support/setup_value_seed.h"

namespace setup_eq_window_model_test {

using namespace SetupEqWindowModel;
using SK = Step::Kind;

// Checks the window's logic as ordered lists of steps, with no widget made. UpdateSteps returns
// the whole refresh as data, while ControlEdited acts on a Targets object, so RecordingTargets
// turns its calls back into Step values that compare by equality. Where a call carries no panel or
// flag the recorder puts in a fixed one, and expected steps must repeat it. The mode is an
// argument to UpdateSteps, but ControlEdited takes it from setup value 2284, which has to be
// seeded first.
class RecordingTargets : public Targets {
public:
    void setValue(Panel panel, int n) override { steps.push_back({SK::Value, panel, n, false}); }
    void setVisible(int n, bool visible) override { steps.push_back({SK::Visible, Panel::Bar, n, visible}); }
    void placePanels(int left) override { steps.push_back({SK::Place, Panel::Window, left, false}); }
    std::vector<Step> steps;
};

// An absent step gives steps.size(), so a result below size() shows that the step is in the list.
std::size_t indexOf(const std::vector<Step>& steps, const Step& s) {
    return static_cast<std::size_t>(std::find(steps.begin(), steps.end(), s) - steps.begin());
}

TEST(SetupEqWindowModel, TheModeDecidesWhereThePanelsStandAndWhatTheBarShows) {
    EXPECT_EQ(placesFor(0), (ModePlaces{false, -906}));
    EXPECT_EQ(placesFor(1), (ModePlaces{true, 6}));
    for (const int mode : {0, 1}) {
        const std::vector<Step> steps = UpdateSteps(mode);
        const bool shown = mode != 0;
        // The sum is 47. An exact count catches a repeated or extra step, which indexOf cannot
        // show because it stops at the first match.
        EXPECT_EQ(steps.size(), 15U + 25U + 2U + 4U + 1U) << "every control once, Mode on the window too, two visibilities";
        EXPECT_EQ(indexOf(steps, {SK::Value, Panel::Bar, 2284, false}), 15U) << "the bar's Mode after the window's";
        // Visibility has to be settled before the value is drawn, as the value step relies on the
        // control's new state.
        EXPECT_LT(indexOf(steps, {SK::Visible, Panel::Bar, 2282, shown}), indexOf(steps, {SK::Value, Panel::Bar, 2282, false}));
        EXPECT_LT(indexOf(steps, {SK::Visible, Panel::Bar, 2283, shown}), steps.size());
        EXPECT_LT(indexOf(steps, {SK::Place, Panel::Window, shown ? 6 : -906, false}), steps.size());
    }
}

TEST(SetupEqWindowModel, TheRefreshRunsInItsOrder) {
    const std::vector<Step> steps = UpdateSteps(1);
    EXPECT_EQ(steps.front(), (Step{SK::Value, Panel::Eq, 2191, false}));
    EXPECT_EQ(steps[13], (Step{SK::Value, Panel::Eq, 2217, false}));
    EXPECT_EQ(steps[14], (Step{SK::Value, Panel::Window, 2284, false}));
    // The EQ's In/Out after the placing, the compressor's out gain after its character switch.
    EXPECT_GT(indexOf(steps, {SK::Value, Panel::Eq, 2189, false}), indexOf(steps, {SK::Place, Panel::Window, 6, false}));
    const std::size_t character = indexOf(steps, {SK::Value, Panel::Compressor, 2239, false});
    // This also fails if 2239 is missing: character would then be the list's size, and no index
    // reaches size plus one.
    EXPECT_EQ(indexOf(steps, {SK::Value, Panel::Compressor, 2237, false}), character + 1);
    EXPECT_EQ(steps.back(), (Step{SK::Value, Panel::Compressor, 2279, false}));
}

TEST(SetupEqWindowModel, AnEditIsRedrawnByItsPanelAndModeMovesThePanels) {
    struct Case {
        int n;
        int mode;
        std::vector<Step> expected;
    };
    const std::vector<Case> cases = {
        {2193, 1, {{SK::Value, Panel::Eq, 2193, false}}},
        {2261, 1, {{SK::Value, Panel::Compressor, 2261, false}}},
        {2282, 1, {{SK::Value, Panel::Bar, 2282, false}}},
        {2284, 1, {{SK::Value, Panel::Bar, 2284, false}, {SK::Visible, Panel::Bar, 2282, true},
                   {SK::Visible, Panel::Bar, 2283, true}, {SK::Place, Panel::Window, 6, false}}},
        {2284, 0, {{SK::Value, Panel::Bar, 2284, false}, {SK::Visible, Panel::Bar, 2282, false},
                   {SK::Visible, Panel::Bar, 2283, false}, {SK::Place, Panel::Window, -906, false}}},
        {3004, 1, {}},  // an allocation cell is another window's
        {-1, 1, {}},
    };
    for (const Case& c : cases) {
        // Seeding the table directly sets the mode without an edit, so the recorder holds nothing
        // but the steps of the call below.
        test_support::setupSeed(0, 2284) = c.mode;
        RecordingTargets targets;
        ControlEdited(c.n, targets);
        EXPECT_EQ(targets.steps, c.expected) << c.n << " at mode " << c.mode;
    }
}

}  // namespace setup_eq_window_model_test
