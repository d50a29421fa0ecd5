// The arpeggiator rows of a zone, the arpeggiator page layout with the "Arp Switch", and the page's
// visibility rules.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "params/labels/setup_labels.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_arpeggiator_table.h"

namespace {

using namespace New_SetupModule;
using setup_table_test::SetupTableTest;

class SetupArpeggiatorTable : public SetupTableTest {
protected:
    // GoogleTest builds a new fixture object for each test, so the rows are set up again before
    // every one. The page layout is not run here; tests that look at placement or visibility call
    // it themselves, after the rows exist.
    SetupArpeggiatorTable() { Initialize_STSSTP(); }
};

// The range holds 27 indices, of which 9 are free, leaving 18. A free index gives a null row, so
// it is skipped before its fields are read.
TEST_F(SetupArpeggiatorTable, EighteenRowsInSection5) {
    std::set<int> described;
    for (int index = 1032; index <= 1058; ++index) {
        const StSVirPRGCont* c = describedSetupControl(index);
        if (!c) continue;
        described.insert(index);
        EXPECT_EQ(c->Group, SetupGroup::kArpeggiator) << index;
        EXPECT_EQ(c->NRPN_s, 5) << index;
        EXPECT_EQ(c->NRPN_i, 0) << index;
        EXPECT_EQ(c->DomainType, kSetupDomain) << index;
    }
    EXPECT_EQ(described.size(), 18U);
    for (const int free : {1038, 1040, 1042, 1044, 1045, 1048, 1052, 1053, 1057}) EXPECT_FALSE(described.count(free));
    // The parameter number does not simply follow the index: 1032 to 0 and 1039 to 7 keep step,
    // but 1054 is 18 and 1058, with 19, comes before 1055, with 20.
    const std::pair<int, int> parameters[] = {{1032, 0}, {1039, 7}, {1054, 18}, {1058, 19}, {1055, 20}, {1056, 21}};
    for (const auto& [index, p] : parameters) EXPECT_EQ(at(index).NRPN_p, p) << index;
}

TEST_F(SetupArpeggiatorTable, RangesAndTexts) {
    struct Case {
        int index, value;
        bool admitted;
        std::string text;
    };
    const Case cases[] = {
        {1049, -88, true, "-88 ST"}, {1049, 89, false, ""},  {1041, 384, true, "1/384"}, {1041, 0, false, ""},
        {1043, 100, true, "100%"},   {1043, 0, false, ""},   {1039, 2560, true, ""},     {1039, 2561, false, ""},
        {1054, 2560, true, ""},      {1054, 0, true, "NONE"}, {1039, 0, true, "NONE"},   {1055, 17, true, "Main Seq."},
        // Pattern ids above 2560 are never saved or sent: the shift pattern does not take them.
        {1054, 2561, false, ""},     {1054, 5120, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(admits(c.index, c.value), c.admitted) << c.index << " " << c.value;
        // An empty text means that only the admission is checked, as for 1039 at 2560, which is
        // admitted without a label being compared.
        if (!c.text.empty()) {
            EXPECT_EQ(Setup_Module::Let_Setup_Label(at(c.index).Param, c.value), c.text) << c.index;
        }
    }
}

// The layout run also places rows outside the arpeggiator's own range, such as 733 and 736.
TEST_F(SetupArpeggiatorTable, PageLayoutPlacesRowsAndArpSwitch) {
    Initialize_STSSTP_IF_arp();
    EXPECT_EQ(boundsOf(1034), (Bounds{66, 23, 67, 24}));
    EXPECT_EQ(boundsOf(1056), (Bounds{600, 54, 108, 24}));
    EXPECT_EQ(boundsOf(1043), (Bounds{390, 150, 290, 24}));
    EXPECT_EQ(boundsOf(1033), (Bounds{815, 119, 54, 24}));
    EXPECT_EQ(boundsOf(736), (Bounds{133, 200, 130, 24}));
    EXPECT_EQ(boundsOf(733), (Bounds{498, 224, 112, 24}));
    EXPECT_EQ(at(737).width, 0);
    // Being placed and being shown are separate: 1033 has bounds above and is still hidden.
    for (const int hidden : {1039, 1047, 1032, 1033}) EXPECT_FALSE(at(hidden).Visible) << hidden;
    for (const int shown : {1034, 1049, 1036, 730, 735}) EXPECT_TRUE(at(shown).Visible) << shown;
    EXPECT_FALSE(at(1039).HasCaption);
    EXPECT_EQ(at(1050).CntType, 2);
}

TEST_F(SetupArpeggiatorTable, VelocityAndShiftPatternDecideWhatIsShown) {
    Initialize_STSSTP_IF_arp();
    struct Case {
        int velocity;
        bool fixedShown, patternShown;
    };
    // The order matters: the call with 6 has to hide the 1047 that 5 has shown, and the call with
    // 0 has to hide the 1039 that 6 has shown. A version that only shows rows would fail here.
    for (const Case& c : {Case{5, true, false}, Case{6, false, true}, Case{0, false, false}, Case{7, false, false}}) {
        Apply_Arp_Velocity_Visibility(c.velocity);
        EXPECT_EQ(at(1047).Visible, c.fixedShown) << c.velocity;
        EXPECT_EQ(at(1039).Visible, c.patternShown) << c.velocity;
    }
    // With a shift pattern chosen, here 12, rows 1049 and 1036 disappear; pattern 0, whose label
    // is "NONE", brings them back.
    Apply_Arp_Shift_Pattern_Visibility(12);
    EXPECT_FALSE(at(1049).Visible);
    EXPECT_FALSE(at(1036).Visible);
    Apply_Arp_Shift_Pattern_Visibility(0);
    EXPECT_TRUE(at(1049).Visible);
    EXPECT_TRUE(at(1036).Visible);
    Initialize_STSSTP_IF_arp();
    EXPECT_FALSE(at(1039).Visible);  // a layout run hides them again
}

}  // namespace
