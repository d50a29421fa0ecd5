// Algorithm and layer records: written and read back, the section forms, and the checks that keep
// damaged file data from the instrument.

#include <gtest/gtest.h>

#include <string>

#include "codec/midi_codec.h"
#include "file_folder_fixture.h"
#include "files/data_folder/algorithm_files.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
namespace Files = ZR5_File_Module;
using test_support::repeated;

// A well-formed section: 28 data bytes, the highest 27 * 4 = 108 and so below 128, then the
// closing F7. The data bytes all differ, so a shifted or shortened copy does not compare equal.
ByteBuffer section() {
    ByteBuffer s(29);
    for (std::size_t i = 0; i < 28; ++i) s.setU8(i, static_cast<std::uint8_t>(i * 4));
    s.setU8(28, 0xF7);
    return s;
}

class AlgorithmFiles : public file_fixtures::FileFolderTest {};

TEST_F(AlgorithmFiles, AlgorithmFileReadsBackTheSectionAndAllSixtyModulationValues) {
    Files::ModSources a, b, c, d;
    // Four sources of 15 slots make the sixty values. They run over 127 (d ends at 14 * 17 = 238)
    // and follow a different pattern in each array, so a lost top bit or two arrays exchanged
    // would show.
    for (int j = 0; j < Files::kModSlots; ++j) {
        a[j] = j;
        b[j] = 255 - j;
        c[j] = 128 + j;
        d[j] = j * 17;
    }
    ASSERT_TRUE(Files::Save_Single_Alg(section(), a, b, c, d, false, path("x.5ag")).done);
    const std::string text = read("x.5ag");
    // The record takes 10 + 4 + 29 + 14 = 57 bytes for start tag, id, section and end tag with id;
    // the function block takes 10 + 60 + 10 = 80.
    EXPECT_EQ(text.size(), 137u);
    EXPECT_EQ(text.substr(0, 14), "Alg**Data>0000");

    ByteBuffer back;
    Files::ModSources a2, b2, c2, d2;
    Files::U_Format_ZR5_AlgFun(text, back, a2, b2, c2, d2);
    EXPECT_EQ(back, section());
    EXPECT_EQ(a2, a);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(c2, c);
    EXPECT_EQ(d2, d);
}

TEST_F(AlgorithmFiles, MissingPartsReadAsZerosOrAnEmptySection) {
    ByteBuffer s = ByteBuffer::fromString("old");
    Files::ModSources a{}, b{}, c{}, d{};
    // Filled with 9 so that the zeros expected below must have been written by the reader.
    a.fill(9);
    Files::U_Format_ZR5_AlgFun("Alg**Data>0000" + section().toString() + "<Alg**Data0000AlgFnData>\x05<AlgFnData", s, a, b,
                               c, d);
    // The block holds the single byte 5, so a[0] takes it and the slots after it read as 0.
    EXPECT_EQ(s, section());
    EXPECT_EQ(a[0], 5);
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(d[14], 0);
    // With no algorithm record in the text, the section from the call before is emptied, not kept.
    Files::U_Format_ZR5_AlgFun("AlgFnData><AlgFnData", s, a, b, c, d);
    EXPECT_TRUE(s.empty());
}

// A function block at the front of a file ends at its own end tag, also before the file's byte 15,
// and never takes the bytes of that tag as sources from a later end tag.
TEST_F(AlgorithmFiles, TheFunctionBlockEndsAtItsOwnEndTag) {
    ByteBuffer s;
    Files::ModSources a{}, b{}, c{}, d{};
    // The first end tag stands at byte 13, right after the 10-byte start tag and three values. The
    // bytes 4 and 5 lie behind it and must not be taken.
    Files::U_Format_ZR5_AlgFun("AlgFnData>\x01\x02\x03<AlgFnData\x04\x05<AlgFnData", s, a, b, c, d);
    // The slots not listed are zero, so this also checks that nothing follows the three values.
    const Files::ModSources expected{1, 2, 3};
    EXPECT_EQ(a, expected);
}

