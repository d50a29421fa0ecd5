// The setup page handler over its groups: an edit is stored in the setup values, sent as its
// parameter change and redrawn where it is shown; the clock, status, switch and riff rules send
// what the instrument takes; a value press toggles or opens the control's value menu.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editing/setup/base/setup_page_refresh.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/pages/setup_value_rules.h"
#include "editing/setup/setup_nrpn.h"
#include "editing/setup/setup_pages_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/setup_value_seed.h"

namespace setup_value_rules_test {

using New_SetupModule::controlAt;
using New_SetupModule::SetupValue;
using SetupPageRefresh::Panel;
using test_support::SentNrpn;

// Five zones, every window open, no page shown, the tempo sent last 0.
class SetupValueRulesTest : public setup_pages_fixture::SetupPagesTest {
protected:
    SetupValueRulesTest() : SetupPagesTest(5) {}
    void SetUp() override {
        SetupPagesTest::SetUp();
        SetupValueRules::Setup_mTempo() = 0;
    }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    static SentNrpn tempoNrpn(int value) { return setup_test::nrpn(5, 0, 5, 0, 24, value); }
    bool sentSysEx() const {
        for (const platform::ByteBuffer& m : sent.messages) {
            if (m.size() > 0 && m.u8(0) == 0xF0) return true;
        }
        return false;
    }
};

// Each group stores the value in its row (row 0 for the setup-wide ones, whatever zone is passed),
// sends its one parameter change and redraws the page or window that shows it.
TEST_F(SetupValueRulesTest, EachGroupStoresSendsAndRedrawsItsEdit) {
    editState().CUR_Zone = 1;
    const struct {
        int parameter, zone, value, row, object;
        Panel panel;
    } kCases[] = {
        {400, 1, 5, 1, 5, Panel::Controls},   {440, 1, 9, 1, 5, Panel::Sliders},
        {1034, 1, 1, 1, 5, Panel::Arp},       {262, 1, 2, 1, 5, Panel::Riff},
        {17, 1, 10, 1, 5, Panel::Zone},       {742, 1, 64, 1, 5, Panel::Switches},
        {802, 1, 64, 1, 5, Panel::PrgSwitches}, {1005, 5, 64, 0, 4, Panel::Common},
        {3300, 0, 100, 0, 6, Panel::AuxEffects}, {3000, 0, 1, 0, 6, Panel::Allocation},
    };
    for (const auto& c : kCases) {
        pages.redrawn.clear();
        editState().SetupHasChanged = 0;
        ASSERT_TRUE(edit(c.zone, c.parameter, c.value)) << c.parameter;
        EXPECT_EQ(SetupValue(c.row, c.parameter), c.value) << c.parameter;
        const std::vector<SentNrpn> out = takeNrpn();
        ASSERT_EQ(out.size(), 1U) << c.parameter;
        EXPECT_EQ(out[0].object, c.object) << c.parameter;
        EXPECT_EQ(out[0].value(), c.value) << c.parameter;
        ASSERT_FALSE(pages.redrawn.empty()) << c.parameter;
        EXPECT_EQ(pages.redrawn.front(), std::make_pair(c.panel, c.parameter));
        EXPECT_EQ(editState().SetupHasChanged, 1) << c.parameter;
    }
    EXPECT_TRUE(sentSysEx());  // after an allocation switch the effect block is asked for again
    // A zone the editor does not show is stored and sent, not redrawn.
    pages.redrawn.clear();
    EXPECT_TRUE(edit(3, 400, 7));
    EXPECT_EQ(SetupValue(3, 400), 7);
    EXPECT_EQ(takeNrpn().size(), 1U);
    EXPECT_TRUE(pages.redrawn.empty());
}

TEST_F(SetupValueRulesTest, TheClockSourceRestoresTheTempoLastSet) {
    const struct {
        std::optional<int> tempo;
        int sent;
    } kCases[] = {{std::nullopt, 120}, {25, 30}, {140, 140}};
    for (const auto& c : kCases) {
        SetupValueRules::Setup_mTempo() = 0;
        if (c.tempo) {
            ASSERT_TRUE(edit(0, 1025, *c.tempo));
            EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{tempoNrpn(*c.tempo)});
        }
        ASSERT_TRUE(edit(0, 1026, 0));
        EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{tempoNrpn(c.sent)});
        EXPECT_EQ(SetupValue(0, 1025), c.sent);
    }
    // External: the instrument gets tempo 0, the editor keeps its tempo.
    ASSERT_TRUE(edit(0, 1026, 1));
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{tempoNrpn(0)});
    EXPECT_EQ(SetupValue(0, 1025), 140);
    EXPECT_EQ(SetupValueRules::Setup_mTempo(), 140);
    EXPECT_EQ(SetupValue(0, 1026), 1);
}

TEST_F(SetupValueRulesTest, AStatusChangeIsSentAndTheZoneAskedForAgain) {
    ASSERT_TRUE(edit(4, 2, 6));
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{zoneNrpn(4, 2, 6)});
    EXPECT_TRUE(sentSysEx());
    EXPECT_EQ(setup().DAT_Z[4].u8(2), 6);
}

