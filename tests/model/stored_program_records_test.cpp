// The data-file records of a stored program: the byte form written and read back, the library
// record, and the two readers of the older block form.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "codec/midi_codec.h"
#include "codec/record_tags.h"
#include "codec/tagged_records.h"
#include "model/objects/store/stored_program.h"
#include "stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using namespace stored_program_fixtures;
using MIDI_codec_Module::Data_Pack;

class StoredProgramRecords : public store_fixtures::StoreTest {};

// The text a data-file loader hands to the reader: the bytes between the record's outer tags.
ByteBuffer recordBody(const std::string& record, int id) {
    const std::string digits = DecimalText::padded(id, 4);
    return ByteBuffer::fromString(
        ZR5_File_Module::GET_DATA_FROM_FILE("Prog*Dat*>" + digits, "<Prog*Dat*" + digits, record));
}

// A block-form record of a whole program, as the program in edit writes one.
std::string blockForm(const ObjProgramClass& p, bool withOrgan = true) {
    std::string text = "Prog*Comm>" + p.EXPORT_Common().toString() + "<Prog*Comm";
    if (withOrgan) text += section("QH7**Data>000", "<QH7**Data000", p.EXPORT_QH7());
    for (int k = 0; k < p.FUN_Layer_Count(); ++k) {
        const std::string digits = DecimalText::padded(k, 3);
        text += section("Layer*Dat>" + digits, "<Layer*Dat" + digits, p.EXPORT_Layer(k));
    }
    text += section("<InfoPages", "InfoPages>", p.PACK_Info_Data());
    return text + section("<VirParTab", "VirParTab>", p.PACK_VirTable_Data());
}

TEST_F(StoredProgramRecords, WritersFrameTheBytesUnchanged) {
    const ObjProgramClass ab = programOf(ByteBuffer::fromString("AB"));
    EXPECT_EQ(ab.Format_PRG(7), "Prog*Dat*>0007Prog_Dat*>AB<Prog_Dat*<Prog*Dat*0007");
    EXPECT_EQ(ab.Format_PRG(7).size(), 50u);
    EXPECT_EQ(ab.Format_PRG(12345).substr(10, 5), "12345");
    EXPECT_EQ(ab.Format_LIB(12), "<ZR5Pr_Lib00012ABZR5Pr_Lib>00012");
    // Bytes that hold the library record's end tag: written under another index, never under its own.
    const ObjProgramClass tagged = programOf(ByteBuffer::fromString("xZR5Pr_Lib>00012y"));
    EXPECT_EQ(tagged.Format_LIB(12), std::nullopt);
    EXPECT_EQ(tagged.Format_LIB(13), "<ZR5Pr_Lib00013xZR5Pr_Lib>00012yZR5Pr_Lib>00013");
    EXPECT_EQ(ObjProgramClass().Format_PRG(1), "Prog*Dat*>0001Prog_Dat*><Prog_Dat*<Prog*Dat*0001");
}

// Written to a record and read back, a program comes back byte for byte, also when its own bytes
// hold the tag that ends them.
TEST_F(StoredProgramRecords, ByteFormRoundTrip) {
    ByteBuffer data = wholeProgram({.layers = 3});
    const ObjProgramClass plain = programOf(data);
    data.setStr(ObjProgramClass::OF_Layer(1) + 100, "<Prog_Dat*");
    const ObjProgramClass holdingTag = programOf(data);
    for (const ObjProgramClass* source : {&plain, &holdingTag}) {
        ObjProgramClass back;
        ASSERT_TRUE(back.U_Format_PRG(recordBody(source->Format_PRG(2047), 2047)));
        EXPECT_EQ(back.DATA, source->DATA);
    }
}

TEST_F(StoredProgramRecords, ByteFormWithoutItsEndTagIsRefused) {
    ObjProgramClass p = programOf(wholeProgram());
    const ByteBuffer before = p.DATA;
    std::string body = recordBody(ObjProgramClass(p).Format_PRG(5), 5).toString();
    body.resize(body.size() - 10);
    EXPECT_FALSE(p.U_Format_PRG(ByteBuffer::fromString(body)));
    EXPECT_EQ(p.DATA, before);
}

