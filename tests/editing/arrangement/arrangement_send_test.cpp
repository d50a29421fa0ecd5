// Sending an arrangement: what the new spool holds (captions, kinds, ids, bytes, order), each
// object once and only the ticked user objects, one message per acknowledgement, the editor's
// store following only what the instrument acknowledged, the question before other objects are
// written over, and the refusals (off line, a missing object, a destination the object cannot go to).

#include "editing/arrangement/arrangement_send.h"

#include <functional>

#include "editing/arrangement/arrangement_destinations.h"
#include "editing/arrangement/arrangement_send_fixture.h"
#include "editing/core/instrument_link.h"
#include "platform/dialogs/message_window.h"
#include "support/write_seam.h"

namespace arrangement_send_test {
namespace {

using Arrangement::SendProgramArr;
using Arrangement::SendSetupArr;

// Zone 1 plays program 1100: insert chain 3000, the factory chain 1025 as Aux1, layer 1 with its own
// chain 3000 and algorithm 1200, layer 2 on algorithm 1201. Zone 2 plays factory program 500 with
// insert chain 3000.
class ArrangementSend : public ArrangementSendTest {
protected:
    void SetUp() override {
        ArrangementSendTest::SetUp();
        image->Program.write(test_seam::key, 1100).CopyFrom(programBytes({.name = "Pad", .insert = 3000, .aux1 = 1025,
                                                    .layers = {{.fxMode = 1, .chain = 3000, .alg = 1200},
                                                               {.fxMode = 0, .alg = 1201}}}));
        image->Program.write(test_seam::key, 500).CopyFrom(programBytes({.name = "Rom", .insert = 3000}));
        image->FXXChain.write(test_seam::key, 3000).CopyFrom(chainBytes("Room", 'r'));
        image->FXXChain.write(test_seam::key, 1025).CopyFrom(chainBytes("Hall", 'h'));
        factory().FXXChain.write(test_seam::key, 1025).CopyFrom(chainBytes("Hall", 'h'));
        image->Alg.write(test_seam::key, 1200).DATA = algBytes(3);
        image->Alg.write(test_seam::key, 1201).DATA = algBytes(4);
        gatherMulti(1030, {1100, 500});
        record.SetNo = 1040;
    }
    // Program 1100 to 1500 and chain 3000 to 3100 wherever it is used; algorithm 1201 unticked.
    void renumber() {
        ASSERT_EQ(Arrangement::SetNewId(record, "PROG_", 0, 0, 1500).text(), "");
        ASSERT_EQ(Arrangement::SetNewId(record, "INSRT", 0, 0, 3100).text(), "");
        ASSERT_EQ(Arrangement::SetNewId(record, "Lr INS ", 0, 0, 3100).text(), "");
        ASSERT_EQ(Arrangement::SetNewId(record, "INSRT", 1, 0, 3100).text(), "");
        record.ObjEnable("Lr ALG ", 0, 1, false);
    }
    ByteBuffer renumberedProgram() const {
        ObjProgramClass program;
        program.CopyFrom(image->Program(1100).DATA);
        program.Change_Insert(3100);
        program.Change_LayInsert(0, 3100);
        return program.DATA;
    }
    ByteBuffer renumberedMulti() const {
        ObjSetupClass multi;
        multi.CopyFrom(image->Setup(1030).DATA);
        EXPECT_TRUE(multi.Change_Zone_Prg(0, 1500));
        return multi.DATA;
    }
};

TEST_F(ArrangementSend, TheMultiAndEachTickedUserObjectGoOnceInOrder) {
    renumber();
    const Arrangement::SendResult result = SendSetupArr(record, false);
    ASSERT_EQ(result.outcome.text(), "");
    EXPECT_TRUE(result.started);
    // The factory chain 1025 and factory program 500 stay, chain 3100 goes once, algorithm 1201 is
    // not ticked.
    EXPECT_EQ(objects(), (std::vector<std::string>{"Setup: 1040 Split", "Program: 1500 Pad", "FX Chain: 3100 Room",
                                                   "Alg 1200"}));
    IOClass io;
    const ByteBuffer multi = renumberedMulti();
    EXPECT_EQ(spool().Item(0), io.PPREPARE_OBJECT(ObjectKinds::kKindSetup, 1040, static_cast<int>(multi.size()) - 20,
                                                 "Split"));
    EXPECT_EQ(spool().itemType(0), ObjectKinds::kKindSetup);
    std::vector<int> kinds;
    for (int i = 0; i < spool().Count(); ++i) {
        if (spool().itemType(i) != ObjectMessages::kFollowOnItem) kinds.push_back(spool().itemType(i));
    }
    EXPECT_EQ(kinds, (std::vector<int>{155, 138, 156, 149}));

    // One message at a time, each after the acknowledgement of the one before, in the small window.
    EXPECT_EQ(progress.calls.front(), "open 1 " + std::to_string(spool().Count()));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], spool().Item(0));
    Write_Module::SpoolObjectReply(spool_test::objectAck(sent.messages.back()));
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1], spool().Item(1));

    // The store takes the renumbered bytes as they are acknowledged; the record stays as gathered.
    EXPECT_FALSE(store->Setup(1040).OK());
    acknowledgeAll();
    EXPECT_EQ(store->Setup(1040).DATA, multi);
    EXPECT_EQ(store->Program(1500).DATA, renumberedProgram());
    EXPECT_EQ(store->FXXChain(3100).DATA, image->FXXChain(3000).DATA);
    EXPECT_EQ(store->Alg(1200).DATA, image->Alg(1200).DATA);
    EXPECT_FALSE(store->Alg(1201).OK() || store->FXXChain(1025).OK() || store->Program(500).OK());
    EXPECT_EQ(record.ObjPrg[0].DATA, image->Program(1100).DATA);
    EXPECT_EQ(record.ObjSet.DATA, image->Setup(1030).DATA);
}

