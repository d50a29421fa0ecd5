// The setup-wide common rows: their descriptors, places and visibility after start-up, and the
// texts their value-label codes give.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "params/labels/setup_labels.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_common_table.h"

namespace {

using namespace New_SetupModule;
using setup_table_test::SetupTableTest;

// The constructor runs the start-up build before every test body, because reading a slot that
// holds no control throws. Googletest makes a new fixture object for each test, so a test starts
// from freshly built rows.
class SetupCommonTable : public SetupTableTest {
protected:
    SetupCommonTable() { Initialize_STSSTP(); }
};

// Comparing whole sets catches both a lost row and an extra one. The 18 described rows leave gaps
// such as 1006, 1010 and 1023, which must stay undescribed.
TEST_F(SetupCommonTable, ExactlyTheCommonRowsAreDescribedBetween1000And1031) {
    std::set<int> described;
    for (int index = 1000; index <= 1031; ++index) {
        if (describedSetupControl(index)) described.insert(index);
    }
    const std::set<int> expected = {1003, 1004, 1005, 1007, 1008, 1009, 1011, 1012, 1013,
                                    1015, 1016, 1020, 1021, 1022, 1024, 1025, 1026, 1027};
    EXPECT_EQ(described, expected);
}

TEST_F(SetupCommonTable, RowsCarryTheirDescriptorAndPlace) {
    struct Case {
        int index;
        std::string caption;
        int min, max, param, group;
        Bounds bounds;
        bool visible;
        int cntType, sliderSize;
    };
    // Bounds are left, top, width and height. Rows 1004, 1008 and 1013 have different places,
    // although the first two share code 9.
    const Case cases[] = {
        {1003, "Section 1", 0, 1, 23, 3, {115, 229, 203, 22}, true, 0, 0},
        {1004, "Spring", 0, 1, 9, 3, {330, 217, 50, 30}, true, 1, 140},
        {1008, " ", 0, 1, 9, 3, {339, 252, 33, 22}, false, 1, 140},
        {1013, " ", 0, 127, 0, 3, {383, 275, 50, 22}, false, 5, 140},
        {1015, "Number of sections:", 0, 1, 24, 3, {118, 185, 255, 22}, true, 0, 0},
        {1021, "Arp Sync", 0, 1, 62, 3, {115, 98, 165, 22}, false, 0, 0},
        {1024, "QH7 Channel", 0, 15, 60, 3, {346, 121, 194, 22}, true, 0, 0},
        {1025, "Tempo", 20, 400, 27, 4, {115, 15, 105, 24}, true, 5, 100},
        {1026, "Clock source", 0, 1, 216, 4, {115, 39, 155, 24}, true, 0, 0},
        {1027, ": ", 0, 99, 999, 4, {225, 15, 45, 24}, true, 5, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const StSVirPRGCont& control = at(c.index);
        EXPECT_EQ(control.caption, c.caption);
        EXPECT_EQ(control.Min, c.min);
        EXPECT_EQ(control.Max, c.max);
        EXPECT_EQ(control.Param, c.param);
        EXPECT_EQ(control.Group, c.group);
        EXPECT_EQ(control.QPN, kCompleteRowQpn);
        EXPECT_EQ(boundsOf(c.index), c.bounds);
        EXPECT_EQ(control.Visible, c.visible);
        EXPECT_EQ(control.CntType, c.cntType);
        EXPECT_EQ(control.SliderSize, c.sliderSize);
        // These two values hold for all the cases above, so they are written once here and not as
        // columns.
        EXPECT_EQ(control.BackStyle, 1);
        EXPECT_TRUE(control.HasCaption);
    }
}

// After start-up only the rows of ribbon sections 2 and 3 and "Arp Sync" are hidden.
TEST_F(SetupCommonTable, OnlySections2And3AndArpSyncStartHidden) {
    // Slot 1010 is missing from this run because no row is described there.
    const std::set<int> hidden = {1007, 1008, 1009, 1011, 1012, 1013, 1021};
    // The loop follows the place list of the table itself, so a row added there must start visible
    // or be entered in the hidden set. count gives 0 or 1 for a set, which makes its negation the
    // expected visibility.
    for (const SetupPlace& p : CommonRows::kPlaces) EXPECT_EQ(at(p.index).Visible, !hidden.count(p.index)) << p.index;
}

// The label code is read from the row and not written in the case, so a wrong Param fails here as
// well as a wrong text. Row 1024 carries code 60, for example, and value 15 gives "Channel 16".
TEST_F(SetupCommonTable, ValueLabelCodesGiveTheRowsTexts) {
    struct Case {
        int index, value;
        std::string text;
    };
    const Case cases[] = {
        {1022, 0, "Channel 1"}, {1024, 15, "Channel 16"}, {1020, 0, "OFF"},       {1020, 3, "Arp 3"},
        {1003, 1, "Relative"},  {1015, 1, "Three Sections"}, {1025, 120, "120 bpm"}, {1026, 1, "External"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Setup_Module::Let_Setup_Label(at(c.index).Param, c.value), c.text) << c.index;
    }
}

}  // namespace
