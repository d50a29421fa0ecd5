// Blocks of the program in edit are written back into the stored program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "model/stored_program_edit_fixture.h"
#include "stored_program_fixtures.h"
#include "support/store_fixtures.h"

namespace {

using stored_program_edit_fixture::StoredProgramEditBuffer;

using platform::ByteBuffer;
using namespace stored_program_fixtures;

TEST_F(StoredProgramEditBuffer, BlocksWrittenBackIntoTheStoredProgram) {
    // With two layers the stored form is name at 0, five header bytes at 20, common block at 25 to
    // 157, organ block at 157 to 248, then the layers from 249.
    ObjProgramClass p = programOf(wholeProgram({.layers = 2}));
    ByteBuffer common = seeded(133, 70);
    common.setU8(35, 2);  // the layer count stays that of the blocks
    ASSERT_TRUE(p.SET_Common("Written", common));
    EXPECT_EQ(p.Name(), "Written");
    // The seeded block starts with other bytes, so its first five are not what ends up in the
    // stored program; the comparison below therefore starts at block offset 5, stored offset 30.
    EXPECT_EQ(p.DATA.str(25, 5), std::string("ZR5\x03\x03", 5));
    EXPECT_EQ(p.DATA.mid(30, 128), common.mid(5, 128));
    ByteBuffer organ = seeded(92, 71);
    // Organ byte 0 and common byte 132 share stored byte 157 (25 + 132), so this must follow
    // SET_Common, which would overwrite it.
    organ.setU8(0, 120);
    ASSERT_TRUE(p.SET_QH7(organ));
    EXPECT_TRUE(p.QH7on()) << "the organ block, written last, sets byte 157";
    ASSERT_TRUE(p.SET_Layer(1, layerBlock(99)));
    EXPECT_EQ(p.GET_Layer(1), layerBlock(99));

    const std::size_t before = p.DATA.size();
    // Entries cost 8 bytes plus their text: the default block takes 4 + 13 + 8 = 25 bytes, this
    // one 4 + 13 + 8 + 16 = 41, hence the growth of 16.
    const ByteBuffer longer = infoBlock({"hello", "", "abcdefgh"});
    ASSERT_TRUE(p.SET_Info(longer));
    EXPECT_EQ(p.DATA.size(), before + 16);
    // The version bytes are left out here because infoBlock makes them 0, 3 while the stored block
    // reads 1, 2.
    EXPECT_EQ(p.GET_Info().mid(2, longer.size() - 2), longer.mid(2, longer.size() - 2));
    EXPECT_EQ(p.GET_Info().u8(0) * 256 + p.GET_Info().u8(1), 0x0102);
    // The pad block lies behind the info block, so finding it intact shows that the tail moved
    // along with the growth.
    EXPECT_EQ(p.GET_PAD(), padBlock(1));
}

TEST_F(StoredProgramEditBuffer, WriteBackRefusesShortBlocksAndMissingLayers) {
    ObjProgramClass p = programOf(wholeProgram({.layers = 2}));
    const ByteBuffer before = p.DATA;
    // All five calls run on the same program while the list is built, so one comparison with the
    // earlier bytes covers them together. Layer indexes count from 0 but the message counts from
    // 1: index 2 is reported as layer 3. The info block counts one entry and holds none.
    const std::vector<std::pair<Taken, std::string>> refused = {
        {p.SET_Common("x", ByteBuffer(132)), "The common block holds 132 bytes instead of 133. The stored program is unchanged."},
        {p.SET_QH7(ByteBuffer(91)), "The organ-mode block holds 91 bytes instead of 92. The stored program is unchanged."},
        {p.SET_Layer(0, ByteBuffer(317)), "The layer block holds 317 bytes instead of 318. The stored program is unchanged."},
        {p.SET_Layer(2, layerBlock(1)), "Layer 3 does not exist in the stored program. The stored program is unchanged."},
        {p.SET_Info(ByteBuffer{0, 0, 0, 1}), "The info pages do not hold the entries they count. The stored program is unchanged."},
    };
    for (const auto& [taken, why] : refused) {
        EXPECT_FALSE(taken) << why;
        EXPECT_EQ(taken.problems.text(), why);
    }
    EXPECT_EQ(p.DATA, before);
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";

    // Both blocks are well formed here, so the refusal comes from the program having no data.
    ObjProgramClass empty;
    EXPECT_FALSE(empty.SET_Common("x", ByteBuffer(133)));
    EXPECT_FALSE(empty.SET_Info(infoBlock({})));
    EXPECT_FALSE(empty.OK());
}

}  // namespace