TEST_F(ArrangementSend, ACancelledTransferLeavesTheStoreWithWhatWasAcknowledgedOnly) {
    ASSERT_TRUE(SendSetupArr(record, false).started);
    // The Multi and the program are saved; the transfer is cancelled while the chain goes.
    while (spool().itemType(*spool().InFlight()) != ObjectKinds::kKindEffectChain) {
        Write_Module::SpoolObjectReply(spool_test::objectAck(sent.messages.back()));
    }
    spool().Cancel();
    EXPECT_TRUE(store->Setup(1040).OK());
    EXPECT_TRUE(store->Program(1100).OK());
    EXPECT_FALSE(store->FXXChain(3000).OK());
    EXPECT_FALSE(store->Alg(1200).OK());

    // Sent again with skipUnchanged, only what did not arrive goes.
    ASSERT_TRUE(SendSetupArr(record, true).started);
    EXPECT_EQ(objects(), (std::vector<std::string>{"FX Chain: 3000 Room", "Alg 1200", "Alg 1201"}));
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(ArrangementSend, OtherObjectsAtTheTargetIdsAreWrittenOverOnlyOnYes) {
    store->Program.write(test_seam::key, 1100).CopyFrom(programBytes({.name = "Other"}));
    store->Alg.write(test_seam::key, 1200).DATA = algBytes(3);  // the same bytes: nothing to ask about
    for (const int answer : {MsgWin::kCancel, MsgWin::kYes}) {
        dialogs.questions.clear();
        dialogs.questionAnswers = {answer};
        const Arrangement::SendResult result = SendSetupArr(record, true);
        EXPECT_EQ(result.outcome.text(), "");
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0],
                  "The instrument holds other objects at Program ID# 1100. Write over them?");
        EXPECT_EQ(result.started, answer == MsgWin::kYes);
    }
    EXPECT_EQ(objects(), (std::vector<std::string>{"Setup: 1040 Split", "Program: 1100 Pad", "FX Chain: 3000 Room",
                                                   "Alg 1201"}));
}

