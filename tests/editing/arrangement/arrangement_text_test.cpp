// The setup arrangement text: its records byte for byte in their order, under new or source ids,
// the renumbering done on a copy so the record stays as gathered, and the refusals of Verify_Me.

#include "editing/arrangement/arrangement_text.h"

#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/arrangement_send_fixture.h"
#include "support/write_seam.h"

namespace arrangement_send_test {
namespace {

using Arrangement::RenderSTP;
using store_fixtures::chainRecord;
using store_fixtures::programRecord;
using store_fixtures::setupRecord;
using store_fixtures::smallRecord;

std::string text(const ByteBuffer& bytes) { return bytes.toString(); }

ByteBuffer withInsert(ByteBuffer program, int chain) {
    ObjProgramClass copy;
    copy.CopyFrom(program);
    copy.Change_Insert(chain);
    return copy.DATA;
}

ByteBuffer withZoneProgram(ByteBuffer multi, int zone, int program) {
    ObjSetupClass copy;
    copy.CopyFrom(multi);
    EXPECT_TRUE(copy.Change_Zone_Prg(zone, program));
    return copy.DATA;
}

// Multi 1030, whose one zone plays program 1025 with insert chain 1100 and one layer on the
// program's effects with algorithm 1030.
class ArrangementText : public ArrangementSendTest {
protected:
    void SetUp() override {
        ArrangementSendTest::SetUp();
        image->Program.write(test_seam::key, 1025).CopyFrom(programBytes({.name = "Pad", .insert = 1100, .layers = {{.fxMode = 0, .alg = 1030}}}));
        image->FXXChain.write(test_seam::key, 1100).CopyFrom(chainBytes("Hall", 'h'));
        image->Alg.write(test_seam::key, 1030).DATA = algBytes(9);
        gatherMulti(1030, {1025});
    }
    std::string program() const { return text(image->Program(1025).DATA); }
    std::string chain() const { return text(image->FXXChain(1100).DATA); }
    std::string alg() const { return text(image->Alg(1030).DATA); }
    std::string multi() const { return text(image->Setup(1030).DATA); }
};

TEST_F(ArrangementText, RecordsInOrderUnderNewOrSourceIds) {
    const std::string asGathered = setupRecord(1030, multi()) + programRecord(1025, program()) +
                                   chainRecord(1100, chain()) + smallRecord("Alg**Data>", 1030, alg());
    Arrangement::RenderedText rendered = RenderSTP(record, 1030);
    EXPECT_EQ(rendered.outcome.text(), "");
    EXPECT_EQ(rendered.text, asGathered);

    // Insert chain 1100 goes to 1200: the program's insert field and the chain record follow.
    ASSERT_EQ(Arrangement::SetNewId(record, "INSRT", 0, 0, 1200).text(), "");
    const std::string program1200 = text(withInsert(image->Program(1025).DATA, 1200));
    EXPECT_EQ(RenderSTP(record, 1030).text, setupRecord(1030, multi()) + programRecord(1025, program1200) +
                                                chainRecord(1200, chain()) + smallRecord("Alg**Data>", 1030, alg()));

    // The program goes to 1500: the Multi's zone names it there, and its record carries 1500.
    ASSERT_EQ(Arrangement::SetNewId(record, "PROG_", 0, 0, 1500).text(), "");
    const std::string multi1500 = text(withZoneProgram(image->Setup(1030).DATA, 0, 1500));
    const std::string renumbered = RenderSTP(record, 1030).text;
    EXPECT_EQ(renumbered, setupRecord(1030, multi1500) + programRecord(1500, program1200) +
                              chainRecord(1200, chain()) + smallRecord("Alg**Data>", 1030, alg()));
    EXPECT_EQ(RenderSTP(record, 1030).text, renumbered) << "rendering again gives the same text";

    // The record keeps its copies as gathered: with the new ids cleared the text is the first one.
    EXPECT_EQ(record.ObjPrg[0].DATA, image->Program(1025).DATA);
    EXPECT_EQ(record.ObjSet.DATA, image->Setup(1030).DATA);
    Arrangement::ClearAllnewdest(record);
    EXPECT_EQ(RenderSTP(record, 1030).text, asGathered);
}

TEST_F(ArrangementText, TwoZonesOnOneProgramEachBeginWithItsRecord) {
    gatherMulti(1030, {1025, 1025});
    const std::string group = programRecord(1025, program()) + chainRecord(1100, chain()) +
                              smallRecord("Alg**Data>", 1030, alg());
    EXPECT_EQ(RenderSTP(record, 1031).text, setupRecord(1031, multi()) + group + group);
}

TEST_F(ArrangementText, MissingObjectsStopTheTextOnlyWhenTicked) {
    image->FXXChain.write(test_seam::key, 1100).Constructor();  // the chain is not in the image: its row reads "!"
    gatherMulti(1030, {1025});
    ASSERT_EQ(record.DepList.rows[1].cell(Arrangement::DependencyRow::kOrigin), "!");

    // EditSelectAll leaves it unticked: the text carries the chain's record with an empty body.
    Arrangement::RenderedText rendered = RenderSTP(record, 1030);
    EXPECT_EQ(rendered.outcome.text(), "");
    EXPECT_EQ(rendered.text, setupRecord(1030, multi()) + programRecord(1025, program()) + chainRecord(1100, "") +
                                 smallRecord("Alg**Data>", 1030, alg()));

    record.DepList.rows[1].checked = true;
    rendered = RenderSTP(record, 1030);
    EXPECT_EQ(rendered.text, "");
    EXPECT_EQ(rendered.outcome.text(), "Missing object data: INSRT 1100 ");

    // A hidden or empty list renders nothing and tells nothing.
    for (const bool empty : {false, true}) {
        gatherMulti(1030, {1025});
        if (empty) record.DepList.rows.clear(); else record.DepList.visible = false;
        rendered = RenderSTP(record, 1030);
        EXPECT_EQ(rendered.text, "");
        EXPECT_EQ(rendered.outcome.text(), "");
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// A Multi whose bytes hold its record's end tag with the id the text gives it would end its record
// early in the file: the text is not written.
TEST_F(ArrangementText, AMultiWhoseBytesEndItsRecordIsNotWritten) {
    gatherMulti(1030, {1025});
    record.ObjSet.DATA.append("<Set**Dat*1030");
    const Arrangement::RenderedText rendered = RenderSTP(record, 1030);
    EXPECT_EQ(rendered.text, "");
    EXPECT_EQ(rendered.outcome.text(), "The bytes of an object of the arrangement hold the end of its record: the "
                                       "arrangement cannot be saved.");
    EXPECT_FALSE(RenderSTP(record, 1031).text.empty()) << "under another id the record reads back";
}

}  // namespace
}  // namespace arrangement_send_test

// The program arrangement text: the program record under the id given, then its chains and its
// layers' objects under their target ids; a plain program alone; the refusals; the kind codes.
namespace program_arrangement_text_test {
namespace {

using arrangement_send_test::ArrangementSendTest;
using arrangement_send_test::programBytes;
using arrangement_send_test::chainBytes;
using arrangement_send_test::algBytes;
using platform::ByteBuffer;
using store_fixtures::chainRecord;
using store_fixtures::programRecord;
using store_fixtures::smallRecord;

std::string algRecord(int id, const ByteBuffer& bytes) { return smallRecord("Alg**Data>", id, bytes.toString()); }

// Program 1025 in slot 2: insert chain 1100, the Aux2 chain 1200 the image does not hold; layer 1
// has its own chain 1300 and algorithm 1030, layer 2 takes the program's effects (its chain 1300
// dropped) and names the missing algorithm 1031, layer 3 uses chain 1300 again.
class ProgramArrangementText : public ArrangementSendTest {
protected:
    void SetUp() override {
        ArrangementSendTest::SetUp();
        image->Program.write(test_seam::key, 1025).CopyFrom(programBytes({.name = "Pad", .insert = 1100, .aux2 = 1200,
                                                    .layers = {{.fxMode = 1, .chain = 1300, .alg = 1030},
                                                               {.fxMode = 0, .chain = 1300, .alg = 1031},
                                                               {.fxMode = 1, .chain = 1300}}}));
        image->FXXChain.write(test_seam::key, 1100).CopyFrom(chainBytes("Hall", 'h'));
        image->FXXChain.write(test_seam::key, 1300).CopyFrom(chainBytes("Plate", 'p'));
        image->Alg.write(test_seam::key, 1030).DATA = algBytes(9);
        gatherProgram(1025, 2);
    }
    std::string chain(int id) const { return image->FXXChain(id).DATA.toString(); }
};

TEST_F(ProgramArrangementText, RecordsInOrderUnderTheirTargetIds) {
    const ByteBuffer alg = image->Alg(1030).DATA;
    const std::string layers = chainRecord(1300, chain(1300)) + algRecord(1030, alg) + chainRecord(1300, chain(1300));
    Arrangement::RenderedText rendered = Arrangement::RenderPRG(record, 7);
    EXPECT_EQ(rendered.outcome.text(), "");
    EXPECT_EQ(rendered.text, programRecord(7, image->Program(1025).DATA.toString()) + chainRecord(1100, chain(1100)) +
                                 chainRecord(1200, "") + layers)
        << "the missing Aux2 chain gives an empty record, the missing algorithm none";

    // New ids for the insert chain and layer 1's algorithm: the records and the program's fields
    // carry them; the record's own program copy keeps its ids.
    record.nIDP_Ins[2] = 1150;
    record.nIDL_Alg[2][0] = 1600;
    ObjProgramClass renumbered;
    renumbered.CopyFrom(image->Program(1025).DATA);
    renumbered.Change_Insert(1150);
    renumbered.Change_LayAlg(0, 1600);
    EXPECT_EQ(Arrangement::RenderPRG(record, 1025).text,
              programRecord(1025, renumbered.DATA.toString()) + chainRecord(1150, chain(1100)) + chainRecord(1200, "") +
                  chainRecord(1300, chain(1300)) + algRecord(1600, alg) + chainRecord(1300, chain(1300)));
    EXPECT_EQ(record.ObjPrg[2].DATA, image->Program(1025).DATA);
}

constexpr const char* kSpoilt =
    "The bytes of an object of the arrangement hold the end of its record: the arrangement cannot be saved.";

TEST_F(ProgramArrangementText, APlainProgramIsItsRecordAloneAndTheRefusalsSayWhy) {
    image->Program.write(test_seam::key, 1040).CopyFrom(programBytes({.name = "Plain", .layers = {{}}}));
    gatherProgram(1040, 0);
    ASSERT_TRUE(record.DepList.empty());
    EXPECT_EQ(Arrangement::RenderPRG(record, 1040).text, programRecord(1040, image->Program(1040).DATA.toString()));

    struct Case {
        const char* what;
        void (*spoil)(SetupArrangeClass&);
        const char* told;
    };
    const std::vector<Case> cases{
        {"hidden list", [](SetupArrangeClass& r) { r.DepList.visible = false; }, ""},
        {"slot out of range", [](SetupArrangeClass& r) { r.mCHAN = 16; }, "The arrangement holds no program."},
        {"no program in the slot", [](SetupArrangeClass& r) { r.ObjPrg[2] = ObjProgramClass(); },
         "The arrangement holds no program."},
        {"a ticked missing row", [](SetupArrangeClass& r) { r.DepList.rows[1].checked = true; },
         "Missing object data: AUX2 1200 "},
        {"a chain whose bytes end its record", [](SetupArrangeClass& r) { r.ObjFXins[2].DATA.append("<FX***Data1100"); },
         kSpoilt},
        {"a program whose bytes end its record", [](SetupArrangeClass& r) { r.ObjPrg[2].DATA.append("<Prog*Dat*1025"); },
         kSpoilt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gatherProgram(1025, 2);
        c.spoil(record);
        const Arrangement::RenderedText rendered = Arrangement::RenderPRG(record, 1025);
        EXPECT_EQ(rendered.text, "");
        EXPECT_EQ(rendered.outcome.text(), c.told);
    }
    gatherProgram(1025, 2);
    EXPECT_EQ(Arrangement::RenderPRG(record, 10000).text, "") << "the file's id is read from four digits";
    EXPECT_NE(Arrangement::RenderPRG(record, 0).text.find("Prog*Dat*>0000"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells";
}

TEST(ArrangementKindCodes, TheFirstFourCharactersDecide) {
    const std::vector<std::pair<std::string, int>> cases{
        {"Lr ALG 12", 149}, {"Lr ALG ", 149}, {"Lr INS 3", 156}, {"AUX1", 156}, {"AUX2", 156}, {"INSRT", 156},
        {"PROG_16", 138}, {"SETUP", 155}, {"SETU", 155}, {"", 0}, {"AUX", 0}, {"Lr ", 0}, {"prog_1", 0}, {"AUX3", 0},
    };
    for (const auto& [kind, code] : cases) EXPECT_EQ(Arrangement::Det_Type(kind), code) << kind;
}

}  // namespace
}  // namespace program_arrangement_text_test
