// When a port of the instrument goes away, every transfer under way ends at once with the words
// that say so, and nothing is asked: a request transaction, a store and a delete that wait for
// their answers, and an object receive with its standing question (what a range had taken stays:
// the range fault table shows it).

#include <string>

#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/pending_delete.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/protocol/exchange/store_answer.h"
#include "midi/transfers_cut.h"
#include "receive_fixture.h"
#include "support/fakes/transaction_display.h"

namespace {

using namespace receive_test;
using RequestTransaction::kPortGoneText;

class TransfersCutTest : public ReceiveTest {
protected:
    void TearDown() override {
        ObjectModule::resetObjectMessages();
        ReceiveTest::TearDown();
    }
};

TEST_F(TransfersCutTest, EveryWaitEndsAtOnceSayingThePortWentAway) {
    test_support::RecordingResult result;
    fifo().StartRec(RequestTransaction::kStoredSetupBase, 2, 5, &label, &bar, nullptr, &result);
    std::string stored = "waiting";
    StoreAnswer::StoreWait store;
    store.Start(2, 1100, 3, "Program", [&stored](const platform::Outcome& outcome) { stored = outcome.text(); });
    std::string deleted = "waiting";
    PendingDelete::Send({true, ObjectMessages::kKindProgram, 7, [&deleted] { deleted = "deleted"; }, std::nullopt},
                        ByteBuffer());
    ASSERT_TRUE(fifo().AwaitingReply());

    TransfersCut::InstrumentGone();

    EXPECT_FALSE(fifo().AwaitingReply());
    EXPECT_EQ(label.texts.back(), kPortGoneText);
    EXPECT_EQ(result.ends, std::vector<std::string>{"failed " + kPortGoneText});
    EXPECT_EQ(stored, "Program not stored under ID# 1100: " + kPortGoneText);
    EXPECT_FALSE(PendingDelete::Waiting());
    EXPECT_EQ(deleted, "waiting") << "a delete cut off is not a delete";
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"Object ID# 7 was not deleted: " + kPortGoneText});
    // Nothing of theirs ends again later.
    clock.advance(RequestTransaction::kAnswerTimeoutMs * 2);
    EXPECT_EQ(result.ends.size(), 1u);
    EXPECT_EQ(noticeTexts().size(), 1u);
}

TEST_F(TransfersCutTest, AnObjectReceiveEndsWithItsQuestionWithdrawn) {
    IOClass& io = transport().I_O_I;
    test_support::RecordingResult result;
    io.PREPARE_CONTROLS(&bar, &label, nullptr);
    io.Result = &result;
    io.REQUEST_ROM_ONE(ObjectMessages::kKindProgram, 1028, 1028, 0, 0);
    // Unanswered twice: the question whether to ask again stands.
    clock.advance(ClockWin::kTimerRRPeriodMs * 2);
    ASSERT_EQ(dialogs.standing().size(), 1u);

    TransfersCut::InstrumentGone();

    EXPECT_FALSE(io.Receive_ON);
    EXPECT_EQ(dialogs.standing(), std::vector<std::string>{}) << "a question outlived the transfer";
    EXPECT_EQ(label.texts.back(), kPortGoneText);
    EXPECT_EQ(result.ends, std::vector<std::string>{"failed " + kPortGoneText});
}

// Who is there was asked just before the port went: an answer still on its way (handed over after
// the port or the server is gone) puts nothing on line.
TEST_F(TransfersCutTest, AnIdentityAnswerFromThePortThatWentPutsNothingOnLine) {
    MIDI_Module::POLL();
    TransfersCut::InstrumentGone();
    Identity_Module::DeviceInq(ByteBuffer{0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x07, 0x00, 0x00, 0x00, 24, '1', '2', '3', 0, 0xF7});
    EXPECT_FALSE(MIDI_Module::OnLine());
    EXPECT_FALSE(Identity_Module::ConnectionText());
}

}  // namespace
