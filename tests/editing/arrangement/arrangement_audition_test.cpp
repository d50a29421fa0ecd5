// The audition of a program arrangement in the edit buffer of the current channel, the user lists
// listed again once a send has been saved whole, and the names the write dialogs confirm.

#include <functional>

#include "codec/sysex_frame.h"
#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/arrangement_send.h"
#include "editing/arrangement/arrangement_send_fixture.h"
#include "editing/banks/user_bank_listing.h"
#include "editing/core/instrument_link.h"
#include "model/core/change_hub.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/write_seam.h"

namespace arrangement_send_test {
namespace {

// Program 1100 with insert chain 3000 and one layer on algorithm 1200, gathered into slot 2.
class Audition : public ArrangementSendTest {
protected:
    void SetUp() override {
        ArrangementSendTest::SetUp();
        image->Program.write(test_seam::key, 1100).CopyFrom(
            programBytes({.name = "Pad", .insert = 3000, .layers = {{.fxMode = 0, .alg = 1200}}}));
        image->FXXChain.write(test_seam::key, 3000).CopyFrom(chainBytes("Room", 'r'));
        image->Alg.write(test_seam::key, 1200).DATA = algBytes(3);
        // Gathering comes after the image writes because it collects from the image; a later
        // change there needs a new gathering, as the missing-object case below shows.
        gatherProgram(1100, 2);
        // The number under which a full send stores the program. An audition must leave it empty.
        record.SetNo = 1500;
        editState().CUR_CHANNEL = 9;
    }
    const ObjProgramClass& program() const { return record.ObjPrg[2]; }
};

TEST_F(Audition, TheProgramAsGatheredGoesIntoTheEditBufferOfTheCurrentChannel) {
    // Gives the insert chain a new number that the audition has to ignore. Without it, the check
    // on the common block could not tell whether new ids had been applied.
    ASSERT_TRUE(Arrangement::SetNewId(record, "INSRT", 2, 0, 3100).ok());
    const Arrangement::SendResult result = Arrangement::SendProgramAudit(record);
    EXPECT_EQ(result.outcome.text(), "");
    EXPECT_TRUE(result.started);
    const SpoolClass& queue = spool();
    // Stops on a short queue, since the loop and the access to the last item would otherwise prove
    // nothing or run out of range.
    ASSERT_GT(queue.Count(), 2);
    // Every message addresses the edit buffer (id 0) of channel 9; the common block goes last and
    // still names chain 3000: no new id is applied, and no chain or algorithm goes.
    for (int i = 0; i < queue.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(queue.Item(i).u8(5), 0);
        EXPECT_EQ(queue.Item(i).u8(6), 0);
        EXPECT_EQ(queue.Item(i).u8(7), 9);
    }
    EXPECT_EQ(queue.Item(queue.Count() - 1), Model_Module::Dump_Print(0, 2, 9, 0, 0, program().EXPORT_Common(), 1));
    // A counter-check on a copy: renumbering the chain does change the common block, so the
    // equality above really shows that the old number went out.
    ObjProgramClass renumbered = program();
    renumbered.Change_Insert(3100);
    EXPECT_NE(renumbered.EXPORT_Common(), program().EXPORT_Common());
    EXPECT_EQ(queue.StartedKind(), SpoolClass::kStartSmall);
    acknowledgeAll();
    // Even with every message acknowledged, nothing has been stored under the new number, the old
    // one or the chain's, so an audition leaves the store as it was.
    EXPECT_FALSE(store->Program(1500).OK() || store->Program(1100).OK() || store->FXXChain(3000).OK());
}

TEST_F(Audition, RefusalsSendNothing) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"off line", [] { MIDI_Module::Set_OnOffLine(false); }, InstrumentLink::OffLineText()},
        {"ticked missing object",
         [this] {
             // Empties the algorithm and gathers again so that the dependency list notices the
             // gap, then ticks its last row. The refusal names the ticked object.
             image->Alg.write(test_seam::key, 1200).DATA = ByteBuffer();
             gatherProgram(1100, 2);
             record.DepList.rows.back().checked = true;
         },
         "Missing object data: Lr ALG 1 1200 "},
        {"hidden list", [this] { record.DepList.visible = false; }, ""},
        {"no slot", [this] { record.mCHAN = 16; }, "The arrangement holds no program."},
    };
    // Taken before the cases run, to show that a refusal does not touch the program held for
    // channel 9 either.
    const ByteBuffer inEdit = editState().ZR5EDIT[9]->DAT_C;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh gathering and on line, which undoes most of what the
        // previous one arranged. The algorithm emptied in the image is not restored, so a case
        // that needs complete data belongs before that one.
        gatherProgram(1100, 2);
        MIDI_Module::Set_OnOffLine(true);
        c.arrange();
        const Arrangement::SendResult result = Arrangement::SendProgramAudit(record);
        EXPECT_FALSE(result.started);
        // An empty problem text does not mean the transfer started: the hidden list is refused
        // without a message, which is why started is checked separately.
        EXPECT_EQ(result.outcome.text(), c.problem);
        EXPECT_EQ(spool().Count(), 0);
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(editState().ZR5EDIT[9]->DAT_C, inEdit);
    }
}

