// Assigning effect chains and algorithms in the program in edit: field and block bytes change
// together, neighbouring bytes stay, and an id or layer that does not fit changes nothing.

#include <gtest/gtest.h>

#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/program_sections.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

class ProgramAssignment : public ::testing::Test {
protected:
    void SetUp() override {
        program.CopyFrom_Common(test_seam::key, "Assign", test_support::repeated(133, 0x55));
        for (int n : {0, 2}) ASSERT_TRUE(program.Set_Layer(test_seam::key, n, test_support::repeated(318, 0x33)));
    }
    ZR5ProgClass program;
};

TEST_F(ProgramAssignment, ProgramChainsGoIntoFieldExpandedValueAndCommonBytes) {
    program.Change_AUX1(test_seam::key, 300);
    EXPECT_EQ(program.ID_Aux1, 300);
    EXPECT_EQ(program.CMN_E[96], 300);
    EXPECT_EQ(program.DAT_C.u8(96), 1);
    EXPECT_EQ(program.DAT_C.u8(97), 44);
    EXPECT_EQ(ProgramSections::UnpackPayload(program.PackCommon().mid(20, program.PackCommon().size() - 20)), program.DAT_C);

    program.Change_Insert(test_seam::key, 0);
    program.Change_AUX2(test_seam::key, 2048);
    EXPECT_EQ(program.DAT_C.mid(84, 2), (ByteBuffer{0, 0}));
    EXPECT_EQ(program.DAT_C.mid(108, 2), (ByteBuffer{8, 0}));
    EXPECT_EQ(program.ID_Aux2, 2048);

    const ByteBuffer before = program.DAT_C;
    program.Change_Insert(test_seam::key, 65536);
    program.Change_AUX1(test_seam::key, -1);
    EXPECT_EQ(program.DAT_C, before);
    EXPECT_EQ(program.ID_Insert, 0);
    EXPECT_EQ(program.ID_Aux1, 300);
}

TEST_F(ProgramAssignment, LayerAlgorithmAndInsertGoIntoTheLayerBlock) {
    program.Change_LayAlg(test_seam::key, 2, 129);
    const ByteBuffer& block = program.LAY_X[2]->MLbL;
    EXPECT_EQ(block.mid(158, 3), (ByteBuffer{0, 0x33, 129}));
    EXPECT_EQ(program.ID_Alg[2], 129);

    program.Change_LayInsert(test_seam::key, 0, 1025);
    EXPECT_EQ(program.LAY_X[0]->MLbL.get().mid(276, 2), (ByteBuffer{4, 1}));
    EXPECT_EQ(program.ID_LayInsert[0], 1025);
    EXPECT_EQ(program.ID_Alg[0], 0x3333);
    // The ids are in the layers' values too, so the blocks a write packs from them keep the ids.
    EXPECT_EQ(ProgramSections::UnpackPayload(program.PackLayer(2)).mid(158, 3), (ByteBuffer{0, 0x33, 129}));
    EXPECT_EQ(ProgramSections::UnpackPayload(program.PackLayer(0)).mid(276, 2), (ByteBuffer{4, 1}));

    // A layer without a block, or outside the program's slots, is left alone.
    program.Change_LayAlg(test_seam::key, 1, 7);
    program.Change_LayInsert(test_seam::key, 33, 7);
    program.Change_LayAlg(test_seam::key, -1, 7);
    EXPECT_TRUE(program.LAY_X[1]->MLbL.empty());
    EXPECT_EQ(program.ID_Alg[1], 0);

    program.SetAlgData(test_seam::key, 5, ByteBuffer{1, 2, 3});
    program.SetAlgData(test_seam::key, 33, ByteBuffer{9});
    EXPECT_EQ(program.Alg_Data[5], (ByteBuffer{1, 2, 3}));
    EXPECT_TRUE(program.Alg_Data[4].empty());
}

}  // namespace
