// The setup-wide effect controls: eight channel blocks and the AUX override controls.

#include <gtest/gtest.h>

#include <string>

#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_effect_table.h"

namespace {

using namespace New_SetupModule;
using setup_table_test::SetupTableTest;

// The effect controls are complete rows, placed by the start-up build itself, so these tests read
// their bounds without running a page layout.
class SetupEffectTable : public SetupTableTest {
protected:
    SetupEffectTable() { Initialize_STSSTP(); }
};

// The last two digits of an index count the channel from 0, while captions count from 1: 3303 is
// "AUX 1 chn 4".
TEST_F(SetupEffectTable, BlockControlsTakeTheirChannelColumnAndCaption) {
    struct Case {
        int index;
        std::string caption;
        int left, group, valueLabWidth, min, max;
    };
    // Columns are 59 apart, so left is 9 + 59 times the channel offset. Index 3610 has offset 10
    // and stands at 9 + 590 = 599. The same offset gives the same left in every block, as 3015,
    // 3215, 3415 and 3715 show with 894.
    const Case cases[] = {
        {3000, "1", 9, 13, 40, 0, 1},             {3003, "4", 186, 13, 40, 0, 1},
        {3004, "5", 245, 13, 40, 0, 1},           {3015, "16", 894, 13, 40, 0, 1},
        {3103, "4", 186, 19, 40, 0, 2},           {3215, "16", 894, 25, 40, 0, 2},
        {3303, "AUX 1 chn 4", 186, 17, 50, -1, 120}, {3415, "AUX 2 chn 16", 894, 23, 50, -1, 120},
        {3500, "AUX 1 chn 1", 9, 15, 40, -1, 127}, {3610, "AUX 2 chn 11", 599, 21, 40, -1, 127},
        {3704, "Out  5", 245, 46, 40, 0, 2},       {3715, "Out  16", 894, 46, 40, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const StSVirPRGCont& control = at(c.index);
        EXPECT_EQ(control.caption, c.caption);
        EXPECT_EQ(boundsOf(c.index), (Bounds{c.left, 7, 40, 32}));
        EXPECT_EQ(control.Group, c.group);
        EXPECT_EQ(control.ValueLabWidth, c.valueLabWidth);
        EXPECT_EQ(control.Min, c.min);
        EXPECT_EQ(control.Max, c.max);
        EXPECT_EQ(control.QPN, kCompleteRowQpn);
        EXPECT_TRUE(control.Visible);
        EXPECT_EQ(control.Align, 0);
    }
    // The last column ends at 894 + 40 = 934, which leaves 10 to spare; a wider step between
    // columns would soon pass the edge.
    EXPECT_LE(at(3015).Left + at(3015).width, 944);  // inside the allocation panel
}

TEST_F(SetupEffectTable, OverrideControlsAndTheirGaps) {
    struct Case {
        int index;
        std::string caption;
        int group, param;
        Bounds bounds;
        bool hasCaption;
    };
    // The two output rows, 3171 and 3173, are small boxes of 34 by 11 that show no caption, yet
    // their caption text is still set.
    const Case cases[] = {
        {3167, "Override", 27, 102, {131, 117, 99, 24}, true},
        {3162, "Chain", 27, 101, {244, 117, 218, 24}, true},
        {3171, "AUX 1 Override Chain Output", 29, 122, {466, 102, 34, 11}, false},
        {3173, "AUX 2 Override Chain Output", 33, 122, {531, 250, 34, 11}, false},
        {3175, "Mod Override", 31, 103, {531, 265, 204, 24}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(at(c.index).caption, c.caption);
        EXPECT_EQ(at(c.index).Group, c.group);
        EXPECT_EQ(at(c.index).Param, c.param);
        EXPECT_EQ(boundsOf(c.index), c.bounds);
        EXPECT_EQ(at(c.index).HasCaption, c.hasCaption);
    }
    EXPECT_EQ(at(3162).Max, 2560);
    // These slots lie inside the run 3162 to 3175, so they hold a control, but one with its new,
    // undescribed values. Reading them through at must therefore work.
    for (const int gap : {3163, 3165, 3166, 3168, 3170, 3172}) {
        EXPECT_TRUE(at(gap).caption.empty()) << gap;
        EXPECT_EQ(at(gap).DomainType, 0) << gap;
        EXPECT_FALSE(at(gap).Visible) << gap;
    }
    // Here there is no control at all. The indices sit next to the runs, such as 3161 and 3176
    // around 3162 to 3175, so a run that is one slot too long is noticed.
    for (const int empty : {3016, 3099, 3116, 3161, 3176, 3999}) EXPECT_EQ(setupControl(empty), nullptr) << empty;
}

}  // namespace