TEST_F(Audition, ATransferStillRunningIsNotCutOff) {
    // The first transfer is left unacknowledged on purpose, so the queue is still busy when the
    // audition asks for it. The unchanged count shows that nothing was replaced or appended.
    ASSERT_TRUE(Arrangement::SendProgramArr(record, false).started);
    const int count = spool().Count();
    EXPECT_EQ(Arrangement::SendProgramAudit(record).outcome.text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(spool().Count(), count);
}

TEST_F(Audition, TheUserListsAreListedOnceTheWholeSendIsSaved) {
    // Declared before the subscription, whose callback holds a reference to it, so it is destroyed
    // after the subscription.
    std::vector<int> listed;  // the editor mode of each listing
    const Subscription lists = changeHub().subscribe({Subject::UserBankLists, kAny, kAny, kAny},
                                                     [&listed](const Change& change) { listed.push_back(change.parameter); });
    editState().ZR5_Mode = UserBankListing::kProgramPanelMode;
    ASSERT_TRUE(Arrangement::SendProgramArr(record, false).started);
    // Acknowledges until only the last message is in flight. With five messages the loop stops at
    // index 4, because 4 + 1 is no longer below 5.
    while (*spool().InFlight() + 1 < spool().Count()) {
        Write_Module::SpoolObjectReply(spool_test::objectAck(sent.messages.back()));
    }
    EXPECT_TRUE(listed.empty()) << "the last save is not acknowledged yet";
    acknowledgeAll();
    // One entry, not one per saved object: the listing waits for the last acknowledgement and
    // carries the editor mode as its parameter.
    EXPECT_EQ(listed, std::vector<int>{UserBankListing::kProgramPanelMode});
    EXPECT_TRUE(store->Program(1500).OK());

    // A cancelled transfer lists nothing.
    listed.clear();
    store->Program.write(test_seam::key, 1500).Constructor();
    ASSERT_TRUE(Arrangement::SendProgramArr(record, false).started);
    spool().Cancel();
    EXPECT_TRUE(listed.empty());
}

TEST_F(Audition, ConfirmedNamesTakeTwentyBytes) {
    struct Case {
        std::string name;
        std::string bytes;  // bytes 0 to 19 afterwards
    };
    // Names fill exactly 20 bytes: longer ones are cut after the twentieth character and shorter
    // ones padded with zeros, so "Short" is followed by 15. The padding is built with an explicit
    // count because a string made from a literal would end at the first zero.
    const std::vector<Case> cases{
        {"A much longer name than fits", "A much longer name t"},
        {"Short", std::string("Short") + std::string(15, '\0')},
        {"", std::string(20, '\0')},
    };
    gatherMulti(1030, {1100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, as the renames build on one another. Only bytes 0 to 19 may
        // change; the size and everything from byte 20 on must match this copy.
        const ByteBuffer multiBefore = record.ObjSet.DATA;
        Arrangement::RenameSet(record, c.name);
        EXPECT_EQ(record.ObjSet.DATA.str(0, 20), c.bytes);
        EXPECT_EQ(record.ObjSet.DATA.size(), multiBefore.size());
        EXPECT_EQ(record.ObjSet.DATA.mid(20, multiBefore.size() - 20), multiBefore.mid(20, multiBefore.size() - 20));

        // RenamePrg works on the slot that mCHAN selects, so slot 0 is chosen before its name is
        // checked.
        record.mCHAN = 0;
        Arrangement::RenamePrg(record, c.name);
        EXPECT_EQ(record.ObjPrg[0].DATA.str(0, 20), c.bytes);
    }
}

TEST_F(Audition, RenamingACopyWithoutDataChangesNothing) {
    gatherProgram(1100, 2);
    record.mCHAN = 5;  // a slot holding no program
    Arrangement::RenamePrg(record, "New");
    // Renaming must not create data: a slot that was empty stays not OK instead of turning into an
    // object that holds just a name.
    EXPECT_FALSE(record.ObjPrg[5].OK());
    EXPECT_EQ(record.ObjPrg[2].Name(), "Pad");
    // Slot number 16 selects no program, so the rename has no target and the program in slot 2
    // keeps its name.
    record.mCHAN = 16;
    Arrangement::RenamePrg(record, "New");
    Arrangement::RenameSet(record, "New");  // the program arrangement holds no Multi
    EXPECT_FALSE(record.ObjSet.OK());
    EXPECT_EQ(record.ObjPrg[2].Name(), "Pad");
}

}  // namespace
}  // namespace arrangement_send_test
