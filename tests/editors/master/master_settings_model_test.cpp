// The logic of MIDI Settings and Master Settings without a window: an activation asks for the master
// MIDI section (the exact request) and makes the next parameter change carry its full address;
// closing MIDI Settings asks for the current channel, closing Master Settings sends nothing; TimerR
// asks again once, 500 ms after it was armed, and dies with its window; the full refreshes redraw
// their panels' controls in their own orders.

#include "editors/master/master_settings_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editors/master/master_panel_lists.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"

namespace master_settings_model_test {

using MasterSettings::Page;
using MasterSettings::PageModel;
using test_support::bytes;

platform::ByteBuffer masterMidiRequest() {
    return bytes({0xF0, 0x07, 0x18, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7});
}

class MasterSettingsModelTest : public ::testing::Test {
protected:
    MasterSettingsModelTest() { platform::setTimerFactory(&clock); }
    ~MasterSettingsModelTest() override { platform::setTimerFactory(nullptr); }

    platform::ManualClock clock;
    test_support::SentMidi sent;
};

TEST_F(MasterSettingsModelTest, ActivationAsksForTheMasterMidiSectionWithAFullAddressNext) {
    for (const Page page : {Page::Midi, Page::Table}) {
        sent.messages.clear();
        protocolState().NRPN_1 = 14;
        const PageModel model(page);
        model.Activated();
        model.Activated();
        EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{masterMidiRequest(), masterMidiRequest()}));
        EXPECT_EQ(protocolState().NRPN_1, 0);
    }
}

TEST_F(MasterSettingsModelTest, OnlyClosingMidiSettingsAsksForTheCurrentChannel) {
    PageModel midi(Page::Midi);
    midi.Closed();
    EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{bytes({0xF0, 0x07, 0x18, 0x00, 0x33, 0xF7})}));

    sent.messages.clear();
    PageModel table(Page::Table);
    table.Closed();
    EXPECT_TRUE(sent.messages.empty());
}

// Armed, TimerR fires once 500 ms later; armed again before that, the period starts over; a closed
// window's timer never fires. MIDI Settings has none.
TEST_F(MasterSettingsModelTest, TimerRAsksAgainOnce500MsAfterItWasArmed) {
    EXPECT_EQ(PageModel(Page::Midi).TimerR(), nullptr);
    PageModel table(Page::Table);
    ASSERT_NE(table.TimerR(), nullptr);
    EXPECT_EQ(table.TimerR()->mode(), platform::Timer::Mode::Off);
    clock.advance(1000);
    EXPECT_TRUE(sent.messages.empty()) << "off from creation";

    table.ArmTimerR();
    clock.advance(300);
    table.ArmTimerR();
    clock.advance(499);
    EXPECT_TRUE(sent.messages.empty());
    clock.advance(1);
    EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{masterMidiRequest()}));
    clock.advance(2000);
    EXPECT_EQ(sent.messages.size(), 1U) << "one shot";

    table.ArmTimerR();
    table.Closed();
    clock.advance(1000);
    EXPECT_EQ(sent.messages.size(), 1U);
}

TEST_F(MasterSettingsModelTest, FullRefreshesRedrawInTheirOwnOrder) {
    struct Case {
        Page page;
        std::vector<int> order;
    };
    for (const Case& c : {Case{Page::Midi, {42, 43, 47, 48, 49, 50, 51, 52, 53, 57, 58, 59, 60, 62, 45, 55}},
                          Case{Page::Table, {16, 40, 24, 26, 33, 34, 36, 30, 70, 4, 6, 8, 10, 12, 2, 29, 14, 18, 32, 21, 22, 20}}}) {
        std::vector<int> drawn;
        PageModel(c.page).Display([&drawn](int n) { drawn.push_back(n); });
        EXPECT_EQ(drawn, c.order);
    }
    // Each refresh covers exactly its panel's list.
    std::vector<int> midi(MasterPanels::kDisplayMTR.begin(), MasterPanels::kDisplayMTR.end());
    std::vector<int> listed(MasterPanels::kMidiList.begin(), MasterPanels::kMidiList.end());
    std::sort(midi.begin(), midi.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(midi, listed);
    std::vector<int> table(MasterPanels::kDisplayTAB.begin(), MasterPanels::kDisplayTAB.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, std::vector<int>(MasterPanels::kTableList.begin(), MasterPanels::kTableList.end()));
}

}  // namespace master_settings_model_test