// The block form is rebuilt on the template program: blocks the record carries replace the
// template's, the arpeggiator and pad blocks stay the template's.
TEST_F(StoredProgramRecords, BlockFormRebuildsTheProgramOnTheTemplate) {
    store->Program.write(test_seam::key, 999).CopyFrom(wholeProgram({.name = "Factory", .layers = 4, .seed = 9}));
    const ObjProgramClass source = programOf(wholeProgram({.name = "Record", .layers = 3, .seed = 2}));
    ObjProgramClass p;
    ASSERT_TRUE(p.U_Format_PRG(ByteBuffer::fromString(blockForm(source))));
    ByteBuffer expected = source.DATA;
    expected.setStr(source.OF_ARP(), arpBlock(9).toString());
    expected.setStr(source.OF_PAD(), padBlock(9).toString());
    ByteBuffer stampedInfo = expected;
    stampedInfo.setU8(source.OF_Info(), 1);
    stampedInfo.setU8(source.OF_Info() + 1, 2);
    EXPECT_EQ(p.DATA, stampedInfo);
}

// The record is told apart by its structure: the byte form starts with its inner tag. A block-form
// record whose layer bytes spell that tag or the common section's start tag (7-bit packed bytes
// can) is read as the block form, its layers whole; a record with bytes outside every section (in front of, between or behind them, a
// byte block behind the sections among them) or with a section no part of the program takes is
// damaged, and the program keeps its bytes.
TEST_F(StoredProgramRecords, ABlockFormRecordIsReadByItsStructureAndEveryByteIsPlaced) {
    store->Program.write(test_seam::key, 999).CopyFrom(wholeProgram({.name = "Factory", .layers = 4, .seed = 9}));
    const ObjProgramClass source = programOf(wholeProgram({.name = "Record", .layers = 3, .seed = 2}));
    const std::string clean = blockForm(source);
    ObjProgramClass reference;
    ASSERT_TRUE(reference.U_Format_PRG(ByteBuffer::fromString(clean)));

    std::string layer = source.EXPORT_Layer(1).toString();
    const std::string_view innerTag = RecordTags::kProgramBytes.start;
    layer.replace(layer.size() - 1 - innerTag.size() - 2, innerTag.size(), innerTag);  // just before the F7
    const std::string oldLayer = "Layer*Dat>001" + source.EXPORT_Layer(1).toString() + "<Layer*Dat001";
    std::string spelling = clean;
    spelling.replace(spelling.find(oldLayer), oldLayer.size(), "Layer*Dat>001" + layer + "<Layer*Dat001");
    // Layer 2 spells the common section's start tag.
    std::string layer2 = source.EXPORT_Layer(2).toString();
    const std::string_view commonTag = RecordTags::kProgramCommon.start;
    layer2.replace(layer2.size() - 1 - commonTag.size() - 2, commonTag.size(), commonTag);
    const std::string oldLayer2 = "Layer*Dat>002" + source.EXPORT_Layer(2).toString() + "<Layer*Dat002";
    spelling.replace(spelling.find(oldLayer2), oldLayer2.size(), "Layer*Dat>002" + layer2 + "<Layer*Dat002");
    ObjProgramClass spelled;
    ASSERT_TRUE(spelled.U_Format_PRG(ByteBuffer::fromString(spelling)));
    EXPECT_EQ(spelled.EXPORT_Layer(1).toString(), layer);
    EXPECT_EQ(spelled.EXPORT_Layer(2).toString(), layer2);
    EXPECT_EQ(spelled.EXPORT_Layer(0), reference.EXPORT_Layer(0));
    EXPECT_EQ(spelled.EXPORT_Common(), reference.EXPORT_Common());

    const std::string stray(26, 's');
    const std::size_t between = clean.find("Layer*Dat>000");
    const std::string bytes = source.DATA.toString();
    const std::pair<const char*, std::string> damaged[] = {
        {"in front", stray + clean},
        {"between", clean.substr(0, between) + stray + clean.substr(between)},
        {"behind", clean + stray},
        {"a byte block behind", clean + std::string(innerTag) + bytes + std::string(RecordTags::kProgramBytes.end)},
        // Sections no part of the program takes: only the first of two is read, and the program has
        // no layer 3.
        {"a layer section twice", clean + oldLayer},
        {"a layer beyond the count", clean + "Layer*Dat>003" + source.EXPORT_Layer(1).toString() + "<Layer*Dat003"},
    };
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        ObjProgramClass p = programOf(ByteBuffer::fromString("kept"));
        EXPECT_FALSE(p.U_Format_PRG(ByteBuffer::fromString(text)));
        EXPECT_EQ(p.DATA.toString(), "kept");
    }
}

