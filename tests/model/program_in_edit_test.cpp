/*
 * Checks what a program in edit holds when new, after its setters, and after the set of edit
 * programs is made again. The first tests use a local program bound to no channel; the later ones
 * use editState().ZR5EDIT, which MakeEditPrograms fills and resetEditState clears. That state
 * outlives a test, so tests that fill it reset it before they end.
 */
#include "model/objects/programs_in_edit/program_in_edit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

TEST(ProgramInEdit, NewProgramIsEmpty) {
    const ZR5ProgClass p;
    EXPECT_EQ(p.ProgramLayerNo, 0);
    EXPECT_EQ(p.ProgramName(), "");
    EXPECT_FALSE(p.QH7on);
    EXPECT_FALSE(p.QH7_Data.get().has_value());
    for (const ByteBuffer* block : {&p.DAT_C, &p.DAT_K, &p.DAT_I, &p.DAT_VPS.get(), &p.DAT_ARP.get(), &p.DAT_PAD.get()}) {
        EXPECT_TRUE(block->empty());
    }
    for (const auto& layer : p.LAY_X) {
        // Each slot has its layer object from the start, so an unused layer shows by its empty
        // block and not by a null pointer.
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->MLbL.empty());
    }
    EXPECT_FALSE(p.EditChannel().has_value());
}

TEST(ProgramInEdit, NameIsReadWithoutItsNulPadAndRenameKeepsItWhole) {
    ZR5ProgClass p;
    // Gives Rename a block to leave alone: the name is kept beside DAT_C, not in it.
    p.CopyFrom_Common(test_seam::key, "", ByteBuffer(133));
    const ByteBuffer common = p.DAT_C;
    // Only NULs at the end are pad: "abc" with two NULs reads as "abc", while one inside or in
    // front stays. The lengths are passed because a plain literal would stop at its first NUL. The
    // 24-character name is longer than the 20-byte field of a section and is still stored whole.
    const struct {
        std::string stored;
        std::string name;
    } cases[] = {
        {std::string("abc\0def", 7), std::string("abc\0def", 7)},
        {std::string("abc\0\0", 5), "abc"},
        {"abcdef", "abcdef"},
        {"A name of 24 characters.", "A name of 24 characters."},
        {std::string("\0x", 2), std::string("\0x", 2)},
        {std::string(3, '\0'), ""},
    };
    for (const auto& c : cases) {
        p.Rename(test_seam::key, c.stored);
        EXPECT_EQ(p.pName, c.stored) << "stored unchanged, neither cut nor filled";
        EXPECT_EQ(p.ProgramName(), c.name);
        EXPECT_EQ(p.DAT_C, common);
    }
}

TEST(ProgramInEdit, BlockSettersStoreACopyAndChangeNothingElse) {
    ZR5ProgClass p;
    ByteBuffer organ(92);
    organ.setU8(0, 120);
    p.CopyFrom_QH7(test_seam::key, organ);
    // Changed after the call, so a program that shared the caller's buffer would show 9 below.
    organ.setU8(1, 9);
    EXPECT_EQ(p.DAT_K.size(), 92u);
    EXPECT_EQ(p.DAT_K.u8(1), 0) << "the caller's buffer is not kept";
    EXPECT_FALSE(p.QH7on) << "the organ marker of the common block decides, not this one";

    const ByteBuffer info{0, 1, 0, 0}, table{0, 1, 0, 1, 9, 9, 9, 9}, arp(34), pad(22);
    p.CopyFrom_Info(test_seam::key, info);
    p.CopyFrom_VPS(test_seam::key, table);
    p.CopyFrom_ARP(test_seam::key, arp);
    p.CopyFrom_PAD(test_seam::key, pad);
    EXPECT_EQ(p.DAT_I, info);
    EXPECT_EQ(p.DAT_VPS, table);
    EXPECT_EQ(p.DAT_ARP, arp);
    EXPECT_EQ(p.DAT_PAD, pad);
    // Replaces the 22 bytes stored just before; nothing of the longer block remains.
    p.CopyFrom_PAD(test_seam::key, ByteBuffer{1, 2, 3});
    EXPECT_EQ(p.DAT_PAD.size(), 3u) << "any length is stored as given";
    EXPECT_TRUE(p.DAT_C.empty());
}

