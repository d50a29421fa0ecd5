// Received program sections copied into the edit values: what each section carries, the values it
// turns on the way (pitch bend down, no-controller entries, organ XPose, upside-down drawbars,
// switches), the bounds it leaves, and refused organ sections.

#include <array>
#include <cstdint>

#include "params/parameter_state.h"
#include "params/tables/pages/received_program_sections.h"
#include "platform/data/byte_buffer.h"
#include "program_tables_fixture.h"
#include "support/write_seam.h"

namespace program_tables_test {
namespace {

using namespace New_ProgramModule;
using ReceivedProgramSectionsTest = ProgramTablesTest;

TEST_F(ReceivedProgramSectionsTest, CommonBlockAppliesWhatItCarries) {
    std::array<int, kCommonParameters> values{};
    values[53] = 12;
    values[45] = 200;
    values[44] = 128;
    values[52] = 200;
    values[102] = 1;
    values[176] = 1;
    values[1] = 9;    // not carried
    values[60] = 9;   // not carried
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 2, 1, 5);
    APL_PrgCom(test_seam::key, 2, values);
    const auto& com = parameterState().PRG_COM[2];
    EXPECT_EQ(com[53], -12);
    EXPECT_EQ(com[45], -1);
    EXPECT_EQ(com[44], 128);
    EXPECT_EQ(com[52], 200);
    EXPECT_EQ(com[102], 1);
    EXPECT_EQ(parameterState().PRG_COM_MAX_86[2], 100);
    EXPECT_EQ(com[1], 5);
    EXPECT_EQ(com[60], 0);
    APL_PrgCom(test_seam::key, 16, values);  // no such channel: nothing happens
}

struct LayerCase {
    const char* what;
    bool organ;
    int wantXPose, wantCoarseMin, wantCoarseMax;
};

// The layer carries XPose 52, Timbre Shift 60 and Pitch Coarse 100; the coarse value received after
// the shift is kept as received even outside its bounds.
TEST_F(ReceivedProgramSectionsTest, LayerAppliesShiftFirstAndOrganXPose) {
    const LayerCase cases[] = {
        {"standard", false, 52, -188, 67},
        {"organ", true, 12, -128, 127},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        editState().QH7_MODE[1] = c.organ;
        std::array<int, 501> values{};
        values[2] = 52;
        values[7] = 60;
        values[218] = 100;
        values[76] = -12;
        values[290] = 1;
        values[400] = 9;  // a DSP-block parameter: not carried here
        values[150] = 9;  // not carried
        New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, 1, 4, 400, 3);
        APL_StdLayer(1, 4, values);
        const auto& lay = parameterState().PRG_LAY[1][4];
        EXPECT_EQ(lay[2], c.wantXPose);
        EXPECT_EQ(lay[218], 100);
        EXPECT_EQ(parameterState().PRG_LAY_MIN_218[1][4], c.wantCoarseMin);
        EXPECT_EQ(parameterState().PRG_LAY_MAX_218[1][4], c.wantCoarseMax);
        EXPECT_EQ(parameterState().PRG_LAY_MIN_2[1][4], -188);
        EXPECT_EQ(lay[302], -12);
        EXPECT_EQ(parameterState().PRG_LAY_MAX_278[1][4], 100);
        EXPECT_EQ(lay[400], 3);
        EXPECT_EQ(lay[150], 0);
    }
}

platform::ByteBuffer organSection(int steps, std::uint8_t drawbar0, std::uint8_t drawbar1, std::uint8_t drawbar2) {
    platform::ByteBuffer section(92);
    section.setU8(8, static_cast<std::uint8_t>(steps));
    section.setU8(72, drawbar0);
    section.setU8(73, drawbar1);
    section.setU8(74, drawbar2);
    return section;
}

