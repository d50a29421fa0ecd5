// Request transactions: the first request of each record type, completion through the caller's
// timer, the size check with its one resend, error replies and the answer time-out.

#include <algorithm>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "receive_fixture.h"

namespace {

using namespace receive_test;
using namespace RequestTransaction;

// Frames the six middle bytes as a whole request of twelve: four fixed bytes ahead of them, a zero
// and the closing F7 behind them.
ByteBuffer request(std::initializer_list<int> middle) {
    return join({bytes({0xF0, 0x07, 0x18, 0x00}), bytes(middle), bytes({0x00, 0xF7})});
}

ByteBuffer layerReply(int channel, int layer, const ByteBuffer& block) {
    return reply(2, 0, channel, 1, layer, 1, packed(block));
}

// The caller's side is a timer that counts its firings, so completions tells how often a
// transaction reported success. The fixture sets the timer up but leaves arming it to the receive
// object.
class RequestTransactionTest : public ReceiveTest {
protected:
    void SetUp() override {
        ReceiveTest::SetUp();
        done = clock.makeTimer();
        done->setPeriod(10);
        done->setAction([this] { ++completions; });
    }

    void start(int recType, int a, int b) { fifo().StartRec(recType, a, b, &label, &bar, done.get()); }

    std::unique_ptr<platform::Timer> done;
    int completions = 0;
};

// Channel 3 and chain 2 are set apart from the arguments, so that a request built from the edit
// state can be told from one built from a and b: 502 gets zeros for both and still carries 3 and
// 2. In 505 the 7 goes out as 0x17, which is 16 + 7.
TEST_F(RequestTransactionTest, EachRecordTypeSendsItsFirstRequest) {
    editState().CUR_CHANNEL = 3;
    editState().Cur_Chain = 2;
    const struct {
        int recType, a, b;
        ByteBuffer request;  // empty: nothing is sent
        std::vector<std::string> labels;
        std::vector<int> maximums;
    } cases[] = {
        {205, 0, 6, request({0x02, 0x00, 0x00, 0x06, 0x00, 0x00}), {}, {}},
        {206, 3, 0, request({0x02, 0x00, 0x00, 0x03, 0x01, 0x00}), {"Requesting Layer 1..."}, {}},
        {2006, 0, 4, request({0x0B, 0x00, 0x00, 0x00, 0x02, 0x04}), {"Requesting Zone 5..."}, {}},
        {9, 2, 5, request({0x0B, 0x02, 0x05, 0x20, 0x00, 0x00}), {}, {}},
        {10, 0, 0, request({0x0B, 0x00, 0x00, 0x00, 0x00, 0x00}), {}, {}},
        {501, 8, 1, request({0x0D, 0x08, 0x01, 0x20, 0x00, 0x00}), {}, {}},
        {502, 0, 0, request({0x0D, 0x00, 0x00, 0x03, 0x00, 0x02}), {}, {}},
        {505, 0, 7, request({0x0D, 0x00, 0x00, 0x03, 0x17, 0x02}), {}, {}},
        {8, 0, 0, request({0x0B, 0x00, 0x01, 0x20, 0x00, 0x00}), {}, {2561}},
        {13, 0, 0, request({0x0D, 0x00, 0x01, 0x20, 0x00, 0x00}), {}, {2561}},
        {200, 0, 0, request({0x05, 0x00, 0x01, 0x20, 0x00, 0x00}), {}, {2561}},
        {201, 0, 0, request({0x05, 0x00, 0x01, 0x20, 0x00, 0x00}), {}, {}},
        {300, 0, 0, request({0x0C, 0x00, 0x01, 0x20, 0x02, 0x00}), {}, {2561}},
        {503, 0, 0, {}, {}, {}},
    };
    // A started transaction stays open and the recorders keep what earlier rows wrote, so the
    // receive object and all three records are emptied before each row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recType);
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        sent.messages.clear();
        label.texts.clear();
        bar.maximums.clear();
        start(c.recType, c.a, c.b);
        // A row with an empty request, as 503 has, must send no message at all; the record type
        // and both flags are set all the same.
        EXPECT_EQ(sent.messages, c.request.empty() ? std::vector<ByteBuffer>{} : std::vector<ByteBuffer>{c.request});
        EXPECT_EQ(label.texts, c.labels);
        EXPECT_EQ(bar.maximums, c.maximums);
        EXPECT_EQ(fifo().RecType, c.recType);
        EXPECT_TRUE(fifo().FON);
        EXPECT_TRUE(fifo().TIMR_ON);
        EXPECT_EQ(fifo().AwaitingReply(), !c.request.empty());
    }
}

// The mark is set on the last id of the scan, 2560, so a clearing loop that stops one short is
// caught.
TEST_F(RequestTransactionTest, ScanStartClearsTheReceivedMarks) {
    fifo().Data_ON[2560] = true;
    start(kSetupScan, 0, 0);
    EXPECT_EQ(fifo().Obj_Start, 1);
    EXPECT_EQ(fifo().Obj_End, 2560);
    EXPECT_FALSE(fifo().Data_ON[2560]);
}