TEST(ProgramInEdit, EditProgramsAreMadeOnePerChannelAndBound) {
    Program_Banks_Module::MakeEditPrograms();
    for (int c = 0; c < 16; ++c) {
        const auto& program = editState().ZR5EDIT[static_cast<std::size_t>(c)];
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(program->EditChannel(), c);
        // 32 is the last slot, so binding a program has to reach its layers to the end.
        EXPECT_EQ(program->LAY_X[32]->Channel(), c) << "layers use their channel's DSP tables";
        EXPECT_EQ(program->ProgramLayerNo, 0);
    }
    // The array has a cell past the 16 channels, which stays empty; a program cannot be bound to
    // 16 either.
    EXPECT_EQ(editState().ZR5EDIT[16], nullptr);
    EXPECT_NE(editState().ZR5EDIT[0], editState().ZR5EDIT[1]);
    EXPECT_THROW(editState().ZR5EDIT[0]->BindChannel(16), std::out_of_range);
    EXPECT_THROW((void)editState().ZR5EDIT[0]->LAY_X[33], std::out_of_range) << "slots 0..32 only";

    resetEditState();
    for (const auto& cell : editState().ZR5EDIT) EXPECT_EQ(cell, nullptr);
}

// Making the programs in edit again empties each one in place: the same objects, still bound to
// their channels, with nothing left of what they held, down to each layer's values.
TEST(ProgramInEdit, EditProgramsMadeAgainAreEmptiedInPlace) {
    Program_Banks_Module::MakeEditPrograms();
    // This reference and the layer pointer outlast the second MakeEditPrograms only because it
    // keeps the objects. They must not be used after resetEditState.
    ZR5ProgClass& program = *editState().ZR5EDIT[5];
    const LayerIntClass* const layer = program.LAY_X[2].get();
    ByteBuffer common(133);
    common.setU8(35, 3);
    program.CopyFrom_Common(test_seam::key, "Full", common);
    ByteBuffer block(318);
    // Gives bytes 1..90 and never 0, so a layer value left behind differs from that of an empty
    // layer.
    for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(1 + i % 90));
    ASSERT_TRUE(program.Set_Layer(test_seam::key, 2, block));
    // Takes the channel from one layer, so that finding 5 there later proves the layers are bound
    // again and did not merely keep it.
    program.LAY_X[2]->ClearChannel();
    program.Notes.write(test_seam::key) = "notes";
    program.QH7on.write(test_seam::key) = true;
    program.QH7_Data.write(test_seam::key) = ByteBuffer(92);
    program.CopyFrom_QH7(test_seam::key, ByteBuffer(92));
    program.CopyFrom_Info(test_seam::key, ByteBuffer(8));
    program.CopyFrom_ARP(test_seam::key, ByteBuffer(34));
    program.SetAlgData(test_seam::key, 2, ByteBuffer(24));
    program.Change_Insert(test_seam::key, 77);
    // The yardstick for an emptied program. It has no channel while the other is bound to 5, and
    // yet Render_Obj must give the same for both.
    const ZR5ProgClass fresh;

    Program_Banks_Module::MakeEditPrograms();
    ASSERT_EQ(editState().ZR5EDIT[5].get(), &program);
    EXPECT_EQ(program.LAY_X[2].get(), layer);
    EXPECT_EQ(program.EditChannel(), 5);
    EXPECT_EQ(layer->Channel(), 5);
    EXPECT_EQ(program.Render_Obj(), fresh.Render_Obj());
    EXPECT_EQ(program.ProgramName(), "");
    EXPECT_EQ(program.ProgramLayerNo, 0);
    EXPECT_EQ(program.CMN_E, fresh.CMN_E);
    EXPECT_EQ(program.ID_Insert, 0);
    EXPECT_EQ(program.LayerCatM, fresh.LayerCatM);
    EXPECT_EQ(program.Notes.get(), "");
    EXPECT_FALSE(program.QH7on);
    EXPECT_FALSE(program.QH7_Data.get().has_value());
    EXPECT_TRUE(program.Alg_Data[2].empty());
    const ZR5ProgClass& cleared = program;
    for (const ByteBuffer* b : {&cleared.DAT_C, &cleared.DAT_K, &cleared.DAT_I, &cleared.DAT_ARP.get()}) EXPECT_TRUE(b->empty());
    EXPECT_TRUE(layer->MLbL.empty());
    // The expanded values are compared as well as the block, since emptying MLbL alone would leave
    // the old ones in DAT_L.
    EXPECT_EQ(layer->DAT_L, fresh.LAY_X[2]->DAT_L);
    EXPECT_EQ(layer->Layer_Name, "");
    EXPECT_EQ(layer->LayerTag, 0);
    resetEditState();
}