TEST_F(ArrangementSend, RefusalsSendNothing) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"off line", [] { MIDI_Module::Set_OnOffLine(false); },
         InstrumentLink::OffLineText()},
        {"no destination", [this] { record.SetNo = 0; }, "Cannot send the Multi to ID# 0!"},
        {"beyond the Multis", [this] { record.SetNo = 2049; }, "Cannot send the Multi to ID# 2049!"},
        {"ticked missing object",
         [this] {
             image->FXXChain.write(test_seam::key, 3000).Constructor();
             gatherMulti(1030, {1100});
             record.SetNo = 1040;
             record.DepList.rows[1].checked = true;
         },
         "Missing object data: INSRT 3000 "},
        {"hidden list", [this] { record.DepList.visible = false; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gatherMulti(1030, {1100, 500});
        record.SetNo = 1040;
        MIDI_Module::Set_OnOffLine(true);
        c.arrange();
        const Arrangement::SendResult result = SendSetupArr(record, false);
        EXPECT_FALSE(result.started);
        EXPECT_EQ(result.outcome.text(), c.problem);
        EXPECT_EQ(spool().Count(), 0);
        EXPECT_TRUE(sent.messages.empty());
    }
    EXPECT_FALSE(store->Setup(1040).OK() || store->Program(1100).OK());
}

TEST_F(ArrangementSend, ATransferStillRunningIsNotCutOff) {
    ASSERT_TRUE(SendSetupArr(record, false).started);
    const int count = spool().Count();
    EXPECT_EQ(SendSetupArr(record, false).outcome.text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(spool().Count(), count);
}

// A program arrangement in slot 3: the program under SetNo, a user id, with its ticked objects.
TEST_F(ArrangementSend, AProgramGoesToAUserIdWithItsObjects) {
    gatherProgram(1100, 3);
    for (const int id : {1023, 2048}) {
        record.SetNo = id;
        const Arrangement::SendResult refused = SendProgramArr(record, false);
        EXPECT_FALSE(refused.started);
        EXPECT_EQ(refused.outcome.text(), "Cannot send the program to ID# " + std::to_string(id) +
                                              ": a program goes to a user ID# from 1024 to 2047.");
        EXPECT_EQ(spool().Count(), 0);
    }
    record.SetNo = 2047;
    ASSERT_EQ(Arrangement::SetNewId(record, "Lr ALG ", 3, 1, 1300).text(), "");
    const Arrangement::SendResult result = SendProgramArr(record, false);
    EXPECT_EQ(result.outcome.text(), "");
    EXPECT_TRUE(result.started);
    EXPECT_EQ(objects(), (std::vector<std::string>{"Program: 2047 Pad", "FX Chain: 3000 Room", "Alg 1200", "Alg 1300"}));
    acknowledgeAll();
    ObjProgramClass expected;
    expected.CopyFrom(image->Program(1100).DATA);
    expected.Change_LayAlg(1, 1300);
    EXPECT_EQ(store->Program(2047).DATA, expected.DATA);
    EXPECT_EQ(store->Alg(1300).DATA, image->Alg(1201).DATA);

    MIDI_Module::Set_OnOffLine(false);
    EXPECT_EQ(SendProgramArr(record, false).outcome.text(), InstrumentLink::OffLineText());
}

// A program without chains and algorithms has no row at all; it is still sent, alone. A slot
// without a program is refused and told.
TEST_F(ArrangementSend, AProgramWithoutDependenciesGoesAlone) {
    image->Program.write(test_seam::key, 1101).CopyFrom(programBytes({.name = "Plain"}));
    gatherProgram(1101, 2);
    ASSERT_TRUE(record.DepList.empty());
    record.SetNo = 1101;
    const Arrangement::SendResult result = SendProgramArr(record, false);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(objects(), (std::vector<std::string>{"Program: 1101 Plain"}));
    acknowledgeAll();
    EXPECT_EQ(store->Program(1101).DATA, image->Program(1101).DATA);

    record.ObjPrg[2] = ObjProgramClass();
    EXPECT_EQ(SendProgramArr(record, false).outcome.text(), "The arrangement holds no program.");
}

}  // namespace
}  // namespace arrangement_send_test
