// The per-channel DSP block tables and the function layout mapping.

#include "model/objects/programs_in_edit/dsp_modulation_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/algorithm/algorithm_model.h"
#include "model/objects/edit_state.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

// Checks the path of a function byte: AlgFU maps it to a layout, Set_MODS stores that layout in
// slot 14 of a box beside the block's signed slot values, and PackedFunctionByte turns the box
// back into a byte. Rows are selected by channel and layer, with boxes A to D at indexes 0 to 3.
// The shorter accessors take the channel from the shared edit state, so CUR_CHANNEL must be set
// before they are called.
class DspTables : public ::testing::Test {};

TEST(AlgorithmFunctionLayout, MapsFunctionIdsToTheirLayout) {
    for (int id : {0, 1, 6, 8, 10, 12, 13, 14, 17, 18, 21, 24, 25, 26, 28, 33, 35, 44, 46, 50, 52, 56, 60, 68, 71,
                   91, 102, 103, 108}) {
        EXPECT_EQ(Alg_Fun_Module::AlgFU(id), 60) << id;
    }
    struct Case {
        int id, layout;
    };
    // Several ids can share a layout (2 and 5 both give 2), so a layout alone can't identify its
    // function. Negative and large ids come back unchanged.
    const Case cases[] = {{5, 2},  {7, 3},   {9, 4},   {11, 51}, {22, 15}, {23, 16}, {34, 45}, {2, 2},  {27, 27},
                          {45, 45}, {51, 51}, {61, 61}, {109, 109}, {255, 255}, {-1, -1}, {134, 134}};
    for (const Case& c : cases) EXPECT_EQ(Alg_Fun_Module::AlgFU(c.id), c.layout) << c.id;
}

TEST_F(DspTables, SetModsFillsTheRowOfOneChannelAndLayer) {
    ByteBuffer block(318);
    block.setU8(163, 7);     // A: function 7 -> layout 3
    block.setU8(164, 0xFF);  // A slot 0 = -1
    block.setU8(174, 100);   // A slot 10
    // Slot n of box A is read from byte 164 + n, as a signed value.
    block.setU8(175, 55);    // not a slot
    // Slot 11 would fall here by that sum, yet it must stay 0.
    block.setU8(177, 0x81);  // A slot 13 = -127
    block.setU8(251, 108);   // D: function 108 -> layout 60
    block.setU8(265, 3);     // D slot 13
    ModToVP_module::Set_MODS(test_seam::key, 4, 32, block);
    EXPECT_EQ(ModToVP_module::Mod_A_Box(4, 32, 0), -1);
    EXPECT_EQ(ModToVP_module::Mod_A_Box(4, 32, 10), 100);
    EXPECT_EQ(ModToVP_module::Mod_A_Box(4, 32, 11), 0);
    EXPECT_EQ(ModToVP_module::Mod_A_Box(4, 32, 13), -127);
    EXPECT_EQ(ModToVP_module::Mod_A_Box(4, 32, 14), 3);
    EXPECT_EQ(ModToVP_module::Mod_D_Box(4, 32, 13), 3);
    EXPECT_EQ(ModToVP_module::Mod_D_Box(4, 32, 14), 60);
    // The raw id is kept beside the layout, because 60 stands for many functions.
    EXPECT_EQ(ModToVP_module::Row(4, 32).FunctionByte[3], 108);
    EXPECT_EQ(ModToVP_module::Mod_A_Box(5, 32, 0), 0) << "another channel's row is untouched";
    EXPECT_EQ(ModToVP_module::Mod_A_Box(4, 31, 0), 0) << "another layer's row is untouched";

    editState().CUR_CHANNEL = 4;
    EXPECT_EQ(ModToVP_module::Mod_A_Box(32, 14), 3);
    ModToVP_module::Row(test_seam::key, 4, 32).Box[1][2] = 9;
    EXPECT_EQ(ModToVP_module::Mod_B_Box(32, 2), 9);
}

TEST_F(DspTables, EmptyBlockChangesNothingAndShortBlockIsRefused) {
    ModToVP_module::Row(test_seam::key, 0, 0).Box[2][5] = 12;
    ModToVP_module::Set_MODS(test_seam::key, 0, 0, ByteBuffer());
    EXPECT_EQ(ModToVP_module::Mod_C_Box(0, 0, 5), 12);
    // The length is checked before anything is written: 282 bytes throw and the 12 survives, while
    // 283 is the shortest block accepted.
    EXPECT_THROW(ModToVP_module::Set_MODS(test_seam::key, 0, 0, ByteBuffer(282)), std::length_error);
    EXPECT_EQ(ModToVP_module::Mod_C_Box(0, 0, 5), 12);
    EXPECT_NO_THROW(ModToVP_module::Set_MODS(test_seam::key, 0, 0, ByteBuffer(283)));
}

TEST_F(DspTables, OutOfRangeCellsAreRefused) {
    EXPECT_THROW(ModToVP_module::Mod_A_Box(16, 0, 0), std::out_of_range);
    EXPECT_THROW(ModToVP_module::Mod_A_Box(-1, 0, 0), std::out_of_range);
    EXPECT_THROW(ModToVP_module::Mod_A_Box(0, 33, 0), std::out_of_range);
    EXPECT_THROW(ModToVP_module::Mod_A_Box(0, 0, 15), std::out_of_range);
    // The bad channel is caught when a cell is read, not when it is assigned.
    editState().CUR_CHANNEL = 16;
    EXPECT_THROW(ModToVP_module::Mod_A_Box(0, 0), std::out_of_range);
}

TEST_F(DspTables, FunctionByteIsKeptUntilTheLayoutIsChanged) {
    ModToVP_module::LayerDspRow row;
    ByteBuffer block(318);
    block.setU8(185, 22);  // B: function 22 -> layout 15
    ModToVP_module::Set_MODS(row, block);
    EXPECT_EQ(row.Box[1][14], 15);
    EXPECT_EQ(ModToVP_module::PackedFunctionByte(row, 1), 22);
    // Layout 40 no longer matches stored function 22, whose layout is 15, so the layout itself is
    // packed. A value too large for a byte, such as 999, becomes 255.
    row.Box[1][14] = 40;
    EXPECT_EQ(ModToVP_module::PackedFunctionByte(row, 1), 40);
    row.Box[1][14] = 999;
    EXPECT_EQ(ModToVP_module::PackedFunctionByte(row, 1), 255);
    EXPECT_EQ(ModToVP_module::PackedFunctionByte(row, 0), 0) << "function 0 -> layout 60 -> byte 0 again";
}

}  // namespace
