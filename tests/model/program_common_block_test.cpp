/*
 * Follows a program's 133-byte common block from a received section to expanded values and back. A
 * section is a 20-byte name field followed by the packed block; Unpack_Common takes a whole
 * section, CopyFrom_Common a name and an unpacked block, and both fill DAT_C, CMN_E and the named
 * fields. Edits go into CMN_E and the fields, so the tests call CollectCommon before they look for
 * them in DAT_C. PackCommon then builds the section again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/midi_codec.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/dialogs/dialogs.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

using Bytes = std::vector<std::pair<int, int>>;     // (offset, byte)
using Elements = std::vector<std::pair<int, int>>;  // (CMN_E index, value)

using test_support::bytes;
using test_support::join;
using test_support::tail;

ByteBuffer packed(const ByteBuffer& block) { return MIDI_codec_Module::Data_Pack(block); }

// The name in a 20-byte field, zero padded.
ByteBuffer nameField(const std::string& name) {
    ByteBuffer field = bytes(name);
    field.resize(20);
    return field;
}

// A common block whose every byte survives an expansion and a collection: bytes that the collection
// normalises (52 keeps bit 0, 83 bits 0-2, 54 is the sign byte of 55) already hold their normal form.
ByteBuffer canonicalCommon() {
    ByteBuffer c(133);
    // 37 is odd, so the 133 generated bytes all differ and a shifted or swapped byte shows up. The
    // fixed bytes below must be set after this loop. Byte 72 needs no fix: it comes out as 115,
    // under its limit of 184.
    for (std::size_t i = 0; i < c.size(); ++i) c.setU8(i, static_cast<std::uint8_t>((i * 37 + 11) % 256));
    c.setStr(0, std::string("ZR5\x03\x03", 5));
    c.setU8(35, 4);
    c.setU8(52, 1);
    c.setU8(83, 5);
    // 0xF4 is -12 as a signed byte, so its sign byte 54 has to be 0xFF. The generated 217 there
    // would be rewritten by a collection and break the round trip.
    c.setU8(55, 0xF4);
    c.setU8(54, 0xFF);
    c.setU8(132, 120);
    return c;
}

class ProgramCommonBlockTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setDialogs(&dialogs); }
    // The platform holds a pointer to the fixture's member, so it is taken back before the fixture
    // is destroyed.
    void TearDown() override { platform::setDialogs(nullptr); }

    platform::ScriptedDialogs dialogs;
    ZR5ProgClass p;
};

TEST_F(ProgramCommonBlockTest, ReceivedSectionBecomesBlockAndExpandedValues) {
    ByteBuffer c = canonicalCommon();
    c.setU8(5, 3);
    c.setU8(6, 7);
    c.setU8(31, 2);
    c.setU8(32, 9);
    // Two-byte ids lie high byte first: 1025 is 4 * 256 + 1, bytes 4 and 1. The expanded value
    // sits at the element numbered after the first byte, here 84.
    c.setU16(84, 1025);
    c.setU16(96, 300);
    c.setU16(108, 4095);
    // Replaces the whole byte, so bit 2 is the only one set when GlobalsON is expected on.
    c.setU8(36, 0x04);
    const ByteBuffer section = join({nameField("Grand"), packed(c)});

    ASSERT_TRUE(p.Unpack_Common(test_seam::key, section));
    EXPECT_EQ(p.pName, "Grand");
    EXPECT_EQ(p.DAT_C, c);
    EXPECT_EQ(p.ProgramCatM, 3);
    EXPECT_EQ(p.ProgramCatS, 7);
    EXPECT_EQ(p.P_VersionMj, 2);
    EXPECT_EQ(p.P_VersionMn, 9);
    EXPECT_EQ(p.ProgramLayerNo, 4);
    EXPECT_EQ(p.ID_Insert, 1025);
    EXPECT_EQ(p.ID_Aux1, 300);
    EXPECT_EQ(p.ID_Aux2, 4095);
    EXPECT_EQ(p.CMN_E[84], 1025);
    EXPECT_EQ(p.CMN_E[96], 300);
    EXPECT_EQ(p.CMN_E[108], 4095);
    EXPECT_TRUE(p.QH7on);
    EXPECT_TRUE(p.GlobalsON);
    // Plain bytes come through unsigned: byte 61 holds 220 and stays 220, where the signed byte 55
    // would turn negative.
    EXPECT_EQ(p.CMN_E[61], c.u8(61));
    EXPECT_EQ(p.CMN_E[79], c.u8(79));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProgramCommonBlockTest, CollectingAndPackingGiveBackTheReceivedBytes) {
    // The name is exactly 16 characters, the most that packing writes, so the section can come
    // back byte for byte.
    const ByteBuffer section = join({nameField("Sixteen letters!"), packed(canonicalCommon())});
    ASSERT_TRUE(p.Unpack_Common(test_seam::key, section));
    p.CollectCommon();
    EXPECT_EQ(p.DAT_C, canonicalCommon());
    const platform::ByteBuffer first = p.PackCommon();
    EXPECT_EQ(first, section);
    EXPECT_EQ(p.PackCommon(), first) << "packing has no side effects";
    EXPECT_EQ(p.DAT_C, canonicalCommon());
}

TEST_F(ProgramCommonBlockTest, SpecialByteCodings) {
    struct Case {
        const char* what;
        Bytes in;
        Elements expanded;
        Bytes collected;  // the bytes after an immediate collection
    };
    // Worked codings: 0x85 in byte 86 splits into 5 for element 86 and top bit 1 for element 186.
    // 0xFD in byte 83 has bits 0 to 2 = 1, 0, 1, spread over elements 83, 176 and 177, and
    // collects as 5. The song's bytes 1 and 2 make 258 at element 8, the number of its second
    // byte, unlike the insert, which uses its first. A wrong sign byte 54 is corrected to 0xFF
    // when 55 is negative.
    const Case cases[] = {
        {"byte 36 bits 3 and 4 set: Attack and Legato Play off", {{36, 0x18}}, {{103, 0}, {105, 0}}, {{36, 0x18}}},
        {"byte 36 clear: negative-logic switches on", {{36, 0x00}}, {{103, 1}, {105, 1}, {100, 0}}, {{36, 0x00}}},
        {"byte 36 bits 5 and 6 are carried", {{36, 0x60}}, {{102, 0}, {104, 0}, {199, 0}}, {{36, 0x60}}},
        {"byte 36 bits 0, 1, 2, 7", {{36, 0x87}}, {{102, 1}, {104, 1}, {100, 1}, {199, 1}}, {{36, 0x87}}},
        {"byte 83 keeps bits 0 to 2", {{83, 0xFD}}, {{83, 1}, {176, 0}, {177, 1}}, {{83, 0x05}}},
        {"byte 52 keeps bit 0", {{52, 0x03}}, {{52, 1}}, {{52, 0x01}}},
        {"bytes 86 and 87: seven bits and a top bit", {{86, 0x85}, {87, 0x7F}}, {{86, 5}, {186, 1}, {87, 127}, {187, 0}},
         {{86, 0x85}, {87, 0x7F}}},
        {"bytes 95 and 107: bit 0, the other bits kept", {{95, 0xF3}, {107, 0x10}}, {{95, 1}, {107, 0}},
         {{95, 0xF3}, {107, 0x10}}},
        {"signed 55 with its sign byte 54", {{54, 0}, {55, 0xF4}}, {{55, -12}}, {{54, 0xFF}, {55, 0xF4}}},
        {"signed 37, 53, 58", {{37, 0xFE}, {53, 0x80}, {58, 0x7F}}, {{37, -2}, {53, -128}, {58, 127}},
         {{37, 0xFE}, {53, 0x80}, {58, 0x7F}}},
        {"255 in 40 to 51 stays 255", {{41, 255}, {51, 255}}, {{41, 255}, {51, 255}}, {{41, 255}, {51, 255}}},
        {"16-bit song 7-8", {{7, 0x01}, {8, 0x02}}, {{8, 258}}, {{7, 0x01}, {8, 0x02}}},
        {"16-bit insert 84-85", {{84, 0x04}, {85, 0x01}}, {{84, 1025}}, {{84, 0x04}, {85, 0x01}}},
        {"255/255 pair", {{96, 0xFF}, {97, 0xFF}}, {{96, 65535}}, {{96, 0xFF}, {97, 0xFF}}},
        // the global LFO's minimum rate: -4..-1 as their low 8 bits, any other byte as it is
        {"min rate 72 of -4", {{72, 252}}, {{72, -4}}, {{72, 252}}},
        {"min rate 72 of -1", {{72, 255}}, {{72, -1}}, {{72, 255}}},
        {"min rate 72 of 184", {{72, 184}}, {{72, 184}}, {{72, 184}}},
        {"min rate 72 beyond the range is held to 184", {{72, 200}}, {{72, 184}}, {{72, 184}}},
    };
    for (const Case& c : cases) {
        // Starts from zeros for each case, so a case lists just the bytes that matter to it. The
        // program itself is shared by the cases.
        ByteBuffer block(133);
        for (auto [offset, byte] : c.in) {
            block.setU8(static_cast<std::size_t>(offset), static_cast<std::uint8_t>(byte));
        }
        p.CopyFrom_Common(test_seam::key, "x", block);
        for (auto [element, value] : c.expanded) {
            EXPECT_EQ(p.CMN_E[static_cast<std::size_t>(element)], value) << c.what << " element " << element;
        }
        p.CollectCommon();
        for (auto [offset, byte] : c.collected) {
            EXPECT_EQ(p.DAT_C.u8(static_cast<std::size_t>(offset)), byte) << c.what << " byte " << offset;
        }
    }
}

TEST_F(ProgramCommonBlockTest, CollectionWritesEditedValues) {
    p.CopyFrom_Common(test_seam::key, "x", ByteBuffer(133));
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 55, 5);
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 41, -1);
    // Expansion keeps only bit 0 of byte 52, but collection writes the element's low 8 bits, so -1
    // gives 0xFF.
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 52, -1);
    // 300 is 1 * 256 + 44, bytes 0x01 and 0x2C.
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 84, 300);
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 37, -3);
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 103, 1);  // Legato Play on: bit 4 clear
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 105, 0);  // Attack off: bit 3 set
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 186, 1);
    // Together with the top bit from element 186 this makes 0x80 + 10 = 0x8A.
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 86, 10);
    // 70000 is 0x11170; its low 16 bits 0x1170 go out as 0x11 and 0x70.
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 8, 70000);  // beyond 16 bits: the low 16 bits are kept
    p.SetLayerCount(test_seam::key, 12);
    p.SetCategory(test_seam::key, 2);
    ProgramInEditWrites::putVersion(test_seam::key, p, 99, p.P_VersionMn);  // not written back
    p.CollectCommon();
    const Bytes expected = {{55, 0x05}, {54, 0x00}, {41, 0xFF}, {52, 0xFF}, {84, 0x01}, {85, 0x2C}, {37, 0xFD},
                            {36, 0x08}, {86, 0x8A}, {7, 0x11}, {8, 0x70}, {35, 12},  {5, 2},    {31, 0}};
    for (auto [offset, byte] : expected) EXPECT_EQ(p.DAT_C.u8(static_cast<std::size_t>(offset)), byte) << offset;
    EXPECT_EQ(p.ID_Insert, 300);
}

TEST_F(ProgramCommonBlockTest, OrganMarkerAndUnnamedElements) {
    // The neighbours 119 and 121 show that the marker is matched exactly. As 120 comes first, they
    // also show that the switch is turned off again.
    for (auto [marker, on] : {std::pair{120, true}, {119, false}, {121, false}}) {
        ByteBuffer block(133);
        block.setU8(132, static_cast<std::uint8_t>(marker));
        ProgramInEditWrites::putCommonElement(test_seam::key, p, 1, 77);
        p.CopyFrom_Common(test_seam::key, "x", block);
        EXPECT_EQ(p.QH7on, on) << marker;
        EXPECT_EQ(p.CMN_E[1], 77) << "elements the coding does not name keep their value";
    }
}

TEST_F(ProgramCommonBlockTest, NameField) {
    const ByteBuffer block = packed(canonicalCommon());
    ASSERT_TRUE(p.Unpack_Common(test_seam::key, join({nameField("String"), block})));
    EXPECT_EQ(p.pName, "String");
    // Twenty characters fill the field with no zero to end them; receiving keeps all of them,
    // although packing writes at most 16.
    ASSERT_TRUE(p.Unpack_Common(test_seam::key, join({bytes("Twenty letters name!"), block})));
    EXPECT_EQ(p.pName, "Twenty letters name!");

    p.Rename(test_seam::key, "Seventeen letters");
    EXPECT_EQ(p.PackCommon().mid(0, 20), nameField("Seventeen letter"))
        << "the instrument's names use at most 16 bytes of the 20-byte field";

    // The literal is split because a hex escape takes every hex digit after it: \x01A would be one
    // character. The bytes 0xE9 and 0x01 each become one question mark.
    p.Rename(test_seam::key, "Caf\xE9\x01" "A");
    EXPECT_EQ(p.PackCommon().mid(0, 20), nameField("Caf??A"))
        << "only printable ASCII goes into SysEx";

    p.CopyFrom_Common(test_seam::key, std::string("Eight ch") + std::string(12, '\0'), canonicalCommon());
    EXPECT_EQ(p.pName, "Eight ch");
}

TEST_F(ProgramCommonBlockTest, ShortSectionIsRefusedAndChangesNothing) {
    ASSERT_TRUE(p.Unpack_Common(test_seam::key, join({nameField("Kept"), packed(canonicalCommon())})));
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 1, 5);
    const ByteBuffer before = p.DAT_C;
    const auto expandedBefore = p.CMN_E;

    const ByteBuffer full = packed(canonicalCommon());
    // Nothing at all, less than a name field, a name without a block, a block cut after 100 packed
    // bytes, and one ended early by F7. Three of them carry a full name field, so the name may be
    // taken only once the block has proved whole.
    const ByteBuffer sections[] = {
        ByteBuffer(),
        bytes("Short"),
        nameField("Other"),
        join({nameField("Other"), full.mid(0, 100), bytes({0xF7})}),
        join({nameField("Other"), full.mid(0, 40), bytes({0xF7}), tail(full, 40)}),  // bytes after F7 are not read
    };
    for (const ByteBuffer& s : sections) {
        const platform::Outcome refused = p.Unpack_Common(test_seam::key, s);
        EXPECT_NE(refused.text().find("It was not taken; the program is unchanged."), std::string::npos);
        EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
        EXPECT_EQ(p.pName, "Kept");
        EXPECT_EQ(p.DAT_C, before);
        EXPECT_EQ(p.CMN_E, expandedBefore);
        // Byte 35 of the block taken first.
        EXPECT_EQ(p.ProgramLayerNo, 4);
    }
}

TEST_F(ProgramCommonBlockTest, ShortBlockIsNeverReadOrWrittenPastItsEnd) {
    // Offsets 0..39 exist: the layer count at 35 and the switches at 36 are inside, the insert id
    // at 84 and the organ marker at 132 are not.
    ByteBuffer shortBlock(40);
    shortBlock.setU8(35, 3);
    shortBlock.setU8(36, 0x18);
    p.CopyFrom_Common(test_seam::key, "x", shortBlock);
    EXPECT_EQ(p.ProgramLayerNo, 3);
    EXPECT_EQ(p.ID_Insert, 0) << "bytes beyond the end read as 0";
    EXPECT_FALSE(p.QH7on);
    // This value has no bytes to go to; collecting must drop it and not lengthen the block.
    ProgramInEditWrites::putCommonElement(test_seam::key, p, 84, 500);
    p.CollectCommon();
    EXPECT_EQ(p.DAT_C.size(), 40u);
    EXPECT_EQ(p.DAT_C.u8(36), 0x18);

    p.CopyFrom_Common(test_seam::key, "", ByteBuffer());
    // With no byte 35 the count reads as 0; the 3 of the block before must not linger.
    EXPECT_EQ(p.ProgramLayerNo, 0);
    p.CollectCommon();
    EXPECT_TRUE(p.DAT_C.empty());
}

}  // namespace