TEST_F(SetupValueRulesTest, AnOnControlSetsTheOffControlToo) {
    editState().CUR_Zone = 2;
    ASSERT_EQ(controlAt(740).NRPN_p, 0);
    ASSERT_TRUE(edit(2, 740, 64));
    EXPECT_EQ(SetupValue(2, 740), 64);
    EXPECT_EQ(SetupValue(2, 741), 64);
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(2, 740, 64), zoneNrpn(2, 741, 64)}));
    EXPECT_EQ(pages.redrawn, (std::vector<std::pair<Panel, int>>{{Panel::Switches, 740}, {Panel::Switches, 741}}));
}

// The riff tempo reaches the instrument in beats per minute (its sender divides hundredths by 100).
TEST_F(SetupValueRulesTest, TheRiffTempoIsSentInBeatsPerMinute) {
    ASSERT_TRUE(edit(1, 276, 1));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(1, 276, 120), zoneNrpn(1, 277, 0)}));
    EXPECT_EQ(SetupValue(1, 292), 120);
    EXPECT_EQ(SetupValue(1, 276), 1);
    test_support::setupSeed(1, 277) = 25;
    ASSERT_TRUE(edit(1, 292, 140));
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{zoneNrpn(1, 276, 140)});
    ASSERT_TRUE(edit(1, 276, -2));
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{zoneNrpn(1, 276, -2)});
}

TEST_F(SetupValueRulesTest, ARiffPositionIsSentWholeForItsOwnZoneAndMarksTheSetupChanged) {
    editState().CUR_Zone = 0;
    test_support::setupSeed(3, 281) = 0;  // zone 4's start and stop at the very beginning, as unset
    test_support::setupSeed(3, 285) = 0;
    test_support::setupSeed(3, 250) = 3;
    test_support::setupSeed(3, 252) = 100;
    editState().SetupHasChanged = 0;
    ASSERT_TRUE(edit(3, 251, 2));
    const int start = 100 + 960 * 1 + 3840 * 2;
    EXPECT_EQ(SetupValue(3, 281), start);
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(3, 281, start / 8192), zoneNrpn(3, 282, start % 8192)}));
    EXPECT_EQ(editState().SetupHasChanged, 1);
    // The stop goes to the zone edited, not the zone shown; unset fields count as their least value.
    ASSERT_TRUE(edit(3, 255, 959));
    EXPECT_EQ(takeNrpn(), (std::vector<SentNrpn>{zoneNrpn(3, 285, 0), zoneNrpn(3, 286, 959)}));
}

// A zone's new program sends its MIDI Bank and MIDI Program once each, ahead of the program (the
// number 44 goes out one lower).
TEST_F(SetupValueRulesTest, AProgramAssignSendsItsBankAndProgramOnce) {
    controlAt(93).PutValue(0, 1, 300);
    const std::vector<SentNrpn> out = takeNrpn();
    EXPECT_EQ(out, (std::vector<SentNrpn>{zoneNrpn(1, 11, 2), zoneNrpn(1, 12, 43), zoneNrpn(1, 93, 300)}));
}

// A zone's MIDI Program goes to the instrument one lower, and 0 as 255; the zone keeps the value
// shown, in its row and in its block.
TEST_F(SetupValueRulesTest, AMidiProgramIsSentOneLowerAndNoneAs255) {
    const struct {
        int value, sent;
    } kCases[] = {{0, 255}, {1, 0}, {127, 126}};
    for (const auto& c : kCases) {
        ASSERT_TRUE(edit(2, 12, c.value)) << c.value;
        EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{zoneNrpn(2, 12, c.sent)}) << c.value;
        EXPECT_EQ(SetupValue(2, 12), c.value);
        EXPECT_EQ(setup().DAT_Z[2].u8(13), c.value) << "the block's MIDI Program byte";
    }
}

TEST_F(SetupValueRulesTest, AValuePressTogglesOrOpensTheValueMenuAndSendsOnce) {
    test_support::ScriptedMenus menus;
    StSVirPRGCont& clock = controlAt(1026);
    New_SetupModule::STP_ShowMenu(clock, 0, 1026, 0, 0);
    EXPECT_EQ(SetupValue(0, 1026), 1);
    EXPECT_TRUE(menus.dialogs.menus.empty());
    New_SetupModule::STP_ShowMenu(clock, 0, 1026, 0, 0);
    EXPECT_EQ(SetupValue(0, 1026), 0);

    menus.dialogs.menuAnswers = {3, std::nullopt, 5};
    New_SetupModule::STP_ShowMenu(controlAt(1020), 0, 1020, 0, 0);
    EXPECT_EQ(SetupValue(0, 1020), 3);
    takeNrpn();
    New_SetupModule::STP_ShowMenu(controlAt(400), 2, 400, 0, 0);  // the destination menu, dismissed
    EXPECT_TRUE(takeNrpn().empty());
    New_SetupModule::STP_ShowMenu(controlAt(2), 2, 2, 0, 0);
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{zoneNrpn(2, 2, 5)});
    EXPECT_EQ(menus.dialogs.menus.size(), 3U);
    New_SetupModule::STP_ShowMenu(controlAt(93), 2, 93, 0, 0);  // chosen in the program chooser
    EXPECT_EQ(menus.dialogs.menus.size(), 3U);
}

}  // namespace setup_value_rules_test
