// A program passes between its two forms: the record the program in edit writes is read by the
// stored program, and a stored program read from its own record goes into the program in edit and
// comes back out of it unchanged.

#include <gtest/gtest.h>

#include <string>

#include "codec/tagged_records.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using namespace stored_program_fixtures;

class StoredProgramCrossForm : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->Program.write(test_seam::key, 999).CopyFrom(wholeProgram({.name = "Template", .layers = 2, .seed = 30}));
    }

    static ByteBuffer recordBody(const std::string& record, int id) {
        const std::string digits = DecimalText::padded(id, 4);
        return ByteBuffer::fromString(
            ZR5_File_Module::GET_DATA_FROM_FILE("Prog*Dat*>" + digits, "<Prog*Dat*" + digits, record));
    }

    // The stored form as the block-form reader leaves it: the info version is stamped 1, 2.
    static ByteBuffer asReadFromBlockForm(ByteBuffer data) {
        const ObjProgramClass shape = programOf(data);
        data.setU8(shape.OF_Info(), 1);
        data.setU8(shape.OF_Info() + 1, 2);
        return data;
    }

    // The block-form record with one part cut out, tags and all.
    static std::string withoutPart(std::string record, const std::string& start, const std::string& end) {
        const std::size_t from = record.find(start);
        record.erase(from, record.find(end) + end.size() - from);
        return record;
    }
};

TEST_F(StoredProgramCrossForm, StoredRecordThroughTheProgramInEditAndBack) {
    // An info text of 300 bytes: both forms must read its 16-bit length alike.
    const ProgramSpec spec{.name = "Cross Form", .layers = 3, .info = infoBlock({std::string(300, 'i'), "x"}),
                           .table = tableBlock(4), .seed = 11};
    const ObjProgramClass original = programOf(wholeProgram(spec));

    ObjProgramClass stored;
    ASSERT_TRUE(stored.U_Format_PRG(recordBody(original.Format_PRG(1500), 1500)));
    ZR5ProgClass edit;
    ASSERT_TRUE(edit.CopyFrom_Obj(test_seam::key, stored));
    EXPECT_EQ(edit.ProgramName(), "Cross Form");
    EXPECT_EQ(edit.ProgramLayerNo, 3);
    EXPECT_EQ(edit.DAT_ARP, arpBlock(11));
    EXPECT_EQ(edit.DAT_PAD, padBlock(11));
    EXPECT_EQ(edit.Render_Obj(), original.DATA);

    ObjProgramClass fromEdit;
    ASSERT_TRUE(fromEdit.U_Format_PRG(recordBody(edit.Format_PRG(1500), 1500)));
    EXPECT_EQ(fromEdit.DATA, asReadFromBlockForm(original.DATA));

    ObjProgramClass old;
    ASSERT_TRUE(old.U_Format_PRG_Old(recordBody(edit.Format_PRG(1500), 1500)));
    EXPECT_EQ(old.DATA, original.DATA.mid(0, ObjProgramClass::OF_Layer(3)));
}

TEST_F(StoredProgramCrossForm, RecordOfTheProgramInEditIntoAStoredProgramAndBack) {
    ZR5ProgClass edit;
    const ProgramSpec spec{.name = "Edit Side", .layers = 2, .organFlag = 120, .seed = 12};
    ASSERT_TRUE(edit.CopyFrom_Obj(test_seam::key, programOf(wholeProgram(spec))));
    edit.Rename(test_seam::key, "Renamed");

    ObjProgramClass stored;
    ASSERT_TRUE(stored.U_Format_PRG(recordBody(edit.Format_PRG(7), 7)));
    EXPECT_EQ(stored.Name(), "Renamed");
    EXPECT_TRUE(stored.QH7on());
    EXPECT_EQ(stored.DATA, asReadFromBlockForm(edit.Render_Obj()));

    ZR5ProgClass again;
    ASSERT_TRUE(again.U_Format_PRG(test_seam::key, recordBody(edit.Format_PRG(7), 7).toString()));
    EXPECT_EQ(again.Render_Obj(), edit.Render_Obj());
}

