// The switch rows of a zone and their places on the switches and program-switch pages.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "params/labels/setup_labels.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_switch_table.h"

namespace {

using namespace New_SetupModule;
using setup_table_test::SetupTableTest;

// Checks the switch rows, which come in blocks of ten indexes from 700, and the two page layouts
// that place some of them. The constructor describes the rows; a layout test then calls its own
// page initializer, so rows which that page leaves out still have width 0.
class SetupSwitchTable : public SetupTableTest {
protected:
    SetupSwitchTable() { Initialize_STSSTP(); }
};

TEST_F(SetupSwitchTable, EverySwitchHasEightAddressedRows) {
    for (int index = 700; index <= 889; ++index) {
        const StSVirPRGCont* c = describedSetupControl(index);
        // The index carries the address: 744 gives switch 4, row 4, and 877 gives switch 17, row
        // 7.
        const int n = (index - 700) / 10;
        const int r = index % 10;
        // Rows 8 and 9 of a block must be free, so the skip below can pass over nothing else.
        ASSERT_EQ(c != nullptr, r <= 7) << index;
        if (!c) continue;
        // Row 7 breaks the pattern: its parameter number is 14, not 7.
        EXPECT_EQ(std::make_tuple(c->NRPN_s, c->NRPN_i, c->NRPN_p), std::make_tuple(3, n, r == 7 ? 14 : r)) << index;
    }
    struct Case {
        int index;
        std::string caption;
        int min, max, param;
    };
    const Case cases[] = {
        {700, "On Control", -1, 178, 18}, {701, "OFF Control", -1, 178, 18}, {702, "ON Value", -1, 127, 37},
        {744, "Entry State", -1, 1, 26}, {756, "Type", 0, 1, 25},           {887, "Dest. Type", 0, 1, 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(at(c.index).caption, c.caption);
        EXPECT_EQ(at(c.index).Min, c.min);
        EXPECT_EQ(at(c.index).Max, c.max);
        EXPECT_EQ(at(c.index).Param, c.param);
    }
}

TEST_F(SetupSwitchTable, GroupsFollowThePageThatShowsTheSwitch) {
    // The group goes by switch, not by row: 730 and 737 are both in 1, while 727, just before
    // them, is in 41.
    const std::pair<int, int> cases[] = {{730, 1},  {737, 1},  {700, 41}, {740, 41}, {777, 41},
                                         {780, 39}, {857, 39}, {887, 39}, {727, 41}};
    for (const auto& [index, group] : cases) EXPECT_EQ(at(index).Group, group) << index;
}

TEST_F(SetupSwitchTable, ControlRowsTakeEveryDestinationTheMenuOffers) {
    for (const int index : {700, 701, 731, 851}) EXPECT_TRUE(admits(index, 178)) << index;
    EXPECT_TRUE(admits(744, -1));
    EXPECT_EQ(Setup_Module::Let_Setup_Label(at(744).Param, -1), "NONE");
    EXPECT_FALSE(admits(746, -1));
    EXPECT_FALSE(admits(747, 2));
}

TEST_F(SetupSwitchTable, SwitchesPagePlacesSwitches4To7) {
    Initialize_STSSTP_IF_switchesSW();
    EXPECT_EQ(boundsOf(746), (Bounds{133, 22, 130, 24}));
    EXPECT_EQ(boundsOf(741), (Bounds{283, 46, 205, 24}));
    EXPECT_EQ(boundsOf(775), (Bounds{622, 268, 132, 24}));
    EXPECT_EQ(boundsOf(747), (Bounds{63, 46, 200, 20}));
    EXPECT_EQ(boundsOf(757), (Bounds{63, 120, 200, 24}));
    // The first entry spells out std::pair because the list's type is deduced from it; bare braces
    // alone give none.
    for (const auto& [index, visible] : {std::pair{747, true}, {757, false}, {767, false}, {777, true}}) {
        EXPECT_EQ(at(index).Visible, visible) << index;
    }
    EXPECT_EQ(at(747).CntType, 0);  // bounds only
    EXPECT_EQ(at(747).ValueLabWidth, 0);
    EXPECT_EQ(at(732).width, 0);
}

TEST_F(SetupSwitchTable, ProgramSwitchBanksShareTheirPlaces) {
    Initialize_STSSTP_IF_programSW_ZR5();
    // The second bank lies 40 indexes above the first, so 820 falls on 780 and 856 on 816.
    EXPECT_EQ(boundsOf(820), boundsOf(780));
    EXPECT_EQ(boundsOf(856), boundsOf(816));
    // Fixed numbers are needed beside the comparisons, since two unplaced controls would also have
    // equal bounds.
    EXPECT_EQ(boundsOf(780), (Bounds{283, 42, 205, 20}));
    EXPECT_EQ(boundsOf(813), (Bounds{498, 288, 112, 20}));
    EXPECT_EQ(boundsOf(817), (Bounds{63, 288, 200, 20}));
    EXPECT_EQ(at(827).width, 0);  // row 7 of the second bank is not placed
    EXPECT_EQ(at(827).ImageQ, nullptr);
    EXPECT_EQ(at(862).width, 0);
}

}  // namespace