TEST_F(StoredProgramRecords, BlockFormOfNoLayersOrTooManyLayers) {
    store->Program.write(test_seam::key, 999).CopyFrom(wholeProgram({.layers = 2}));
    const ObjProgramClass none = programOf(wholeProgram({.layers = 0, .seed = 5}));
    ObjProgramClass p;
    ASSERT_TRUE(p.U_Format_PRG(ByteBuffer::fromString(blockForm(none))));
    EXPECT_EQ(p.FUN_Layer_Count(), 0);
    EXPECT_EQ(p.DATA.size(), ObjProgramClass::OF_Layer(0) + 1 + none.GET_Info().size() + none.GET_VPS().size() + 56);

    ObjProgramClass tooMany = programOf(wholeProgram({.layers = 1}));
    tooMany.DATA.setU8(60, 33);
    ObjProgramClass q = programOf(ByteBuffer::fromString("old"));
    EXPECT_FALSE(q.U_Format_PRG(ByteBuffer::fromString(blockForm(tooMany))));
    EXPECT_FALSE(q.U_Format_PRG_Old(ByteBuffer::fromString(blockForm(tooMany))));
    EXPECT_EQ(q.DATA.toString(), "old");
}

TEST_F(StoredProgramRecords, OldReaderBuildsFromTheSectionsAlone) {
    const ObjProgramClass source = programOf(wholeProgram({.name = "Old", .layers = 2, .seed = 6}));
    ObjProgramClass p;
    ASSERT_TRUE(p.U_Format_PRG_Old(ByteBuffer::fromString(blockForm(source))));
    EXPECT_EQ(p.DATA, source.DATA.mid(0, ObjProgramClass::OF_Layer(2))) << "no tail blocks";

    // Without an organ-mode section the organ block is stored program 1's.
    const ByteBuffer programOne = wholeProgram({.seed = 8});
    store->Program.write(test_seam::key, 1).CopyFrom(programOne);
    ASSERT_TRUE(p.U_Format_PRG_Old(ByteBuffer::fromString(blockForm(source, false))));
    EXPECT_EQ(p.GET_QH7(), programOne.mid(157, 92));
    EXPECT_EQ(p.DATA.mid(0, 157), source.DATA.mid(0, 157));

    ObjProgramClass byteForm = programOf(ByteBuffer::fromString("old"));
    EXPECT_TRUE(byteForm.U_Format_PRG_Old(recordBody(source.Format_PRG(3), 3)));
    EXPECT_EQ(byteForm.DATA.toString(), "old") << "a byte-form record is not this reader's";
}

// A block the rebuilt program needs and the record does not give refuses the record whole.
TEST_F(StoredProgramRecords, OldReaderRefusesMissingBlocks) {
    const ObjProgramClass source = programOf(wholeProgram({.layers = 2}));
    std::string noLayer1 = blockForm(source);
    noLayer1.erase(noLayer1.find("Layer*Dat>001"), 10);
    const std::string noOrgan = blockForm(source, false);  // and program 1 is empty
    for (const std::string& text : {noLayer1, noOrgan}) {
        ObjProgramClass p = programOf(ByteBuffer::fromString("old"));
        EXPECT_FALSE(p.U_Format_PRG_Old(ByteBuffer::fromString(text)));
        EXPECT_EQ(p.DATA.toString(), "old");
    }
}

}  // namespace
