// The blocks behind a stored program's layers: their lengths and places, their transfer forms and
// imports, and the DSP block values of a layer.

#include <gtest/gtest.h>

#include <string>

#include "codec/midi_codec.h"
#include "model/objects/store/stored_program.h"
#include "stored_program_fixtures.h"

namespace {

using platform::ByteBuffer;
using namespace stored_program_fixtures;
using MIDI_codec_Module::Data_Pack;

// The lengths come from the blocks' own 16-bit counts; the blocks behind are found from them.
TEST(StoredProgramTail, InfoLengthsPlaceTheBlocksBehind) {
    // The info block is 4 bytes plus, for each entry, 8 bytes and its text: "hello" and an empty
    // text give 4 + 2 * 8 + 5 = 25.
    struct Case {
        const char* what;
        ByteBuffer info;
        std::size_t length;
    };
    // The first byte is changed to show that the length depends on the count and not on the
    // version bytes in front of it.
    ByteBuffer countedZero = infoBlock({});
    countedZero.setU8(0, 0xEE);
    const Case cases[] = {
        {"no entries", countedZero, 4},
        {"texts of 5 and 0 bytes", infoBlock({"hello", ""}), 25},
        {"a text of 300 bytes", infoBlock({std::string(300, 't')}), 312},
        {"256 entries", infoBlock(std::vector<std::string>(256, "ab")), 4 + 256 * 10},
    };
    // The 300-byte text and the 256 entries both need the high byte of their 16-bit counts. If
    // only the low byte were read, 256 would become 0 and each block behind would be looked for
    // too early.
    for (const Case& c : cases) {
        const ObjProgramClass p = programOf(wholeProgram({.layers = 1, .info = c.info, .table = tableBlock(3)}));
        EXPECT_EQ(p.Len_Info(), c.length) << c.what;
        EXPECT_EQ(p.OF_VPS(), p.OF_Info() + c.length) << c.what;
        EXPECT_EQ(p.GET_VPS(), tableBlock(3)) << c.what;
        EXPECT_EQ(p.GET_ARP(), arpBlock(1)) << c.what;
        EXPECT_EQ(p.GET_PAD(), padBlock(1)) << c.what;
    }
    const ObjProgramClass noLayers = programOf(wholeProgram({.layers = 0}));
    EXPECT_EQ(noLayers.OF_Info(), 250u);
    EXPECT_EQ(noLayers.GET_Info(), infoBlock({"hello", ""}));

    ObjProgramClass bigTable = programOf(wholeProgram({.table = tableBlock(300)}));
    // The table is 4 bytes plus 4 per entry, so 300 entries take 1204 bytes.
    EXPECT_EQ(bigTable.Len_VPS(), 1204u);
    EXPECT_EQ(bigTable.GET_PAD(), padBlock(1));
}

TEST(StoredProgramTail, BlocksThatDataEndsInsideAreCutAtItsEnd) {
    ObjProgramClass p = programOf(wholeProgram());
    // DATA now ends ten bytes into the arpeggiator block, so that block comes back short and the
    // pad block, which would start behind the end, comes back empty.
    p.DATA.resize(p.OF_ARP() + 10);
    EXPECT_EQ(p.GET_ARP(), arpBlock(1).mid(0, 10));
    EXPECT_TRUE(p.GET_PAD().empty());
    // An entry count far beyond the bytes present reads no further than DATA.
    p.DATA.setU8(p.OF_Info() + 2, 0xFF);
    // With 0xFF in the high byte the count is at least 65280 entries, so the computed offsets lie
    // far past the end and each getter has to cut its range to DATA.
    EXPECT_LE(p.GET_VPS().size(), p.DATA.size());
    EXPECT_TRUE(p.GET_PAD().empty());
}

TEST(StoredProgramTail, TransferFormsCarryASizeHeader) {
    const ObjProgramClass p = programOf(wholeProgram({.table = tableBlock(2)}));
    const ByteBuffer table = p.PACK_VirTable_Data();
    // The two-entry table is 4 + 2 * 4 = 12 bytes before it gets its size header and is packed.
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table, transferForm(tableBlock(2)));
    EXPECT_EQ(p.PACK_Info_Data(), transferForm(infoBlock({"hello", ""})));
    EXPECT_EQ(p.EXPORT_info(), p.PACK_Info_Data());
}

