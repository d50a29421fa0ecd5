// The send spool as a state machine: one message in flight, the next only on the acknowledgement
// that answers it, completion only on the last acknowledgement, and the ways a transfer ends
// early (no answer, an error, cancel) or waits (pause).

#include <string>
#include <vector>

#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transport.h"
#include "platform/notices/notices.h"
#include "send_spool_fixture.h"
#include "support/byte_literals.h"

namespace spool_test {
namespace {

class SendSpoolStateTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        for (int segment = 0; segment < 3; ++segment) frames.push_back(sectionFrame(1030, segment));
    }
    std::vector<ByteBuffer> frames;
};

TEST_F(SendSpoolStateTest, OneMessagePerAcknowledgementAndCompleteOnlyAfterTheLast) {
    SpoolClass spool;
    fill(spool, frames);
    spool.Start(SpoolClass::kStartSmall);
    EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{frames[0]});
    EXPECT_TRUE(transport().SendSpoolON);
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"open 1 3", "value 0", "status item 0"}));

    spool.Acknowledge(ackOf(frames[0]));
    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1], frames[1]);
    EXPECT_EQ(spool.Status(), "item 1");
    spool.Acknowledge(ackOf(frames[1]));
    ASSERT_EQ(sent.messages.size(), 3u);

    // The last message has left, but the transfer is not complete before its acknowledgement.
    EXPECT_TRUE(transport().SendSpoolON);
    EXPECT_NE(progress.calls.back(), "close");
    spool.Acknowledge(ackOf(frames[2]));
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_FALSE(spool.Running());
    EXPECT_EQ(spool.Count(), 0);
    const std::vector<std::string> tail(progress.calls.end() - 2, progress.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"value 3", "close"}));

    // Nothing more leaves for a late acknowledgement, and no time-out fires afterwards.
    spool.Acknowledge(ackOf(frames[2]));
    clock.advance(RequestTransaction::kAnswerTimeoutMs * 2);
    EXPECT_EQ(sent.messages.size(), 3u);
    EXPECT_EQ(progress.calls.back(), "close");
}

// Only the acknowledgement of the message in flight moves the spool: a repeated acknowledgement of
// the message before, or one for another object or section, changes nothing.
TEST_F(SendSpoolStateTest, ForeignAndStaleAcknowledgementsAreIgnored) {
    SpoolClass spool;
    fill(spool, frames);
    spool.Start(SpoolClass::kStartLarge);
    spool.Acknowledge(ackOf(frames[0]));
    ASSERT_EQ(sent.messages.size(), 2u);

    const std::vector<ByteBuffer> foreign{
        ackOf(frames[0]),                                                                 // stale
        ackOf(frames[2]),                                                                 // not yet sent
        ackOf(sectionFrame(1031, 1)),                                                     // another object
        ackOf(Model_Module::Dump_Print(0, DumpFrame::kDomainSetup, 0, 1, 0, bytes({0xF7}), 1)),  // the edit buffer
        bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0xF7}),                                      // too short to answer
    };
    for (const ByteBuffer& reply : foreign) spool.Acknowledge(reply);
    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(spool.InFlight(), 1);
    spool.Acknowledge(ackOf(frames[1]));
    EXPECT_EQ(sent.messages.size(), 3u);
}

TEST_F(SendSpoolStateTest, ASilentInstrumentEndsTheTransferWithNoAnswer) {
    SpoolClass spool;
    fill(spool, frames);
    int saved = 0;
    spool.OnAcknowledged(1, [&] { ++saved; });
    spool.Start(SpoolClass::kStartLarge);
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    spool.Acknowledge(ackOf(frames[0]));  // the time-out starts again for message 1
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_TRUE(transport().SendSpoolON);

    clock.advance(1);
    EXPECT_EQ(spool.Status(), "No answer from the instrument");
    EXPECT_EQ(progress.calls.back(), "halted");
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_FALSE(spool.Running());
    EXPECT_EQ(spool.Count(), 0);

    spool.Acknowledge(ackOf(frames[1]));  // too late
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(sent.messages.size(), 2u);
}

// An error code is shown and stops the advance; an acknowledgement may still follow. When none
// does, the transfer ends with the error line still in view.
TEST_F(SendSpoolStateTest, AnErrorCodeStopsTheAdvanceAndStaysInTheStatusLine) {
    const platform::ByteBuffer zone = Model_Module::Dump_Print(7, 11, 0, 2, 4, bytes({0x01, 0xF7}), 1);
    SpoolClass spool;
    fill(spool, {frames[0], zone, frames[2]});
    spool.Start(SpoolClass::kStartLarge);
    spool.Acknowledge(ackOf(frames[0]));

    spool.ZR5ERRORMESS(errorOf(zone, 9));
    const std::string line = "Error  ID#7 D: 11 M: 0 S: 2 I: 4 F: 9";
    EXPECT_EQ(spool.Status(), line);
    EXPECT_EQ(sent.messages.size(), 2u);
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(spool.Status(), line);
    EXPECT_EQ(progress.calls.back(), "halted");
    EXPECT_EQ(sent.messages.size(), 2u);

    // An acknowledgement after an error still moves a spool that is waiting.
    SpoolClass second;
    fill(second, {zone, frames[2]});
    second.Start(SpoolClass::kStartLarge);
    second.ZR5ERRORMESS(errorOf(zone, 3));
    second.Acknowledge(ackOf(zone));
    EXPECT_EQ(sent.messages.back(), frames[2]);
}

