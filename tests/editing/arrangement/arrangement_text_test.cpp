// The setup arrangement text: its records byte for byte in their order, under new or source ids,
// the renumbering done on a copy so the record stays as gathered, and the refusals of Verify_Me.

#include "editing/arrangement/arrangement_text.h"

#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/arrangement_send_fixture.h"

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
        image->Program(1025).CopyFrom(programBytes({.name = "Pad", .insert = 1100, .layers = {{.fxMode = 0, .alg = 1030}}}));
        image->FXXChain(1100).CopyFrom(chainBytes("Hall", 'h'));
        image->Alg(1030).DATA = algBytes(9);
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
    ASSERT_EQ(Arrangement::DestObj(record, "INSRT", 0, 0, 1200).text(), "");
    const std::string program1200 = text(withInsert(image->Program(1025).DATA, 1200));
    EXPECT_EQ(RenderSTP(record, 1030).text, setupRecord(1030, multi()) + programRecord(1025, program1200) +
                                                chainRecord(1200, chain()) + smallRecord("Alg**Data>", 1030, alg()));

    // The program goes to 1500: the Multi's zone names it there, and its record carries 1500.
    ASSERT_EQ(Arrangement::DestObj(record, "PROG_", 0, 0, 1500).text(), "");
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
    image->FXXChain(1100).Constructor();  // the chain is not in the image: its row reads "!"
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

}  // namespace
}  // namespace arrangement_send_test