TEST_F(RequestTransactionTest, OneLayerIsRequestedReceivedAndCompletedThroughTheCallersTimer) {
    const ByteBuffer block = filledBlock(318, 5);
    peer.answer = [&](const ByteBuffer&) { return std::vector<ByteBuffer>{layerReply(3, 5, block)}; };
    start(kProgramLayer, 3, 5);
    runPeer();

    EXPECT_EQ(editState().ZR5EDIT[3]->LAY_X[5]->MLbL, block);
    EXPECT_EQ(fifo().RecType, 0);
    EXPECT_FALSE(fifo().AwaitingReply());
    EXPECT_EQ(completions, 0);  // the caller's timer fires later, on its own period
    clock.advance(10);
    EXPECT_EQ(completions, 1);
    clock.advance(kAnswerTimeoutMs * 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(label.texts, std::vector<std::string>{"Requesting Layer 6..."});
}

// Each reply differs from the request in one field: the first has the wrong layer, the second the
// wrong channel. Storing goes by the reply's own address, completing needs both fields to match.
TEST_F(RequestTransactionTest, AReplyForAnotherLayerIsStoredThereButDoesNotComplete) {
    start(kProgramLayer, 3, 5);
    receive(layerReply(3, 4, filledBlock(318, 9)));
    receive(layerReply(4, 5, filledBlock(318, 9)));
    EXPECT_EQ(editState().ZR5EDIT[3]->LAY_X[4]->MLbL, filledBlock(318, 9));
    EXPECT_EQ(editState().ZR5EDIT[4]->LAY_X[5]->MLbL, filledBlock(318, 9));
    EXPECT_TRUE(fifo().AwaitingReply());
    clock.advance(100);
    EXPECT_EQ(completions, 0);
}

TEST_F(RequestTransactionTest, AReplyOfTheWrongSizeIsShownAndTheRequestSentOnceAgain) {
    const ByteBuffer right = layerReply(0, 2, filledBlock(318, 1));
    // The first answer lacks the byte at index 20, which leaves 375 of 376 bytes. The full size is
    // the 318 bytes packed seven into eight, 364, plus eleven header bytes and the closing F7.
    const std::vector<ByteBuffer> answers = {join({right.mid(0, 20), tail(right, 21)}), right};
    std::size_t next = 0;
    // A third request would make at() throw, so a resend that does not stop after one fails the
    // test.
    peer.answer = [&](const ByteBuffer&) { return std::vector<ByteBuffer>{answers.at(next++)}; };
    start(kProgramLayer, 0, 2);
    runPeer();

    EXPECT_TRUE(dialogs.messages.empty()) << "a transaction with a status label shows it there";
    EXPECT_NE(std::find(label.texts.begin(), label.texts.end(), "Expected size : 376 Received: 375"), label.texts.end());
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1], sent.messages[0]);
    EXPECT_EQ(fifo().CheckSize, 0);
    clock.advance(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(RequestTransactionTest, ASecondWrongSizeInARowEndsTheTransaction) {
    const ByteBuffer right = layerReply(0, 2, filledBlock(318, 1));
    // The extra byte goes in before the closing F7, so the message still ends properly and only
    // its length, 377, is wrong.
    const ByteBuffer tooLong = join({right.mid(0, right.size() - 1), bytes({0x01, 0xF7})});
    peer.answer = [&](const ByteBuffer&) { return std::vector<ByteBuffer>{tooLong}; };
    start(kProgramLayer, 0, 2);
    runPeer();

    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(label.texts.back(), "Expected size : 376 Received: 377");
    EXPECT_FALSE(fifo().AwaitingReply());
    clock.advance(kAnswerTimeoutMs * 2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(editState().ZR5EDIT[0]->LAY_X[2]->MLbL.empty());
}

// Without a status label the resend and the end of the transaction are both told on the notice
// channel, and no box opens: each wrong reply is told once.
TEST_F(RequestTransactionTest, WrongSizesWithoutAStatusLabelAreEachToldOnce) {
    const ByteBuffer right = layerReply(0, 2, filledBlock(318, 1));
    const ByteBuffer tooLong = join({right.mid(0, right.size() - 1), bytes({0x01, 0xF7})});
    peer.answer = [&](const ByteBuffer&) { return std::vector<ByteBuffer>{tooLong}; };
    fifo().StartRec(kProgramLayer, 0, 2, nullptr, nullptr, done.get());
    runPeer();

    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"Expected size : 376 Received: 377"});
    // The list shows the text once while the log counts it twice: equal notices are merged, and
    // the count covers the reply that caused the resend and the one that ended the transaction.
    EXPECT_EQ(notices.log.countOf("Expected size : 376 Received: 377"), 2u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(fifo().AwaitingReply());
}

TEST_F(RequestTransactionTest, NoAnswerEndsTheTransactionWithAClearStatus) {
    start(kProgramLayer, 1, 0);
    // One millisecond before the limit the request is still open; the next one ends it, so
    // reaching the limit counts as running out.
    clock.advance(kAnswerTimeoutMs - 1);
    EXPECT_TRUE(fifo().AwaitingReply());
    clock.advance(1);
    EXPECT_EQ(label.texts.back(), "No answer from the instrument");
    EXPECT_FALSE(fifo().AwaitingReply());
    EXPECT_FALSE(fifo().FON);
    EXPECT_EQ(fifo().RecType, 0);

    receive(layerReply(1, 0, filledBlock(318, 3)));  // too late: stored, but the caller is not told
    clock.advance(100);
    EXPECT_EQ(completions, 0);
}

// With a limit of T, the reply comes at T - 10, the request is still open at 2T - 20, and it ends
// at 2T - 10, exactly T after the reply. Without the restart it would have ended at T.
TEST_F(RequestTransactionTest, EveryReplyStartsTheTimeOutAgain) {
    start(kWholeSetup, 0, 0);
    clock.advance(kAnswerTimeoutMs - 10);
    receive(reply(11, 0, 0, 3, 0, 1, bytes({0x01, 0xF7})));  // a zone summary arrives meanwhile
    clock.advance(kAnswerTimeoutMs - 10);
    EXPECT_TRUE(fifo().AwaitingReply());
    clock.advance(10);
    EXPECT_FALSE(fifo().AwaitingReply());
}

// A transaction without a status label ends on the notice channel: its caller has long returned
// when the answer time runs out, and a timer opens no box.
TEST_F(RequestTransactionTest, NoAnswerToAOneObjectRequestIsToldOnTheNoticeChannel) {
    fifo().RequestOne(kStoredAlgorithm, 129);
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{request({0x05, 0x01, 0x01, 0x20, 0x00, 0x00})});
    clock.advance(kAnswerTimeoutMs);
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"No answer from the instrument"});
    EXPECT_EQ(notices.log.countOf("No answer from the instrument"), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RequestTransactionTest, AnErrorCodeForTheAwaitedRequestEndsTheTransaction) {
    start(kProgramLayer, 3, 5);
    // An error about layer 4 must not end the wait for layer 5. The code 0x21 is shown in decimal,
    // hence F: 33 below.
    receive(reply(2, 0, 3, 1, 4, 0x21));  // an error about another layer
    EXPECT_TRUE(fifo().AwaitingReply());
    receive(reply(2, 0, 3, 1, 5, 0x21));
    EXPECT_FALSE(fifo().AwaitingReply());
    EXPECT_EQ(label.texts.back(), "Error  ID#0 D: 2 M: 3 S: 1 I: 5 F: 33");
    clock.advance(kAnswerTimeoutMs * 2);
    EXPECT_EQ(completions, 0);
}