TEST_F(SendSpoolStateTest, StopHoldsTheNextMessageUntilContin) {
    SpoolClass spool;
    fill(spool, frames);
    spool.Start(SpoolClass::kStartLarge);
    spool.Stop();
    spool.Acknowledge(ackOf(frames[0]));
    EXPECT_TRUE(spool.Paused());
    EXPECT_FALSE(spool.InFlight().has_value());
    clock.advance(RequestTransaction::kAnswerTimeoutMs * 3);  // nothing in flight: no time-out
    EXPECT_TRUE(spool.Running());
    EXPECT_EQ(sent.messages.size(), 1u);

    spool.Contin();
    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1], frames[1]);
    spool.Contin();  // not paused: nothing more leaves
    EXPECT_EQ(sent.messages.size(), 2u);
}

TEST_F(SendSpoolStateTest, CancelEndsAtOnceAndIgnoresTheAcknowledgementInFlight) {
    SpoolClass spool;
    fill(spool, frames);
    int acknowledged = 0;
    spool.OnAcknowledged(0, [&] { ++acknowledged; });
    spool.Start(SpoolClass::kStartLarge);
    spool.Cancel();
    EXPECT_FALSE(transport().SendSpoolON);
    EXPECT_EQ(spool.Count(), 0);
    EXPECT_EQ(progress.calls.back(), "close");

    spool.Acknowledge(ackOf(frames[0]));
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(acknowledged, 0);
    EXPECT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(progress.calls.back(), "close");

    const std::size_t calls = progress.calls.size();
    spool.Cancel();  // not being sent: nothing happens
    EXPECT_EQ(progress.calls.size(), calls);
}

// A transfer that stops early names the whole objects whose every message was acknowledged: a
// message of an object kind code begins an object, the messages after it up to the next belong to it.
TEST_F(SendSpoolStateTest, AStoppedTransferSaysWhichObjectsReachedTheInstrument) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    frames.push_back(sectionFrame(1030, 3));
    auto twoObjects = [&](SpoolClass& spool) {
        spool.Add(frames[0], "", 138);  // a prepare message carries no caption
        spool.Add(frames[1], "Prog 1030", -1);
        spool.Add(frames[2], "FX Chain 1100", 156);
        spool.Add(frames[3], "FX Chain 1100", -1);
    };
    SpoolClass cancelled;
    twoObjects(cancelled);
    cancelled.Start(SpoolClass::kStartSmall);
    for (int i = 0; i < 3; ++i) cancelled.Acknowledge(ackOf(frames[static_cast<std::size_t>(i)]));
    cancelled.Cancel();  // the chain's last message is in flight
    SpoolClass silent;
    twoObjects(silent);
    silent.Start(SpoolClass::kStartSmall);
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    SpoolClass sections;  // no whole object in it: nothing to tell
    fill(sections, {frames[0]});
    sections.Start(SpoolClass::kStartSmall);
    sections.Cancel();
    platform::setNotices(nullptr);
    std::vector<std::string> told;
    for (const platform::Notice& notice : notices.log.notices()) told.push_back(notice.text);
    // The silent one's small progress window closes: the notice tells why it stopped first.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "1 of 2 objects reached the instrument before the transfer stopped: Prog 1030. It stopped at FX Chain 1100.",
                        "The transfer to the instrument stopped: No answer from the instrument",
                        "None of the 2 objects reached the instrument. It stopped at Prog 1030."}));
}

// Stored objects sent by their object messages are told by their ids, a run of them as one range,
// and the object the send stopped at by its caption; a save refused is told in a send's words.
TEST_F(SendSpoolStateTest, ARefusedSendNamesTheRefusedObjectAndWhatReachedTheInstrumentAsRanges) {
    IOClass io;
    SpoolClass& spool = Write_Module::CurrentSpool();
    for (const int id : {1153, 1154, 1155, 1156, 1160, 1161})
        io.SPOOL_OBJECT(ByteBuffer::fromString("abcdefgh"), "Pad", ObjectMessages::kKindProgram, id,
                        "Program: " + std::to_string(id) + " Pad " + std::to_string(id) + "   ");
    spool.Start(SpoolClass::kStartLarge);
    // Every message answered up to the save of 1161, which the instrument refuses.
    while (sent.messages.size() < static_cast<std::size_t>(spool.Count())) spool.ObjectReply(objectAck(sent.messages.back()));
    spool.ObjectReply(bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x03, 0x00, ObjectMessages::kNackBadTypeOrId, 0xF7}));
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(spool.HaltedText(), "Refused by the instrument: the instrument takes no object of that kind under that ID#. "
                                  "5 of 6 objects reached the instrument before the transfer stopped: ID# 1153-1156, 1160. "
                                  "It stopped at Program: 1161 Pad 1161.");
}