// A common value the program in edit takes (as the store's write of an edit gives it) is in its
// block at once, so both forms the program writes, the record and the stored form, carry it, as
// they carry an effect id; no other byte of the block changes.
TEST_F(StoredProgramCrossForm, ACommonValueTheProgramTakesIsInItsBlockAndBothForms) {
    ZR5ProgClass edit;
    ASSERT_TRUE(edit.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Edited", .layers = 1, .seed = 14}))));
    ByteBuffer expected = edit.DAT_C;
    constexpr int kPortamentoRate = 38;
    constexpr int kAux2Fx = 108;
    edit.SetCommonElement(test_seam::key, kPortamentoRate, 77);
    edit.SetCommonElement(test_seam::key, kAux2Fx, 0x0102);
    expected.setU8(kPortamentoRate, 77);
    expected.setU8(kAux2Fx, 0x01);
    expected.setU8(kAux2Fx + 1, 0x02);
    EXPECT_EQ(edit.DAT_C, expected);
    EXPECT_EQ(edit.ID_Aux2, 0x0102);

    ObjProgramClass stored;
    ASSERT_TRUE(stored.U_Format_PRG(recordBody(edit.Format_PRG(7), 7)));
    EXPECT_EQ(stored.GET_Common().mid(5, 128), expected.mid(5, 128));
    EXPECT_EQ(programOf(edit.Render_Obj()).GET_Common().mid(5, 128), expected.mid(5, 128));
}

// An organ block kept from an organ-mode program in edit does not make the record of the
// standard program that follows it an organ-mode one: the marker both blocks hold is the common
// block's.
TEST_F(StoredProgramCrossForm, AnOrganBlockKeptFromAnEarlierProgramDoesNotMarkTheRecordOrganMode) {
    ZR5ProgClass edit;
    ASSERT_TRUE(edit.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Standard", .layers = 1, .seed = 15}))));
    ASSERT_FALSE(edit.QH7on);
    ByteBuffer organ = edit.DAT_K;
    organ.setU8(0, 120);  // as the organ block of the organ-mode program before it
    edit.CopyFrom_QH7(test_seam::key, organ);
    ObjProgramClass stored;
    ASSERT_TRUE(stored.U_Format_PRG(recordBody(edit.Format_PRG(7), 7)));
    EXPECT_FALSE(stored.QH7on());
}

// The arpeggiator and pad parts of a record go into the stored program; a record without them
// (as older files hold) keeps the new program's blocks, and a part too short for its block is
// refused like any damaged section.
TEST_F(StoredProgramCrossForm, ArpeggiatorAndPadPartsReachTheStoredProgram) {
    ZR5ProgClass edit;
    ASSERT_TRUE(edit.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Arp And Pad", .layers = 1, .seed = 14}))));
    const std::string record = recordBody(edit.Format_PRG(7), 7).toString();

    ObjProgramClass stored;
    ASSERT_TRUE(stored.U_Format_PRG(record));
    EXPECT_EQ(stored.GET_ARP(), arpBlock(14));
    EXPECT_EQ(stored.GET_PAD(), padBlock(14));

    ObjProgramClass older;
    ASSERT_TRUE(older.U_Format_PRG(withoutPart(withoutPart(record, "Arp**Data>", "<Arp**Data"), "Pad**Data>", "<Pad**Data")));
    EXPECT_EQ(older.GET_ARP(), arpBlock(30));
    EXPECT_EQ(older.GET_PAD(), padBlock(30));
    EXPECT_EQ(older.GET_Layer(0), edit.LAY_X[0]->MLbL);

    edit.CopyFrom_PAD(test_seam::key, padBlock(14).mid(0, 10));
    ObjProgramClass damaged;
    EXPECT_FALSE(damaged.U_Format_PRG(recordBody(edit.Format_PRG(7), 7).toString()));
    EXPECT_FALSE(damaged.OK());
}

// A layer section that is refused keeps its layer; the rest of the record is taken, and the
// refusal comes back to the caller instead of being shown.
TEST_F(StoredProgramCrossForm, RefusedLayerSectionOfARecordIsAnswered) {
    ZR5ProgClass edit;
    ASSERT_TRUE(edit.CopyFrom_Obj(test_seam::key, programOf(wholeProgram({.name = "Two Layers", .layers = 2, .seed = 13}))));
    std::string body = recordBody(edit.Format_PRG(7), 7).toString();
    const std::size_t from = body.find("Layer*Dat>001") + 13;
    body.replace(from, body.find("<Layer*Dat001") - from, "\x01\xF7");

    ZR5ProgClass again;
    const Taken taken = again.U_Format_PRG(test_seam::key, body);
    EXPECT_TRUE(taken);
    EXPECT_NE(taken.problems.text().find("The layer section received holds"), std::string::npos) << taken.problems.text();
    EXPECT_EQ(again.ProgramName(), "Two Layers");
    EXPECT_EQ(again.LAY_X[0]->MLbL, edit.LAY_X[0]->MLbL);
    EXPECT_TRUE(again.LAY_X[1]->MLbL.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StoredProgramCrossForm, ProgramInEditRendersEveryBlockAtItsPlace) {
    ZR5ProgClass edit;
    edit.Rename(test_seam::key, "A name of twenty-five bytes");
    EXPECT_EQ(edit.Render_Obj().str(0, 20), "A name of twenty-fiv");

    // Blocks never received render at their length, so the stored form keeps its layout.
    ByteBuffer common(133);
    common.setU8(35, 1);
    edit.CopyFrom_Common(test_seam::key, "Short", common);
    const ObjProgramClass rendered = programOf(edit.Render_Obj());
    EXPECT_EQ(rendered.Name(), "Short");
    EXPECT_EQ(rendered.FUN_Layer_Count(), 1);
    EXPECT_EQ(rendered.DATA.size(), ObjProgramClass::OF_Layer(1) + 1 + 4 + 4 + 34 + 22);
    EXPECT_EQ(rendered.Len_Info(), 4u);
    EXPECT_EQ(rendered.GET_PAD(), ByteBuffer(22));

    EXPECT_EQ(edit.Pack_Info(), (ByteBuffer{0, 0, 0, 0, 0, 0xF7})) << "an empty block packs its header alone";
    EXPECT_FALSE(edit.Unpack_VPTB(test_seam::key, ByteBuffer{0x01, 0x02, 0x03, 0x04, 0xF7}));
    EXPECT_TRUE(edit.DAT_VPS.empty()) << "a section of fewer than 4 bytes";

    ZR5ProgClass unchanged;
    EXPECT_FALSE(unchanged.CopyFrom_Obj(test_seam::key, ObjProgramClass()));
    EXPECT_FALSE(unchanged.U_Format_PRG(test_seam::key, "no common section here"));
    EXPECT_FALSE(unchanged.U_Format_PRG_no("Prog*Dat*>0001<Prog*Dat*0001", 2));
    EXPECT_TRUE(unchanged.DAT_C.empty());
}

}  // namespace