// A section whose bytes spell the function block's start tag is written and read back as it was:
// the block is the one behind the record, not one in the section.
TEST_F(AlgorithmFiles, ASectionThatSpellsTheFunctionBlocksTagReadsBackAsWritten) {
    ByteBuffer spelled = section();
    const std::string tag = "AlgFnData>";
    // The tag fills bytes 4 to 13 of the section; its letters are below 128 and the F7 at byte 28
    // stays in place.
    for (std::size_t i = 0; i < tag.size(); ++i) spelled.setU8(4 + i, static_cast<std::uint8_t>(tag[i]));
    Files::ModSources a{}, b{}, c{}, d{};
    // The first and the last array are the ones filled, so a block read from the wrong place shows
    // at either end.
    a.fill(3);
    d.fill(7);
    const std::string text = Files::S_Format_zR5_AlgFun(spelled, a, b, c, d);
    ByteBuffer back;
    Files::ModSources a2, b2, c2, d2;
    Files::U_Format_ZR5_AlgFun(text, back, a2, b2, c2, d2);
    EXPECT_EQ(back, spelled);
    EXPECT_EQ(a2, a);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(d2, d);
}

TEST_F(AlgorithmFiles, SectionFormsAreTakenByTheirLength) {
    struct Case {
        std::size_t payload;
        std::string expected;
    };
    const std::string body = std::string(33, 'x').replace(0, 4, "0000").replace(4, 29, std::string(29, 's'));
    // A payload of 33 is a 4-digit id and 29 section bytes, and the id is dropped; 24 bytes are
    // taken whole, as a section without an id. Any other length, here 30, leaves the caller's
    // section as it was.
    const Case cases[] = {{33, std::string(29, 's')}, {24, std::string(24, 'y')}, {30, "caller's"}};
    for (const Case& c : cases) {
        const std::string payload = c.payload == 33 ? body : std::string(c.payload, 'y');
        ByteBuffer s = ByteBuffer::fromString("caller's");
        Files::U_Format_ZR5_Alg("Alg**Data>" + payload + "<Alg**Data0000", s);
        EXPECT_EQ(s.toString(), c.expected) << c.payload;
    }
}

TEST_F(AlgorithmFiles, OneAlgorithmIsFoundByItsId) {
    // The id stands in both tags of a record, so the search for 7 passes over record 6, and an id
    // that is not there gives an empty string.
    const std::string text = "Alg**Data>0006six<Alg**Data0006Alg**Data>0007seven<Alg**Data0007";
    EXPECT_EQ(Files::U_Format_ZR5_Alg_One(text, 7), "seven");
    EXPECT_EQ(Files::U_Format_ZR5_Alg_One(text, 8), "");
}

TEST_F(AlgorithmFiles, LayerRecordReadsBackItsPackedSection) {
    ByteBuffer block(318);
    // The values wrap round the whole byte range (byte 5 is 155), so the packing has to carry the
    // top bits too.
    for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(i * 31));
    ZR5ProgClass program;
    ASSERT_TRUE(program.Unpack_Layer(test_seam::key, 3, MIDI_codec_Module::Data_Pack(block)));
    ASSERT_TRUE(Files::Save_Single_Layer(program, 3, false, path("l.5ly")).done);
    const std::string text = read("l.5ly");
    EXPECT_EQ(text.substr(0, 13), "Layer*Dat>003");
    // With -1 the record is read without naming its layer; asking for layer 3 gives the same
    // bytes.
    const std::string packed = Files::U_Format_ZR5_Layer(text, -1);
    EXPECT_EQ(packed, program.PackLayer(3).toString());
    EXPECT_EQ(Files::U_Format_ZR5_Layer(text, 3), packed);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(packed)), block);
    EXPECT_EQ(Files::U_Format_ZR5_Layer("Layer*Dat>003<Layer*Dat003", -1), "");
}

TEST_F(AlgorithmFiles, OnlyWellFormedSectionsAndWholeLayersPassTheChecks) {
    // Each damaged section breaks one rule: a data byte with its top bit set, or a last byte other
    // than F7. The 24-byte form, which U_Format_ZR5_Alg does read, fails this check.
    ByteBuffer high = section();
    high.setU8(5, 0x80);
    ByteBuffer noEnd = section();
    noEnd.setU8(28, 0x7F);
    struct Case {
        const char* what;
        ByteBuffer bytes;
        bool ok;
    };
    const Case sections[] = {
        {"well formed", section(), true}, {"data byte of 128", high, false}, {"no F7", noEnd, false},
        {"empty", ByteBuffer(), false},   {"24 bytes", ByteBuffer(24), false},
    };
    for (const Case& c : sections) EXPECT_EQ(Files::checkAlgSection(c.bytes).ok(), c.ok) << c.what;
    // 317 and 319 lie one byte to either side of the one length accepted, 318.
    for (std::size_t length : {0u, 100u, 317u, 319u}) EXPECT_FALSE(Files::checkLayerBlock(ByteBuffer(length)).ok()) << length;
    EXPECT_TRUE(Files::checkLayerBlock(ByteBuffer(318)).ok());
}

}  // namespace
