// The organ-mode parameter table: which slots hold descriptors and which are defined, the rows of
// each panel at their first and last elements and the regular drawbar and knob runs, the drawbar
// maximum the build starts every channel with, and the drawbar value text that follows it.

#include <map>
#include <string>

#include "params/tables/value_tables/program/organ_mode_table.h"
#include "program_tables_fixture.h"
#include "support/installed.h"
#include "support/write_seam.h"

namespace program_tables_test {
namespace {

using New_ProgramModule::organControl;

// Builds the organ table on top of the program tables' fixture. As a new fixture object is made
// for each test, the table is initialised again each time, ahead of SetUp.
class OrganModeTableTest : public ProgramTablesTest {
protected:
    OrganModeTableTest() { New_ProgramModule::Initialize_STSQH7(); }
};

// Panel code of every defined element.
const std::map<int, int>& organCodes() {
    // Expands inclusive element ranges, listed under their panel code, into one entry per element:
    // 20 + 8 + 29 + 5 + 12 = 74. Built once, on first use.
    static const std::map<int, int> codes = codesByElement({
        {250, {{72, 80}, {14, 22}, {7, 8}}},
        {251, {{5, 5}, {12, 12}, {24, 24}, {67, 70}, {87, 87}}},
        {253, {{9, 9}, {40, 63}, {66, 66}, {81, 83}}},
        {254, {{3, 3}, {13, 13}, {23, 23}, {25, 25}, {85, 85}}},
        {255, {{28, 37}, {64, 65}}},
    });
    return codes;
}

TEST_F(OrganModeTableTest, SlotsUpTo100HoldDescriptorsAnd74AreDefinedWithTheirPanelCodes) {
    EXPECT_EQ(organCodes().size(), 74U);
    for (int e = 0; e < New_ProgramModule::kOrganControlSlots; ++e) {
        SCOPED_TRACE(e);
        const StSVirPRGCont* c = organControl(e);
        // Slots 0..100 must be filled and later ones null; the assertion also keeps a missing
        // descriptor from being read below.
        ASSERT_EQ(c != nullptr, e <= 100);
        if (!c) continue;
        EXPECT_EQ(c->KnobType, 1);
        const auto code = organCodes().find(e);
        // The 27 slots of 0..100 that belong to no panel still hold a descriptor, with an empty
        // caption, the range 0..0 and group 0, so a lookup there returns an object and not null.
        if (code == organCodes().end()) {
            EXPECT_EQ(c->DomainType, 0);
            EXPECT_EQ(c->caption, "");
            EXPECT_EQ(std::make_pair(c->Min, c->Max), std::make_pair(0, 0));
            EXPECT_EQ(c->Group, 0);
            continue;
        }
        EXPECT_EQ(c->DomainType, ParameterDomains::kOrganMode);
        EXPECT_EQ(c->Group, code->second);
        EXPECT_EQ(c->xIndex, e);
        EXPECT_EQ(c->Domain, 0);
        EXPECT_TRUE(c->Visible);
    }
    EXPECT_EQ(organControl(-1), nullptr);
    EXPECT_EQ(organControl(301), nullptr);
}

TEST_F(OrganModeTableTest, RowsOfEveryPanel) {
    struct Case {
        int element;
        int param;
        ControlLooks looks;
    };
    // For the drawbars (72..80) and the knobs under them (14..22) only the two ends are listed;
    // the loop below covers the places between. Param fits the value-text codes: element 41 has 24
    // with the range 0..192, and the texts of code 24 end at 192.
    const Case cases[] = {
        {3, 0, {"Num of Tone Wheels", 24, 91, 5, 157, 62, 170, 24, 60, 1, true, true, 140}},
        {23, 12, {" Wheel Vol Map", 0, 3, 0, 157, 113, 170, 24, 80, 1, false, true, 0}},
        {85, 10, {"Lower XPose", -128, 127, 5, 16, 148, 123, 24, 50, 1, true, true, 140}},
        {28, 1, {"Gain", -120, 120, 3, 50, 30, 60, 80, 60, 1, true, true, 140}},
        {65, 3, {"Width", -64, 64, 3, 535, 78, 60, 80, 45, 1, true, true, 140}},
        {72, 25, {"", 0, 8, 77, 366, 29, 40, 164, 30, 0, true, true, 120}},
        {80, 25, {"", 0, 8, 77, 798, 29, 40, 164, 30, 0, true, true, 120}},
        {14, 10, {"", -12, 127, 3, 360, 192, 50, 80, 48, 1, true, true, 140}},
        {22, 10, {"", -12, 127, 3, 792, 192, 50, 80, 48, 1, true, true, 140}},
        {7, 22, {"Mode", 0, 1, 0, 223, 38, 65, 33, 65, 0, false, true, 0}},
        {8, 23, {"Steps", 0, 1, 0, 223, 80, 65, 33, 65, 0, false, true, 0}},
        {5, 0, {"PreAmp Response", 0, 1, 1, 30, 27, 124, 14, 120, 1, false, true, 0}},
        {87, 9, {"Leslie Pedal", 0, 3, 0, 276, 144, 170, 24, 100, 1, false, true, 0}},
        {9, 26, {"Key Click   On/Off", 0, 1, 1, 537, 48, 120, 24, 120, 1, false, true, 0}},
        {41, 24, {"Volume", 0, 192, 5, 537, 71, 143, 24, 60, 1, true, true, 0}},
        {46, 13, {"Volume", 0, 1, 0, 28, 56, 152, 24, 60, 1, false, true, 0}},
        {55, 16, {"", 0, 240, 3, 283, 251, 60, 80, 50, 1, true, true, 0}},
        {60, 16, {"Org Level", -120, 120, 3, 439, 14, 60, 80, 50, 1, true, true, 0}},
        {83, 15, {"Random", 0, 100, 5, 537, 140, 143, 24, 60, 1, true, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const StSVirPRGCont& control = *organControl(c.element);
        expectLooks(control, c.looks);
        EXPECT_EQ(control.Param, c.param);
    }
    // The drawbars and the knobs under them step by 54 pixels, each knob 6 pixels left of its bar.
    for (int i = 0; i < 9; ++i) {
        // Agrees with the rows above at the far end: bar 80 is at 366 + 54 x 8 = 798 and knob 22
        // at 792.
        EXPECT_EQ(organControl(72 + i)->Left, 366 + 54 * i);
        EXPECT_EQ(organControl(14 + i)->Left, organControl(72 + i)->Left - 6);
    }
}

TEST_F(OrganModeTableTest, DrawbarsStartAtEightStepsOnEveryChannelAndShowMaxMinusTheValue) {
    for (int channel = 0; channel < 16; ++channel) EXPECT_EQ(parameterState().PRG_QH7_MAX_8[channel], 8);

    // ImageX reads its value through the attached page, so the page has to be in place before the
    // first draw. Declared in this order, the attachment is destroyed before the keys it was
    // given.
    StoreKeyPage keys{ParameterDomains::kOrganMode};
    test_support::AttachedPage open{keys, ParameterDomains::kOrganMode};
    StSVirPRGCont& drawbar = *organControl(75);
    // On channel 3 the maximum is 8, so a stored 0 shows 8 - 0 = 8 and a stored 8 shows 0. The
    // label is checked after a new draw each time.
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, 3, 75, 0);
    drawbar.ImageX(3, 0);
    EXPECT_EQ(drawbar.ValueLabel, "8");
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, 3, 75, 8);
    drawbar.ImageX(3, 0);
    EXPECT_EQ(drawbar.ValueLabel, "0");

    // A channel whose drawbars run 0..127 gives them that range when they are drawn for it.
    parameterState().PRG_QH7_MAX_8[5] = 127;
    New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, 5, 75, 27);
    // Drawing for channel 5 puts that channel's maximum into the descriptor, so the label is 127 -
    // 27 = 100. The same object was drawn for channel 3 with 8 just before, so its Max follows the
    // channel drawn last.
    drawbar.ImageX(5, 0);
    EXPECT_EQ(drawbar.Max, 127);
    EXPECT_EQ(drawbar.ValueLabel, "100");
}

}  // namespace
}  // namespace program_tables_test