TEST_F(SendSpoolStateTest, StartNeedsMessagesAndAKnownKind) {
    SpoolClass empty;
    empty.Start(SpoolClass::kStartLarge);
    SpoolClass spool;
    fill(spool, frames);
    spool.Start(5);
    spool.Start(-1);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(progress.calls.empty());
    EXPECT_FALSE(transport().SendSpoolON);
}

// A queue of one message: it leaves at Start, and the window stays open until it is acknowledged.
TEST_F(SendSpoolStateTest, ASingleMessageCompletesOnItsAcknowledgement) {
    SpoolClass spool;
    fill(spool, {frames[0]});
    spool.Start(SpoolClass::kStartMixed);
    EXPECT_EQ(progress.calls.front(), "open 2 1");
    EXPECT_TRUE(spool.Running());
    spool.Acknowledge(ackOf(frames[0]));
    EXPECT_FALSE(spool.Running());
    EXPECT_EQ(progress.calls.back(), "close");
}

// Object messages: only the data acknowledge naming the same kind, id and (for data) offset
// answers; a refusal is shown and stops the advance.
TEST_F(SendSpoolStateTest, ObjectMessagesAreAnsweredByTheirOwnDataAcknowledge) {
    IOClass io;
    transport().Chunk_Size_OUT = 4;
    io.SPOOL_OBJECT(platform::ByteBuffer::fromString("abcdefgh"), "Pad", ObjectMessages::kKindProgram, 300, "Program");
    SpoolClass& spool = Write_Module::CurrentSpool();
    ASSERT_EQ(spool.Count(), 4);  // prepare, data at 0 and 4, save
    spool.Start(SpoolClass::kStartSmall);

    // F0 07 18 00 5A 02 00, kind, id, offset, size, F7
    auto dataAck = [](int kind, int id, int offset, int size) {
        return bytes({0xF0,      0x07,    0x18,          0x00,        0x5A, 0x02, 0x00, kind & 0x7F, kind >> 7,
                      id & 0x7F, id >> 7, offset & 0x7F, offset >> 7, 0,    size, 0,    0,           0xF7});
    };
    spool.ObjectReply(dataAck(138, 301, 0, 8));  // another id
    spool.ObjectReply(dataAck(155, 300, 0, 8));  // another kind
    EXPECT_EQ(sent.messages.size(), 1u);
    spool.ObjectReply(dataAck(138, 300, 0, 8));  // the prepare
    EXPECT_EQ(sent.messages.size(), 2u);
    spool.ObjectReply(dataAck(138, 300, 0, 8));  // the prepare's again: not the data at 0
    spool.ObjectReply(dataAck(138, 300, 4, 4));  // an offset not yet sent
    EXPECT_EQ(sent.messages.size(), 2u);
    spool.ObjectReply(dataAck(138, 300, 0, 4));  // data at 0
    EXPECT_EQ(sent.messages.size(), 3u);

    spool.ObjectReply(bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x03, 0x00, 0x02, 0xF7}));
    EXPECT_EQ(spool.Status(), "Refused by the instrument: the instrument found a bad checksum in the data it was sent");
    EXPECT_EQ(sent.messages.size(), 3u);
    // The refusal answered the data at 4: an acknowledgement that says the same after it (a copy, or
    // a late answer) does not take the refused object on.
    spool.ObjectReply(dataAck(138, 300, 4, 4));
    EXPECT_EQ(sent.messages.size(), 3u) << "a refused message was taken as acknowledged";
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(spool.Status(), "Refused by the instrument: the instrument found a bad checksum in the data it was sent");
    EXPECT_FALSE(transport().SendSpoolON);
}

// The receive side reaches only the spool that is being sent.
TEST_F(SendSpoolStateTest, RepliesReachOnlyTheCurrentSpoolWhileItIsSent) {
    SpoolClass& spool = Write_Module::CurrentSpool();
    fill(spool, frames);
    Write_Module::SpoolAcknowledged(ackOf(frames[0]));
    EXPECT_TRUE(sent.messages.empty());

    spool.Start(SpoolClass::kStartLarge);
    ReceiveHooks::acknowledgementHandlers().SpoolAcknowledged(ackOf(frames[0]));
    EXPECT_EQ(sent.messages.size(), 2u);
    ReceiveHooks::acknowledgementHandlers().SpoolError(errorOf(frames[1], 2));
    EXPECT_EQ(spool.Status(), "Error  ID#1030 D: 11 M: 32 S: 1 I: 0 F: 2");
    EXPECT_TRUE(ReceiveHooks::acknowledgementHandlers().SendSpoolON());
}

}  // namespace
}  // namespace spool_test