TEST(StoredProgramTail, ImportsReplaceTheBlockAndMoveTheBlocksBehind) {
    ObjProgramClass p = programOf(wholeProgram({.info = infoBlock({"ab"}), .table = tableBlock(1)}));
    const std::size_t before = p.DATA.size();
    const ByteBuffer longer = infoBlock({"a longer text", "and another"});
    ASSERT_TRUE(p.IMPORT_Info(transferForm(longer)));
    // The import writes its own version bytes 1 and 2 over those of the payload, so the expected
    // block is stamped the same way.
    ByteBuffer stamped = longer;
    stamped.setU8(0, 1);
    stamped.setU8(1, 2);
    EXPECT_EQ(p.GET_Info(), stamped);
    // The old block takes 4 + 8 + 2 = 14 bytes and the new one 4 + 16 + 24 = 44, so DATA grows by
    // 30 and the blocks behind move by as much.
    EXPECT_EQ(p.DATA.size(), before + longer.size() - infoBlock({"ab"}).size());
    EXPECT_EQ(p.GET_VPS(), tableBlock(1));
    EXPECT_EQ(p.GET_ARP(), arpBlock(1));
    EXPECT_EQ(p.GET_PAD(), padBlock(1));

    ByteBuffer table = tableBlock(5);
    table.setU8(0, 0);
    table.setU8(1, 3);
    ASSERT_TRUE(p.IMPORT_VirPar(transferForm(table)));
    EXPECT_EQ(p.GET_VPS(), table) << "the table keeps its own version bytes";
    EXPECT_EQ(p.GET_PAD(), padBlock(1));
}

// A block whose counts do not give its length would misplace every block behind it.
TEST(StoredProgramTail, ImportsRefuseBlocksThatDoNotHoldWhatTheyCount) {
    ObjProgramClass p = programOf(wholeProgram());
    const ByteBuffer before = p.DATA;
    ByteBuffer overCounted = infoBlock({"ab"});
    // The count says two entries while the block holds one.
    overCounted.setU8(3, 2);
    // The opposite case: one byte more than the two counted entries account for.
    ByteBuffer trailing = tableBlock(2);
    trailing.append(std::uint8_t{0});
    EXPECT_FALSE(p.IMPORT_Info(transferForm(overCounted)));
    EXPECT_FALSE(p.IMPORT_Info(Data_Pack(ByteBuffer{0, 0, 0})));
    EXPECT_FALSE(p.IMPORT_VirPar(transferForm(trailing)));
    EXPECT_EQ(p.DATA, before);

    ObjProgramClass shortData = programOf(wholeProgram({.layers = 2}));
    // DATA stops one byte before the place of the info block. The block itself is valid, but there
    // is nowhere to put it.
    shortData.DATA.resize(shortData.OF_Info() - 1);
    EXPECT_FALSE(shortData.IMPORT_Info(transferForm(infoBlock({}))));
}

TEST(StoredProgramTail, DspBlockValuesOfALayer) {
    ObjProgramClass p = programOf(wholeProgram({.layers = 3}));
    const std::size_t b = ObjProgramClass::OF_Layer(2);
    p.DATA.setU8(b + 199, 200);
    // Box values are signed bytes: 200 reads as 200 - 256 = -56, while 100 stays 100.
    EXPECT_EQ(p.get_Mod_B_Box(2, 13), -56);
    p.DATA.setU8(b + 199, 100);
    EXPECT_EQ(p.get_Mod_B_Box(2, 13), 100);
    // Byte 1049 is layer byte 164 of layer 2 (885 + 164), and 0x81 is 129 - 256 = -127.
    p.DATA.setU8(1049, 0x81);
    EXPECT_EQ(p.get_Mod_A_Box(2, 0), -127);
    p.DATA.setU8(b + 251, 5);
    EXPECT_EQ(p.get_Mod_D_Box(2, 14), 2) << "function 5 uses the layout of function 2";
    // Value 10 of this block is read from eleven bytes behind layer byte 229, not ten.
    p.DATA.setU8(b + 229 + 10 + 1, 3);
    EXPECT_EQ(p.get_Mod_C_Box(2, 10), 3);
    EXPECT_EQ(p.get_Mod_C_Box(2, 11), 0);
    EXPECT_EQ(p.get_Mod_C_Box(2, 12), 0);
    EXPECT_EQ(ObjProgramClass().get_Mod_A_Box(0, 0), 0);
}

}  // namespace
