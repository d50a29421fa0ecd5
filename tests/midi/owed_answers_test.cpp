// The requests owed an answer: a refusal (which names nothing) settles the oldest one, a request
// sent twice is owed two answers, an answer naming its object settles the oldest request of that
// object and shows the older ones lost, an answer never settles a request sent after it arrived,
// and nothing stays owed past the answer time-out.

#include <gtest/gtest.h>

#include <optional>

#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/arrival_reading.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "platform/events/timer.h"
#include "platform/midi/midi_moments.h"

namespace {

namespace OM = ObjectMessages;

class OwedAnswersTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setTimerFactory(&clock); }
    void TearDown() override {
        owed = OwedAnswers{};
        platform::setTimerFactory(nullptr);
    }
    // Sends an open of `id`: a new request, or the last one again.
    std::uint64_t open(int id, std::optional<std::uint64_t> again = std::nullopt) {
        const std::uint64_t serial = again ? *again : owed.nextSerial();
        owed.sent({OM::kOpOpen, OM::kKindProgram, id, serial});
        return serial;
    }
    std::optional<int> refusalSettles() {
        const std::optional<OwedRequest> settled = owed.settleOldest();
        return settled ? std::optional<int>(settled->id) : std::nullopt;
    }
    platform::ManualClock clock;
    OwedAnswers owed;
};

// Open 1033 and its repeat, then 1034: the second refusal answers the repeat, not 1034.
TEST_F(OwedAnswersTest, TheRefusalOfARepeatSettlesTheRepeatAndNotTheNextRequest) {
    const std::uint64_t first = open(1033);
    open(1033, first);
    EXPECT_EQ(owed.settleOldest()->serial, first);
    const std::uint64_t next = open(1034);
    const std::optional<OwedRequest> second = owed.settleOldest();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->serial, first) << "the late refusal of the repeat was taken for the next request";
    EXPECT_EQ(owed.settleOldest()->serial, next);
    EXPECT_EQ(refusalSettles(), std::nullopt) << "nothing is owed any more";
}

TEST_F(OwedAnswersTest, ANamedAnswerSettlesItsOwnObjectAndForgetsTheLostOnesBeforeIt) {
    open(1);  // lost on the way
    open(2);
    open(3);
    const std::optional<OwedRequest> info = owed.settle(OM::kOpOpen, OM::kKindProgram, 2);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->id, 2);
    EXPECT_EQ(refusalSettles(), 3) << "the request sent before the one answered is owed no longer";
    EXPECT_FALSE(owed.settle(OM::kOpOpen, OM::kKindProgram, 2)) << "an answer is settled once";
    EXPECT_FALSE(owed.settle(OM::kOpRead, OM::kKindProgram, 3)) << "a data reply answers a read, not an open";
}

// A read refused by a late copy of another refusal is asked again just after its own answer
// arrived: that answer settles nothing, and the next stretch settles the read of the place it
// names, not the repeat, so no read is left owed for the next object's refusal to settle.
TEST_F(OwedAnswersTest, AStretchOfDataSettlesTheReadOfItsPlace) {
    const auto read = [this](long offset) {
        const std::uint64_t serial = owed.nextSerial();
        owed.sent({OM::kOpRead, OM::kKindProgram, 7, serial, 0, offset});
        (void)platform::nextMidiMoment();  // the read leaves
        return serial;
    };
    const std::uint64_t first = read(900);
    const platform::MidiMoment refusal = platform::nextMidiMoment();
    const platform::MidiMoment stretch = platform::nextMidiMoment();
    {
        const platform::IncomingMoment handling(refusal);
        EXPECT_EQ(owed.settleOldest()->serial, first);  // the late copy of another refusal
    }
    (void)read(900);
    {
        const platform::IncomingMoment handling(stretch);
        EXPECT_FALSE(owed.settle(OM::kOpRead, OM::kKindProgram, 7, 900)) << "settled a read sent after it arrived";
    }
    const std::uint64_t next = read(1200);
    {
        const platform::IncomingMoment handling(platform::nextMidiMoment());
        const std::optional<OwedRequest> settled = owed.settle(OM::kOpRead, OM::kKindProgram, 7, 1200);
        ASSERT_TRUE(settled);
        EXPECT_EQ(settled->serial, next) << "a stretch settled the read of another place";
    }
    EXPECT_EQ(refusalSettles(), std::nullopt) << "a read is left owed after every stretch came";
}

// The refusal of 1033 and its copy arrive together; the open of 1034 leaves as the first is handled.
// The copy, handled next, arrived before that open went out: it answers nothing.
TEST_F(OwedAnswersTest, AnAnswerNeverSettlesARequestSentAfterItArrived) {
    open(1033);
    const platform::MidiMoment refusal = platform::nextMidiMoment();
    const platform::MidiMoment copy = platform::nextMidiMoment();
    {
        const platform::IncomingMoment handling(refusal);
        EXPECT_EQ(refusalSettles(), 1033);
    }
    open(1034);
    (void)platform::nextMidiMoment();  // the open of 1034 leaves
    {
        const platform::IncomingMoment handling(copy);
        EXPECT_EQ(refusalSettles(), std::nullopt) << "the copy was taken for the open sent after it came";
        EXPECT_FALSE(owed.settle(OM::kOpOpen, OM::kKindProgram, 1034)) << "nor does a named answer that came before";
    }
    const platform::IncomingMoment answer(platform::nextMidiMoment());
    EXPECT_EQ(refusalSettles(), 1034) << "what arrives after the open answers it";
}

TEST_F(OwedAnswersTest, NothingIsOwedPastTheTimeOut) {
    open(1);
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    open(2);
    EXPECT_EQ(owed.size(), 2u);
    clock.advance(1);
    EXPECT_EQ(refusalSettles(), 2) << "the request sent a time-out ago still took the answer";
    open(3);
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(owed.size(), 0u);
    // Moving the list (a reset of the run state) keeps its expiry working.
    open(4);
    OwedAnswers moved = std::move(owed);
    owed = OwedAnswers{};
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(moved.size(), 0u);
}

}  // namespace
