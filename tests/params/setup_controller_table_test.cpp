// The controller rows of a zone (bend ranges and 25 controller blocks) and their places on the
// controls, sliders and knobs pages, including the 54 controls that the sliders and knobs pages
// share.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "params/labels/setup_labels.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_controller_table.h"

namespace {

using namespace New_SetupModule;
using setup_table_test::SetupTableTest;

// Every test starts after the start-up build, which gives the controller rows their ranges and
// addresses but no places. The layout tests below build on the same state and then call the page
// layout they check.
class SetupControllerTable : public SetupTableTest {
protected:
    SetupControllerTable() { Initialize_STSSTP(); }
};

// Packs the three address parts in the order s, i, p, so that one comparison covers the whole
// address and a failure prints all of it.
std::tuple<int, int, int> addressOf(const StSVirPRGCont& c) { return {c.NRPN_s, c.NRPN_i, c.NRPN_p}; }

// Controller n owns the ten slots from 400 + 10n, and its rows r = 0 to 6 use the first seven. 25
// blocks of 7 rows give the 175 counted below; index 532 is row 2 of block 13.
TEST_F(SetupControllerTable, DescribesTheBendRowsAndRows0To6OfEveryBlock) {
    int controllerRows = 0;
    int sliderGroup = 0;
    for (int index = 400; index <= 649; ++index) {
        const StSVirPRGCont* c = describedSetupControl(index);
        EXPECT_EQ(c != nullptr, index % 10 <= 6 && index <= 646) << index;
        if (!c) continue;
        ++controllerRows;
        if (c->Group == SetupGroup::kSliders) ++sliderGroup;
        // The third part is compared with itself, so this line checks the first two: 2 and the
        // block number. The third part does not simply follow the row number and is checked by
        // example in the next test.
        EXPECT_EQ(addressOf(*c), std::make_tuple(2, (index - 400) / 10, c->NRPN_p)) << index;
    }
    EXPECT_EQ(controllerRows, 175);
    // Nine slider controllers give six rows each, all but row 1, so 9 x 6 = 54.
    EXPECT_EQ(sliderGroup, 54);
    for (const int bend : {5, 6, 7, 8, 9, 95, 96}) EXPECT_EQ(at(bend).Group, SetupGroup::kControls) << bend;
}

TEST_F(SetupControllerTable, RowsCarryTheirRangeAddressAndGroup) {
    struct Case {
        int index;
        std::string caption;
        int min, max, param, group;
        std::tuple<int, int, int> address;
    };
    // Block 4 shows the split inside one controller: 440 and 446 have group 37, while 441 between
    // them keeps group 7. It also shows that the last address part is not the row number, as row 1
    // has 11 and row 6 has 7.
    const Case cases[] = {
        {5, "Bend Range Up ST", -1, 127, 17, 7, {0, 0, 3}},
        {7, "Aux Bend Range Up", 0, 127, 17, 7, {0, 0, 5}},
        {96, "Bend Range Dn CT", -1, 100, 36, 7, {0, 0, 35}},
        {400, "Destination", -1, 178, 18, 7, {2, 0, 0}},
        {440, "Destination", -1, 178, 18, 37, {2, 4, 0}},
        {441, "Destin. Type", 0, 1, 67, 7, {2, 4, 11}},
        {446, "Curve", 1, 3, 14, 37, {2, 4, 7}},
        {532, "Scale", -300, 300, 19, 7, {2, 13, 1}},
        {586, "Curve", 1, 3, 14, 37, {2, 18, 7}},
        {594, "Entry", -1, 127, 37, 7, {2, 19, 5}},
        {641, "Destin. Type", 0, 1, 67, 7, {2, 24, 11}},
        {646, "Curve", 1, 3, 14, 7, {2, 24, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const StSVirPRGCont& control = at(c.index);
        EXPECT_EQ(control.caption, c.caption);
        EXPECT_EQ(control.Min, c.min);
        EXPECT_EQ(control.Max, c.max);
        EXPECT_EQ(control.Param, c.param);
        EXPECT_EQ(control.Group, c.group);
        EXPECT_EQ(addressOf(control), c.address);
        EXPECT_EQ(control.DomainType, kSetupDomain);
    }
}

// The destination menu offers "Shift Key Num+Vel" (178); a destination row must take it.
TEST_F(SetupControllerTable, DestinationRowsTakeEveryDestinationTheMenuOffers) {
    // These are row 0 of blocks 0, 4 and 24: the first block, one in the sliders group and the
    // last one. Both ends of the range, -1 and 178, must be accepted and 179 refused.
    for (const int index : {400, 440, 640}) {
        EXPECT_TRUE(admits(index, 178)) << index;
        EXPECT_TRUE(admits(index, -1)) << index;
        EXPECT_FALSE(admits(index, 179)) << index;
    }
    EXPECT_EQ(Setup_Module::Let_Setup_Label(18, 178), "Shift Key Num+Vel");
}

TEST_F(SetupControllerTable, SpecialValuesShowTheirWords) {
    struct Case {
        int index, value;
        std::string text;
    };
    const Case cases[] = {{5, -1, "PROG"}, {6, -1, "PROG"}, {404, -1, "NONE"}, {405, -1, "NONE"},
                          {400, -1, "OFF"}, {406, 2, "Compress"}, {402, 50, "50%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Setup_Module::Let_Setup_Label(at(c.index).Param, c.value), c.text) << c.index;
    }
    // Row 7 uses the same label code 17 as row 5, and that code has a word for -1. The narrower
    // range of row 7 is what keeps "PROG" out of it.
    EXPECT_FALSE(admits(7, -1));  // the Aux Bend rows start at 0
    EXPECT_FALSE(admits(406, 0));
}

// A separate name for the tests that run a layout. A row that no layout has placed still has width
// 0, which the tests use as the sign of an unplaced control.
class SetupControllerLayouts : public SetupControllerTable {};

TEST_F(SetupControllerLayouts, ControlsPagePlacesBendColumnAndControllerGrid) {
    Initialize_STSSTP_IF_controls();
    struct Case {
        int index;
        Bounds bounds;
        int cntType;
        bool hasCaption;
    };
    // Rows 0 and 1 of a block stand on one line: 401 at left 22 carries the caption, and 400 at
    // left 322 shows its value without one.
    const Case cases[] = {
        {5, {19, 32, 170, 22}, 5, true},    {96, {19, 101, 170, 22}, 5, true},  {9, {19, 184, 170, 22}, 5, true},
        {401, {22, 32, 180, 22}, 0, true},  {400, {322, 32, 130, 22}, 0, false}, {436, {562, 244, 100, 22}, 0, false},
        {431, {22, 244, 180, 22}, 0, true}, {485, {718, 138, 50, 22}, 5, false}, {502, {456, 184, 50, 22}, 5, false},
        {533, {509, 349, 50, 22}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(boundsOf(c.index), c.bounds);
        EXPECT_EQ(at(c.index).CntType, c.cntType);
        EXPECT_EQ(at(c.index).HasCaption, c.hasCaption);
        EXPECT_TRUE(at(c.index).Visible);
    }
    // The first five are row 1 of blocks 9 to 13, whose other rows may still be placed, as 502 and
    // 533 are. 440 and 441 belong to block 4.
    for (const int unplaced : {491, 501, 511, 521, 531, 440, 441}) EXPECT_EQ(at(unplaced).width, 0) << unplaced;
}

TEST_F(SetupControllerLayouts, SlidersPagePlacesNineRows42Apart) {
    // The mark is set before the layout runs, so a layout that also placed row 1 would overwrite
    // the 7 and be noticed.
    at(441).Left = 7;
    Initialize_STSSTP_IF_sliders();
    // The tops follow 24 + 42k: block 4 is first at 24, block 14 is fifth at 24 + 4 x 42 = 192,
    // and block 18 is ninth at 24 + 8 x 42 = 360.
    EXPECT_EQ(boundsOf(440), (Bounds{134, 24, 130, 22}));
    EXPECT_EQ(boundsOf(546), (Bounds{421, 192, 100, 22}));
    EXPECT_EQ(boundsOf(585), (Bounds{605, 360, 50, 22}));
    EXPECT_EQ(at(441).Left, 7);  // "Destin. Type" is not on this page
    int right = 0;
    int bottom = 0;
    for (const int n : kSliderControllers) {
        for (const int r : {0, 2, 3, 4, 5, 6}) {
            const StSVirPRGCont& c = at(controllerControl(n, r));
            // Without a caption the value label takes the full width of the control.
            EXPECT_EQ(c.ValueLabWidth, c.width);
            EXPECT_FALSE(c.HasCaption);
            right = std::max(right, c.Left + c.width);
            bottom = std::max(bottom, c.Top + c.Height);
        }
    }
    // Control 585 reaches both limits: 605 + 50 = 655 and 360 + 22 = 382. A change that moves a
    // row further out fails here even if that row is not among the examples.
    EXPECT_EQ(right, 655);
    EXPECT_EQ(bottom, 382);
}

TEST_F(SetupControllerLayouts, KnobsPageBanksShareTheirRows) {
    Initialize_STSSTP_IF_knobs();
    EXPECT_EQ(boundsOf(441), (Bounds{63, 66, 200, 24}));
    EXPECT_TRUE(at(441).HasBevel);
    EXPECT_EQ(boundsOf(646), (Bounds{133, 338, 130, 24}));
    // Row 2 of controllers 4, 15 and 20 has one and the same place, so changing the bounds of one
    // bank alone would break the match.
    for (const int scale : {442, 552, 602}) EXPECT_EQ(boundsOf(scale), (Bounds{498, 42, 112, 24})) << scale;
    EXPECT_EQ(boundsOf(540), (Bounds{283, 362, 205, 24}));  // knob 5 is controller 14
    EXPECT_EQ(at(480).width, 0);
    int right = 0;
    int bottom = 0;
    for (const int n : kKnobControllers) {
        for (int r = 0; r < kControllerRows; ++r) {
            const StSVirPRGCont& c = at(controllerControl(n, r));
            EXPECT_TRUE(c.HasCaption);
            right = std::max(right, c.Left + c.width);
            bottom = std::max(bottom, c.Top + c.Height);
        }
    }
    EXPECT_EQ(right, 754);
    // The lowest edge is that of the row holding 540: 362 + 24 = 386.
    EXPECT_EQ(bottom, 386);
}

// The sliders and knobs pages share 54 controls with one geometry each. A page shown again after
// the other page placed them must place them again.
TEST_F(SetupControllerLayouts, APageShownAgainTakesBackTheControlsItShares) {
    Initialize_STSSTP_IF();
    EXPECT_EQ(boundsOf(440), (Bounds{134, 24, 130, 22}));  // the sliders layout runs last
    // Showing a page has to run its layout again, as the controls keep one set of bounds and the
    // last layout to write them wins.
    Show_Setup_Page(SetupPage::Knobs);
    EXPECT_EQ(boundsOf(440), (Bounds{283, 66, 205, 24}));
    Show_Setup_Page(SetupPage::Sliders);
    EXPECT_EQ(boundsOf(440), (Bounds{134, 24, 130, 22}));
    // The knobs layout turns the caption on, so the sliders layout must turn it off again and not
    // just restore the bounds.
    EXPECT_FALSE(at(440).HasCaption);
    EXPECT_EQ(boundsOf(441), (Bounds{63, 66, 200, 24}));  // not a sliders control: keeps the knobs place
}

}  // namespace
