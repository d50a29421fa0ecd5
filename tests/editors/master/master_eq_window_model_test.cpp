// The master EQ and compressor window's logic without a screen: the full refresh's order, which
// panel shows a control, and what an activation sends.

#include "editors/master/master_eq_window_model.h"

#include <gtest/gtest.h>

#include "master_effects_fixture.h"

namespace master_eq_model_test {

using MasterEqWindowModel::Panel;
using MasterEqWindowModel::Step;

class MasterEqModel : public master_effects_fixture::MasterEffectsTest {};

// The EQ's bands then its In/Out, the window's own Order and Bypass, the compressor's head in its
// odd order (239 before 237), then its bands: 42 steps in one run.
TEST_F(MasterEqModel, TheRefreshRunsInItsOrder) {
    std::vector<Step> expected;
    for (int n = 191; n <= 217; n += 2) expected.push_back({Panel::Eq, n});
    expected.push_back({Panel::Eq, 189});
    expected.push_back({Panel::Window, 282});
    expected.push_back({Panel::Window, 283});
    for (int n : {231, 233, 235, 239, 237}) expected.push_back({Panel::Compressor, n});
    for (int n = 241; n <= 279; n += 2) expected.push_back({Panel::Compressor, n});
    EXPECT_EQ(MasterEqWindowModel::UpdateSteps(), expected);
    EXPECT_EQ(expected.size(), 42U);
}

TEST_F(MasterEqModel, AControlIsRedrawnByThePanelOfItsGroup) {
    struct Case {
        int n;
        Panel panel;
    };
    const Case cases[] = {{189, Panel::Eq},     {217, Panel::Eq},         {231, Panel::Compressor},
                          {279, Panel::Compressor}, {282, Panel::Bar},    {283, Panel::Bar},
                          {42, Panel::Window},  {3300, Panel::Window},    {219, Panel::Window}};
    for (const Case& c : cases) EXPECT_EQ(MasterEqWindowModel::panelOf(c.n), c.panel) << c.n;
}

// Every activation sends the next parameter change with its full address (another window may have
// addressed the instrument) and asks for the master effects section; off line only the address is
// reset.
TEST_F(MasterEqModel, AnActivationResetsTheAddressAndAsksForTheEffectsSection) {
    transport().NRPN_1 = 15;
    EXPECT_TRUE(MasterEqWindowModel::Activated());
    EXPECT_EQ(transport().NRPN_1, 0);
    ASSERT_EQ(sent.messages.size(), 1U);
    EXPECT_EQ(sent.messages[0], master_effects_fixture::effectsRequest());

    sent.messages.clear();
    editState().offline = false;
    transport().NRPN_1 = 15;
    EXPECT_FALSE(MasterEqWindowModel::Activated());
    EXPECT_EQ(transport().NRPN_1, 0);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace master_eq_model_test
