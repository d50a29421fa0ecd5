// The data-file record of the program in edit: a record read into a program that held another one
// leaves nothing of the old program behind, and every block the stored form carries survives a
// write and read of the record.

#include <gtest/gtest.h>

#include <string>

#include "codec/tagged_records.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using namespace stored_program_fixtures;

class ProgramRecord : public store_fixtures::StoreTest {
protected:
    static std::string body(const std::string& record, int id) {
        const std::string digits = DecimalText::padded(id, 4);
        return ZR5_File_Module::GET_DATA_FROM_FILE("Prog*Dat*>" + digits, "<Prog*Dat*" + digits, record);
    }
};

TEST_F(ProgramRecord, RecordCarriesEveryBlockOfTheStoredForm) {
    ZR5ProgClass source;
    ASSERT_TRUE(source.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Arp and Pad", .layers = 2, .seed = 21}))));

    ZR5ProgClass read;
    ASSERT_TRUE(read.U_Format_PRG(test_seam::key, body(source.Format_PRG(42), 42)));
    EXPECT_EQ(read.DAT_ARP, arpBlock(21));
    EXPECT_EQ(read.DAT_PAD, padBlock(21));
    EXPECT_EQ(read.Render_Obj(), source.Render_Obj());
}

// Each section of the record is read to its own end: a name that spells a tag (a later section's
// start, a section's end) neither ends a section there nor stands for one (packed bytes that do
// are the fuzz corpus's virtual_parameters/table-section-spells-its-end-tag). The record comes back
// whole as a program in edit and as a stored program.
TEST_F(ProgramRecord, BytesThatSpellTagsReadBackWhole) {
    for (const char* name : {"Pad**Data>", "x<VirParTab", "<Prog*Comm"}) {
        SCOPED_TRACE(name);
        ZR5ProgClass source;
        ASSERT_TRUE(source.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Tags", .layers = 2, .seed = 24}))));
        source.Rename(test_seam::key, name);
        const std::string record = body(source.Format_PRG(3), 3);
        ZR5ProgClass read;
        const Taken taken = read.U_Format_PRG(test_seam::key, record);
        ASSERT_TRUE(taken.taken);
        EXPECT_TRUE(taken.problems.ok()) << taken.problems.text();
        EXPECT_EQ(read.Render_Obj(), source.Render_Obj());
        EXPECT_TRUE(source.RecordReadsBack());
        ObjProgramClass stored;
        ASSERT_TRUE(stored.U_Format_PRG(ByteBuffer::fromString(record)));
        EXPECT_EQ(stored.Name(), name);
        EXPECT_EQ(stored.GET_PAD(), source.DAT_PAD);
        EXPECT_EQ(stored.GET_ARP(), source.DAT_ARP);
    }
}

// A program in edit without info pages or table writes each as a header with no block behind it; a
// stored program takes the record with the empty blocks of its stored form (a head of zeros, the
// stamp put into the info head), as the stored form rendered from the program holds them.
TEST_F(ProgramRecord, AProgramWithoutInfoPagesOrTableIsTakenByAStoredProgram) {
    ZR5ProgClass source;
    ASSERT_TRUE(source.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Bare", .layers = 1, .seed = 25}))));
    source.CopyFrom_Info(test_seam::key, {});
    source.DAT_VPS.write(test_seam::key).clear();
    ObjProgramClass stored;
    ASSERT_TRUE(stored.U_Format_PRG(ByteBuffer::fromString(body(source.Format_PRG(4), 4))));
    EXPECT_EQ(stored.GET_VPS(), ByteBuffer(4));
    EXPECT_EQ(stored.GET_Info().size(), 4u);
    EXPECT_EQ(stored.GET_Info().mid(2, 2), ByteBuffer(2)) << "no page";
}

// A record read over an organ program of three layers with arpeggiator and pad blocks: the record's
// program has one layer and none of those blocks, and none of the old program's bytes remain.
TEST_F(ProgramRecord, RecordReadOverAnotherProgramKeepsNothingOfIt) {
    ZR5ProgClass small;
    ASSERT_TRUE(small.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Small", .layers = 1, .seed = 22}))));
    small.CopyFrom_QH7(test_seam::key, {});
    small.DAT_ARP.write(test_seam::key).clear();
    small.DAT_PAD.write(test_seam::key).clear();
    const std::string record = body(small.Format_PRG(9), 9);

    ZR5ProgClass edit;
    ASSERT_TRUE(edit.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Big Organ", .layers = 3, .organFlag = 120, .seed = 23}))));
    ASSERT_TRUE(edit.U_Format_PRG(test_seam::key, record));
    EXPECT_EQ(edit.ProgramName(), "Small");
    EXPECT_EQ(edit.ProgramLayerNo, 1);
    EXPECT_TRUE(edit.DAT_K.empty());
    EXPECT_TRUE(edit.DAT_ARP.empty());
    EXPECT_TRUE(edit.DAT_PAD.empty());
    EXPECT_EQ(edit.LAY_X[0]->MLbL, small.LAY_X[0]->MLbL);
    for (int n = 1; n < ZR5ProgClass::kLayerSlots; ++n) EXPECT_TRUE(edit.LAY_X[static_cast<std::size_t>(n)]->MLbL.empty()) << n;
    EXPECT_EQ(edit.Render_Obj(), small.Render_Obj());
}

// A packed byte with bit 7 set (here the 8th of a section's first group, whose bit no data byte
// takes) makes its section damaged: a common section refuses the record, any other is refused in
// words and left out while the other sections still load.
TEST_F(ProgramRecord, APackedByteWithBitSevenIsRefusedInWords) {
    ZR5ProgClass source;
    ASSERT_TRUE(source.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Bit Seven", .layers = 2, .organFlag = 120, .seed = 26}))));
    const std::string record = body(source.Format_PRG(5), 5);
    struct Case {
        std::string tag;
        std::size_t plain;
        std::string what;
    };
    const Case cases[] = {
        {"Prog*Comm>", 20, "common section"},      {"QH7**Data>000", 0, "organ-mode section"},
        {"Layer*Dat>001", 0, "section of layer 2"}, {"<InfoPages", 0, "info pages section"},
        {"<VirParTab", 0, "parameter table section"}, {"Arp**Data>", 0, "arpeggiator section"},
        {"Pad**Data>", 0, "pad section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        std::string crafted = record;
        ASSERT_NE(crafted.find(c.tag), std::string::npos);
        char& byte = crafted[crafted.find(c.tag) + c.tag.size() + c.plain + 7];
        ASSERT_NE(byte, '\xF7');
        byte = static_cast<char>(byte | 0x80);
        ZR5ProgClass read;
        const Taken taken = read.U_Format_PRG(test_seam::key, crafted);
        EXPECT_EQ(taken.taken, c.plain == 0);
        EXPECT_NE(taken.problems.text().find("The " + c.what + " of the program record holds bytes that are not MIDI data."),
                  std::string::npos)
            << taken.problems.text();
    }
}

TEST_F(ProgramRecord, CopyOfAnotherProgramInEditTakesItsLayersOnly) {
    ZR5ProgClass source;
    ASSERT_TRUE(source.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Three", .layers = 3, .organFlag = 120, .seed = 24}))));
    ZR5ProgClass copy;
    ASSERT_TRUE(copy.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Five", .layers = 5, .seed = 25}))));
    const ByteBuffer fifth = copy.LAY_X[4]->MLbL;

    copy.CopyFrom_ZR5ProgClass(test_seam::key, source);
    EXPECT_EQ(copy.ProgramName(), "Three");
    EXPECT_EQ(copy.ProgramLayerNo, 3);
    EXPECT_EQ(copy.Render_Obj(), source.Render_Obj());
    EXPECT_EQ(copy.LAY_X[4]->MLbL, fifth) << "a layer beyond the source's count keeps what it held";
    source.DAT_ARP.write(test_seam::key).setU8(0, static_cast<std::uint8_t>(source.DAT_ARP.get().u8(0) ^ 0xFF));
    source.DAT_PAD.write(test_seam::key).clear();
    EXPECT_EQ(copy.DAT_ARP, arpBlock(24));
    EXPECT_EQ(copy.DAT_PAD, padBlock(24));

    ZR5ProgClass none;
    none.CopyFrom_Common(test_seam::key, "None", ByteBuffer(133));
    copy.CopyFrom_ZR5ProgClass(test_seam::key, none);
    EXPECT_EQ(copy.ProgramLayerNo, 0);
    EXPECT_EQ(copy.LAY_X[0]->MLbL, source.LAY_X[0]->MLbL) << "a source of no layers copies none";
}

}  // namespace
