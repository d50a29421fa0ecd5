// A send over a route known to double whose acknowledgements come once: the acknowledgements of an
// object's prepare, data and save say the same, so the router takes the data's for a copy of the
// prepare's. The spool moves on only once the instrument has answered: a refusal that follows ends
// the transfer at that object; when nothing follows, the arrival was the answer once the copies of
// the answers before it would have come (the route's copies came at once, so within its margin),
// or at the answer time-out where one of the send's answers came again. An acknowledgement that
// names a data piece already sent is that piece's, never the save's: over a route that passes
// acknowledgements again, its late copy does not end the send before the save's own answer (a
// refusal) comes.

#include <string>
#include <vector>

#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transport.h"
#include "send_spool_fixture.h"
#include "support/byte_literals.h"

namespace spool_test {
namespace {

constexpr int kId = 300;
// The acknowledgement of the prepare, of the data at 0 and of the save of an 8-byte program: one
// and the same.
const ByteBuffer kAck = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, kId & 0x7F, kId >> 7, 0, 0, 0, 8, 0, 0, 0xF7});
const ByteBuffer kRefusal = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x03, 0x00, 0x04, 0xF7});

class SendSpoolCopiesTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        // The identity reply came twice: the route is known to deliver every message twice.
        RouteCopies& copies = transport().routeCopies;
        copies.asked("identity");
        copies.answered("identity", kRefusal);
        ASSERT_TRUE(copies.answered("identity", kRefusal));
        // Its copy came at once: copies are awaited no longer than the route's margins.
        copyWaitMs = copies.copyWaitMs();
        ASSERT_LT(copyWaitMs, RequestTransaction::kAnswerTimeoutMs);
        transport().Chunk_Size_OUT = 8;
        io.SPOOL_OBJECT(ByteBuffer::fromString("abcdefgh"), "Pad", ObjectMessages::kKindProgram, kId, "Program");
        ASSERT_EQ(spool().Count(), 3);  // prepare, data, save
        spool().OnAcknowledged(2, [this] { ++saved; });
        spool().Start(SpoolClass::kStartLarge);
        ZR5_MIDI_Module::RouteInbound(kAck);  // the prepare's
        ZR5_MIDI_Module::RouteInbound(kAck);  // the data's, or the prepare's copy
        ASSERT_EQ(sent.messages.size(), 2u) << "moved on before the instrument had answered";
    }
    void TearDown() override {
        transport().routeCopies.forget();
        SpoolTest::TearDown();
    }
    static SpoolClass& spool() { return Write_Module::CurrentSpool(); }

    IOClass io;
    int saved = 0;
    int copyWaitMs = 0;
};

TEST_F(SendSpoolCopiesTest, ARefusalThatFollowsEndsTheTransferAtTheRefusedMessage) {
    ZR5_MIDI_Module::RouteInbound(kRefusal);
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(sent.messages.size(), 2u) << "the save left after the data was refused";
    EXPECT_FALSE(spool().Running());
    EXPECT_EQ(spool().HaltedText(), "Refused by the instrument: " + ObjectMessages::NackWordsOfSend(4) +
                                        ". The object did not reach the instrument. It stopped at Program.");
}

TEST_F(SendSpoolCopiesTest, WhenNothingFollowsTheArrivalIsTheAnswerOnceTheCopiesWouldHaveCome) {
    clock.advance(copyWaitMs - 1);
    EXPECT_EQ(sent.messages.size(), 2u) << "the data's acknowledgement taken before the prepare's copy could have come";
    clock.advance(1);
    EXPECT_EQ(sent.messages.size(), 3u) << "the save did not leave";
    // The save's acknowledgement, which says what the data piece's said.
    ZR5_MIDI_Module::RouteInbound(kAck);
    EXPECT_EQ(saved, 0) << "an acknowledgement naming the data piece taken at once for the save's";
    clock.advance(copyWaitMs);
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(spool().Running());
    EXPECT_EQ(progress.calls.back(), "close");
}

TEST_F(SendSpoolCopiesTest, WhereAnAnswerCameAgainTheTimeOutTakesTheArrivalAsTheAnswer) {
    clock.advance(copyWaitMs);
    ASSERT_EQ(sent.messages.size(), 3u) << "the save did not leave";
    // A copy of the data's acknowledgement, then the save's, which says the same.
    ZR5_MIDI_Module::RouteInbound(kAck);
    ZR5_MIDI_Module::RouteInbound(kAck);
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_EQ(saved, 0) << "an arrival that may be a copy taken for the answer before the time-out";
    clock.advance(1);
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(spool().Running());
}

TEST_F(SendSpoolCopiesTest, ThePiecesAcknowledgementIsNotTheSaves) {
    clock.advance(copyWaitMs);
    ASSERT_EQ(sent.messages.size(), 3u) << "the save did not leave";
    // The late copy of the data piece's acknowledgement, then the instrument refuses the save.
    ZR5_MIDI_Module::RouteInbound(kAck);
    ZR5_MIDI_Module::RouteInbound(kRefusal);
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(saved, 0) << "a refused save told as saved";
    EXPECT_NE(spool().HaltedText().find("Refused by the instrument"), std::string::npos) << spool().HaltedText();
    EXPECT_EQ(progress.calls.back(), "halted");

    // A save acknowledged with what names no piece (no offset, no size) is taken at once.
    transport().routeCopies.forget();
    spool().Clear();
    io.SPOOL_OBJECT(ByteBuffer::fromString("abcdefgh"), "Pad", ObjectMessages::kKindProgram, kId, "Program");
    spool().OnAcknowledged(2, [this] { ++saved; });
    spool().Start(SpoolClass::kStartLarge);
    ZR5_MIDI_Module::RouteInbound(kAck);
    ZR5_MIDI_Module::RouteInbound(kAck);
    ASSERT_EQ(sent.messages.size(), 6u);
    ByteBuffer own = kAck;
    own.setU8(14, 0);
    ZR5_MIDI_Module::RouteInbound(own);
    EXPECT_EQ(saved, 1) << "the save's own acknowledgement was not taken at once";
    EXPECT_FALSE(spool().Running());
}

}  // namespace
}  // namespace spool_test