// CloseMe clears the record type and Typex even with TIMR_ON off, but then leaves the caller's
// timer alone. FON stays set, unlike after a time-out, which turns it off.
TEST_F(RequestTransactionTest, CloseMeWithoutTheTimerFlagArmsNothing) {
    start(kSetupZone, 0, 1);
    fifo().TIMR_ON = false;
    fifo().Typex = "x";
    fifo().CloseMe();
    EXPECT_EQ(fifo().RecType, 0);
    EXPECT_TRUE(fifo().Typex.empty());
    EXPECT_TRUE(fifo().FON);
    clock.advance(kAnswerTimeoutMs * 2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RequestTransactionTest, ResetOfTheReceiveObjectDropsTheRunningTransaction) {
    start(kProgramLayer, 0, 0);
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    clock.advance(kAnswerTimeoutMs * 2);
    // The request text is still the only one, so the reset has ended the answer time-out too;
    // otherwise its text would follow here.
    EXPECT_EQ(label.texts, std::vector<std::string>{"Requesting Layer 1..."});
    EXPECT_EQ(completions, 0);
}

TEST_F(RequestTransactionTest, LabelMayResetTheReceiveObjectWhenTheTimeOutIsShown) {
    struct ResettingLabel : StatusLabel {
        void SetText(const std::string& text) override {
            // The reset happens inside the call that shows the time-out, while the transaction is
            // still ending. Whatever runs after SetText returns must not rely on that transaction
            // still being there.
            if (text == kNoAnswerText) ZR5_MIDI_Declarations_Module::Reset_FIFO();
            shown = text;
        }
        std::string shown;
    } resetting;
    fifo().StartRec(kProgramLayer, 0, 0, &resetting, nullptr, done.get());
    clock.advance(kAnswerTimeoutMs);
    EXPECT_EQ(resetting.shown, "No answer from the instrument");
}

}  // namespace