TEST_F(ReceivedProgramSectionsTest, OrganSectionTurnsItsBytesIntoValues) {
    const struct {
        int stepsByte;
        int steps, bound;
        std::array<int, 3> drawbars;
    } cases[] = {
        {255, 1, 8, {0, 1, 8}},
        {0, 0, 127, {0, 20, 127}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stepsByte);
        platform::ByteBuffer section = organSection(c.stepsByte, 127, 107, 0);
        section.setU8(28, 200);  // signed
        section.setU8(40, 200);  // unsigned
        section.setU8(7, 7);     // a switch that is not 255 is off
        section.setU8(5, 0);     // pre-amp response is on unless 255
        section.setU8(9, 7);     // neither on nor off: key click stays
        section.setU8(87, 255);  // the last byte read
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, 6, 9, 1);
        New_ProgramModule::ProgramValueWrites::putOrgan(test_seam::key, 6, 7, 1);
        ASSERT_TRUE(APL_QH7Layer(6, section).ok());
        const auto& organ = parameterState().PRG_QH7[6];
        EXPECT_EQ(organ[8], c.steps);
        EXPECT_EQ(parameterState().PRG_QH7_MAX_8[6], c.bound);
        EXPECT_EQ((std::array<int, 3>{organ[72], organ[73], organ[74]}), c.drawbars);
        EXPECT_EQ(organ[80], c.steps == 1 ? 8 : 127);
        EXPECT_EQ(organ[28], -56);
        EXPECT_EQ(organ[40], 200);
        EXPECT_EQ(organ[7], 0);
        EXPECT_EQ(organ[5], 1);
        EXPECT_EQ(organ[9], 1);
        EXPECT_EQ(organ[87], -1);
    }
    platform::ByteBuffer section = organSection(255, 0, 0, 0);
    section.setU8(9, 0);
    ASSERT_TRUE(APL_QH7Layer(6, section).ok());
    EXPECT_EQ(parameterState().PRG_QH7[6][9], 0);
}

TEST_F(ReceivedProgramSectionsTest, OrganSectionTakesControlledValuesFromTheEntries) {
    VP_Module::VPTClass& table = program_tables_test::entryTableOf(0);
    auto entry = [&table](int m) -> int& { return table.vp_Value[static_cast<std::size_t>(m)]; };
    entry(1) = 100;   // drawbar 72
    entry(3) = 14;    // drawbar 73
    entry(25) = 64;   // speed control 68
    entry(26) = 63;   // vibrato/chorus control 69
    entry(24) = 50;   // selector 70
    entry(20) = 127;  // key click 9
    entry(19) = 64;   // 43
    entry(21) = 33;   // leakage 12
    platform::ByteBuffer section = organSection(255, 127, 127, 127);
    section.setU8(67, 200);
    section.setU8(68, 0);
    section.setU8(43, 0);
    section.setU8(12, 5);
    ASSERT_TRUE(APL_QH7Layer_VP(0, section).ok());
    const auto& organ = parameterState().PRG_QH7[0];
    EXPECT_EQ(organ[72], 7);  // the right way up
    EXPECT_EQ(organ[73], 1);
    EXPECT_EQ(organ[68], 1);
    EXPECT_EQ(organ[69], 0);
    EXPECT_EQ(organ[70], 2);
    EXPECT_EQ(organ[9], 1);
    EXPECT_EQ(organ[43], 1);
    EXPECT_EQ(organ[12], 33);
    EXPECT_EQ(organ[67], 200);

    section.setU8(8, 0);  // continuous: the entry as it is
    ASSERT_TRUE(APL_QH7Layer_VP(0, section).ok());
    EXPECT_EQ(organ[72], 100);
}

// A section too short for the bytes the decoders read, or for a channel that does not exist, is
// refused before any value is applied.
TEST_F(ReceivedProgramSectionsTest, ShortOrBadOrganSectionIsRefusedWhole) {
    platform::ByteBuffer shortSection = organSection(255, 0, 0, 0);
    shortSection.resize(87);
    shortSection.setU8(28, 5);
    for (const auto apply : {&APL_QH7Layer, &APL_QH7Layer_VP}) {
        EXPECT_FALSE(apply(3, shortSection).ok());
        EXPECT_EQ(parameterState().PRG_QH7[3][28], 0);
        EXPECT_EQ(parameterState().PRG_QH7[3][8], 0);
        EXPECT_FALSE(apply(16, organSection(255, 0, 0, 0)).ok());
        EXPECT_FALSE(apply(-1, organSection(255, 0, 0, 0)).ok());
    }
}

}  // namespace
}  // namespace program_tables_test
