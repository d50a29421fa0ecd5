/*
 * Loads layers into a program in edit, as packed sections and as plain blocks, and compares the
 * stored block, the summary values read from it and the section packed again. The helpers build a
 * patterned 318-byte block and pack it; the loading calls put it into a numbered slot, and packing
 * that slot must give the same bytes back. Refusals come back as the result of the call, and the
 * scripted dialogs prove that no message box is raised as well. The name test also lends a local
 * store to the shared edit state and takes it back before the store is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codec/midi_codec.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/dialogs.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

ByteBuffer layerBlock(const std::string& name = "Piano") {
    ByteBuffer b(318);
    // 29 is odd, so the values repeat only after 256 bytes and neighbours always differ. A byte
    // moved by one place, or a lost top bit, therefore shows in a comparison.
    for (std::size_t i = 0; i < b.size(); ++i) b.setU8(i, static_cast<std::uint8_t>((i * 29 + 5) % 256));
    // Bytes 290 to 309 hold the name. They are cleared first so that a short name is followed by
    // zeros and not by the pattern.
    for (std::size_t i = 290; i < 310; ++i) b.setU8(i, 0);
    // Cutting at 20 letters keeps a long name from running into byte 310.
    b.setStr(290, name.substr(0, 20));
    return b;
}

using test_support::bytes;
using test_support::join;
using test_support::tail;

ByteBuffer packedLayer(const ByteBuffer& block) { return MIDI_codec_Module::Data_Pack(block); }

class ProgramLayersTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setDialogs(&dialogs); }
    // The dialogs are a member of the fixture, so the global pointer must be cleared before they
    // are destroyed.
    void TearDown() override { platform::setDialogs(nullptr); }

    platform::ScriptedDialogs dialogs;
    ZR5ProgClass p;
};

TEST_F(ProgramLayersTest, ReceivedLayerBecomesBlockAndSummary) {
    ByteBuffer b = layerBlock("Piano");
    b.setU8(16, 9);
    b.setU8(17, 3);
    // The algorithm id has its high byte at 158 and its low byte at 160: 1 * 256 + 200 = 456. Byte
    // 159 is set to 44 so that reading two adjacent bytes would give 300 and fail.
    b.setU8(158, 1);
    b.setU8(159, 44);
    b.setU8(160, 200);
    // The insert chain id lies in adjacent bytes, high byte first: 2 * 256 + 7 = 519.
    b.setU8(276, 2);
    b.setU8(277, 7);
    b.setU8(280, 2);
    const ByteBuffer section = packedLayer(b);
    // 318 bytes are 2544 bits, which need 364 bytes of 7 bits, and F7 ends the section.
    ASSERT_EQ(section.size(), 365u);

    ASSERT_TRUE(p.Unpack_Layer(test_seam::key, 5, section));
    EXPECT_EQ(p.LAY_X[5]->MLbL, b);
    EXPECT_EQ(p.LAY_X[5]->Layer_Name, "Piano");
    EXPECT_EQ(p.LayerCatM[5], 9);
    EXPECT_EQ(p.LayerCatS[5], 3);
    EXPECT_EQ(p.ID_Alg[5], 456) << "byte 159 between the two id bytes is not part of the id";
    EXPECT_EQ(p.ID_LayInsert[5], 519);
    EXPECT_EQ(p.LayFXMode[5], 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProgramLayersTest, PackingGivesBackTheReceivedSection) {
    const ByteBuffer section = packedLayer(layerBlock());
    ASSERT_TRUE(p.Unpack_Layer(test_seam::key, 0, section));
    const platform::ByteBuffer first = p.PackLayer(0);
    EXPECT_EQ(first, section);
    EXPECT_EQ(p.PackLayer(0), first) << "a second pack gives the same bytes";
    EXPECT_EQ(p.LAY_X[0]->MLbL, layerBlock());

    ZR5ProgClass other;
    // The slot is given by the caller and not by the section, so bytes packed from slot 0 load
    // into slot 31.
    ASSERT_TRUE(other.Unpack_Layer(test_seam::key, 31, first));
    EXPECT_EQ(other.LAY_X[31]->MLbL, layerBlock());
}

TEST_F(ProgramLayersTest, PlainBlockSettersStoreACopy) {
    ByteBuffer b = layerBlock("Strings");
    ASSERT_TRUE(p.Set_Layer(test_seam::key, 2, b));
    ASSERT_TRUE(p.CopyFrom_Layer(test_seam::key, 3, b));
    // The caller's buffer changes after both calls. A slot that shared it would now hold 99 at
    // byte 16 instead of the pattern's 213.
    b.setU8(16, 99);
    EXPECT_EQ(p.LAY_X[2]->MLbL, layerBlock("Strings"));
    EXPECT_EQ(p.LAY_X[3]->Layer_Name, "Strings");

    // An empty block is the one other length that is taken: it clears the slot, its name and its
    // categories.
    ASSERT_TRUE(p.Set_Layer(test_seam::key, 2, ByteBuffer()));
    EXPECT_TRUE(p.LAY_X[2]->MLbL.empty());
    EXPECT_EQ(p.LAY_X[2]->Layer_Name, "");
    EXPECT_EQ(p.LayerCatM[2], 0);
    EXPECT_TRUE(p.PackLayer(2).empty()) << "an empty layer packs to no bytes";
}

TEST_F(ProgramLayersTest, ShortLayerIsRefusedAndChangesNothing) {
    ASSERT_TRUE(p.Set_Layer(test_seam::key, 1, layerBlock("Kept")));
    const ByteBuffer full = packedLayer(layerBlock("Other"));
    // The sections are an empty one, one cut after 300 packed bytes, which is 262 whole bytes, and
    // one with an F7 after the first 100. The last still carries all the packed bytes, but the
    // early F7 ends the data there.
    const ByteBuffer sections[] = {ByteBuffer(), join({full.mid(0, 300), bytes({0xF7})}),
                                   join({full.mid(0, 100), bytes({0xF7}), tail(full, 100)})};
    for (const ByteBuffer& section : sections) {
        // Only the start of the text is compared, because the number of bytes it goes on to name
        // differs between the sections.
        EXPECT_NE(p.Unpack_Layer(test_seam::key, 1, section).text().find("The layer section received holds"), std::string::npos);
    }
    EXPECT_EQ(p.Set_Layer(test_seam::key, 1, layerBlock("Other").mid(0, 300)).text(),
              "The layer block received holds 300 bytes instead of 318. It was not taken; the program is unchanged.");
    EXPECT_FALSE(p.CopyFrom_Layer(test_seam::key, 1, layerBlock("Other").mid(0, 10)));
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
    EXPECT_EQ(p.LAY_X[1]->MLbL, layerBlock("Kept"));
    EXPECT_EQ(p.LAY_X[1]->Layer_Name, "Kept");
}

TEST_F(ProgramLayersTest, LayerIndexOutsideTheProgramIsRefused) {
    // Slots count from 0 and the message from 1, so index 33 is told as layer 34.
    EXPECT_EQ(p.Unpack_Layer(test_seam::key, 33, packedLayer(layerBlock())).text(),
              "Layer 34 does not exist in a program. Nothing was changed.");
    EXPECT_FALSE(p.Set_Layer(test_seam::key, -1, layerBlock()));
    EXPECT_TRUE(dialogs.messages.empty());
    // Packing has no result to refuse with, so an index outside the program gives an empty
    // section, the same as an empty layer.
    EXPECT_TRUE(p.PackLayer(40).empty());
    EXPECT_TRUE(p.PackLayer(-1).empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProgramLayersTest, LayerName) {
    auto store = std::make_unique<ZR5Class>();
    ByteBuffer keyMap = bytes("Grand Map");
    keyMap.resize(22);
    store->KeyMap.write(test_seam::key, 258).CopyFrom(keyMap);
    ByteBuffer blank = bytes(" ");
    blank.resize(22);
    store->KeyMap.write(test_seam::key, 259).CopyFrom(blank);
    // The edit state only points at the local store, so the pointer must be set back to null
    // before this test ends.
    editState().ZR5OBJ = store.get();

    struct Case {
        const char* what;
        std::string nameBytes;
        int keyMapId;
        std::string expected;
    };
    // A name that starts with a space gives way to the name of the key map whose id the layer
    // holds. If that key map is named by a space, or its id is beyond the store, the name is
    // empty. The hex literals are split before abc because those letters are hex digits and would
    // otherwise be read as part of the escape.
    const Case cases[] = {
        {"five letters then NUL", "Bells", 0, "Bells"},
        {"20 letters, no NUL", "ABCDEFGHIJKLMNOPQRST", 0, "ABCDEFGHIJKLMNOPQRST"},
        {"bytes above 20 belong to the name", "\x15\x16" "abc", 0, "\x15\x16" "abc"},
        {"a byte of 20 ends the name", "\x14" "abc", 0, ""},
        {"trailing spaces stay", "Pad  ", 0, "Pad  "},
        {"20 spaces: the key map's name", std::string(20, ' '), 258, "Grand Map"},
        {"leading space: the key map's name", " Abc", 258, "Grand Map"},
        {"key map named by one space", "  ", 259, ""},
        {"key map id beyond the store", "  ", 0xFFFF, ""},
    };
    for (const Case& c : cases) {
        ByteBuffer b = layerBlock("");
        b.setStr(290, c.nameBytes);
        // The key map id is a 16-bit value at byte 142; 0xFFFF is the largest it can hold.
        b.setU16(142, static_cast<std::uint16_t>(c.keyMapId));
        ASSERT_TRUE(p.Set_Layer(test_seam::key, 0, b)) << c.what;
        EXPECT_EQ(p.LAY_X[0]->Layer_Name, c.expected) << c.what;
    }

    // Clearing the pointer also sets up the last check: a blank name with no store to look in.
    editState().ZR5OBJ = nullptr;
    ByteBuffer b = layerBlock("");
    b.setStr(290, std::string(20, ' '));
    ASSERT_TRUE(p.Set_Layer(test_seam::key, 0, b));
    EXPECT_EQ(p.LAY_X[0]->Layer_Name, "") << "no store, no key map name";
}

}  // namespace
