// What an arrival the router took for a copy means to the message the send spool has in flight: a
// copy when it answers nothing in flight; the answer at once when the order of the copies shows it;
// else counted as the copy and held back, so that the next arrival with its bytes is the answer or
// the answer time-out makes the held one it; on a route that has shown no copy it is the answer at
// once, and so it is when the earlier answers with its bytes came longer ago than the route's
// copies take; and where no answer of the transfer came again, it is the answer once the copies of
// every answer taken would have come, and at once when so many taken long enough ago came once.
// While an arrival is held back, the next one that may answer shows which was the answer: one more
// with its bytes than the route brings, the copy of an answer taken before the held one's owner
// coming after it (each route brings its copies in order), or, over a route that passes every
// message again, an arrival past an answer that has not come again yet. Over such a route, once
// the time-out made one held back the answer, the copies have stopped until one comes again.

#include "midi/protocol/exchange/acknowledgement_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/events/timer.h"
#include "support/byte_literals.h"

namespace {

using platform::ByteBuffer;
using test_support::bytes;

// Acknowledgements of objects 9, 10 and 11 (a prepare's and a save's say the same).
const ByteBuffer kAckA = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0x09, 0x08, 0xF7});
const ByteBuffer kAckB = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0x0A, 0x08, 0xF7});
const ByteBuffer kAckC = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0x0B, 0x08, 0xF7});
// Acknowledgements of two pieces of object 9: its save answers them too.
const ByteBuffer kPieceA1 = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0x09, 0x08, 0x00, 0x00, 0x00, 0x22, 0x06, 0x00, 0xF7});
const ByteBuffer kPieceA2 = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0x09, 0x08, 0x22, 0x06, 0x00, 0x22, 0x06, 0x00, 0xF7});

// The save of the object an acknowledgement names: that acknowledgement answers it.
ByteBuffer saveAnsweredBy(const ByteBuffer& ack) {
    ByteBuffer save = ack;
    save.setU8(5, 0x21);
    return save;
}

enum class Event {
    Taken,     // the message it answers left, and the spool took it as the answer
    Copy,      // taken for a copy while nothing is in flight
    Arrival,   // taken for a copy, with the bytes of the answer in flight (sent first if nothing is): `answer` says whether it is
    Sent,      // the message it answers left
    TimedOut,  // the answer time-out passed: `answer` says whether an arrival was held back
    Later,     // as long passed as the route's copies take to come
    Single,    // the router found the copies stopped: the route shows no copy and passes each message once
    Decided,   // the moment the held arrival is decided came: `answer` says whether it was the answer then
    Shows,     // taken for a copy, while an arrival is held back: `reply` says what it shows
};

constexpr int kCopyWaitMs = 70;

struct Step {
    Event event;
    ByteBuffer bytes;
    bool answer = false;
    SendReply reply = SendReply::Nothing;
};

struct Case {
    const char* name;
    int times;
    std::vector<Step> steps;
    bool routeShowedCopies = true;
    bool alike = false;  // the router knows the route passes every message again
};

TEST(AcknowledgementReadingTest, AnArrivalIsTheAnswerOnlyWhenTheCopiesOrTheTimeOutShowIt) {
    using enum Event;
    const std::vector<Case> cases{
        {"a copy answering nothing in flight is never an answer", 2,
         {{Taken, kAckA}, {Copy, kAckA}, {TimedOut, {}, false}}},
        {"nothing shows which it is: held back until the time-out makes it the answer", 2,
         {{Taken, kAckA}, {Taken, kAckB}, {Copy, kAckB}, {Taken, kAckA}, {Arrival, kAckA, false}, {TimedOut, kAckA, true}}},
        {"every copy of a later answer came first: the earlier one came once", 2,
         {{Taken, kAckA}, {Taken, kAckB}, {Copy, kAckB}, {Arrival, kAckA, true}}},
        {"a later answer's copy coming after the arrival shows nothing of it", 2,
         {{Taken, kAckA}, {Taken, kAckB}, {Arrival, kAckA, false}, {Copy, kAckB}, {TimedOut, kAckA, true}}},
        {"an answer taken, or a message sent, ends what was held back", 2,
         {{Taken, kAckA}, {Arrival, kAckA, false}, {Taken, kAckA}, {TimedOut, {}, false}, {Arrival, kAckA, false},
          {Sent, kAckA}, {TimedOut, {}, false}}},
        {"over three routes one copy of a later answer is not every route's", 3,
         {{Taken, kAckA}, {Taken, kAckB}, {Copy, kAckB}, {Arrival, kAckA, false}, {Copy, kAckB}, {Sent, kAckA},
          {Arrival, kAckA, true}}},
        {"an arrival the time-out made the answer teaches nothing: the next such is held back too", 2,
         {{Taken, kAckA}, {Arrival, kAckA, false}, {TimedOut, kAckA, true}, {Taken, kAckA}, {Taken, kAckB},
          {Arrival, kAckB, false}, {Taken, kAckB}, {Copy, kAckA}, {Arrival, kAckB, false}}},
        {"an answer that showed a copy before the time-out teaches nothing", 2,
         {{Taken, kAckA}, {Copy, kAckA}, {Taken, kAckB}, {Arrival, kAckB, false}, {TimedOut, kAckB, true}, {Taken, kAckB},
          {Taken, kAckC}, {Arrival, kAckC, false}}},
        {"on a route that never showed a copy an answer with an earlier one's bytes is the answer", 1,
         {{Taken, kAckA}, {Arrival, kAckA, true}, {Taken, kAckA}, {Arrival, kAckA, true}}, false},
        {"one more with the held arrival's bytes than the route brings of them: the held one was the answer", 2,
         {{Taken, kAckA}, {Arrival, kAckA, false}, {Shows, kAckA, true, SendReply::HeldAnswers}}},
        {"two answers with the held bytes: two more may come as their copies", 2,
         {{Taken, kAckA}, {Taken, kAckA}, {Arrival, kAckA, false}, {Shows, kAckA, false}, {Shows, kAckA, true, SendReply::HeldAnswers}}},
        {"the copy of an answer taken before the held one's owner came after it: the held one was the answer", 2,
         {{Taken, kAckA}, {Taken, kPieceA1}, {Sent, kAckA}, {Arrival, kPieceA1, false}, {Shows, kAckA, true, SendReply::HeldAnswers}}},
        {"an answer taken after the new arrival's came from every route: it is the answer, the held one a copy", 3,
         {{Taken, kAckA}, {Taken, kPieceA1}, {Copy, kPieceA1}, {Copy, kPieceA1}, {Taken, kPieceA2}, {Sent, kAckA},
          {Arrival, kPieceA2, false}, {Shows, kAckA, true, SendReply::Answer}}},
        {"the copies counted for a prepare's or last piece's answer may be its save's: they show no more routes", 2,
         {{Taken, kAckA}, {Taken, kPieceA2}, {Taken, kAckA}, {Copy, kPieceA2}, {Copy, kPieceA2}, {Copy, kPieceA2}, {Taken, kAckB},
          {Arrival, kAckB, false}, {Shows, kAckB, true, SendReply::HeldAnswers}}},
        {"so it is when the copies are another object's: over three routes once both came", 3,
         {{Taken, kAckB}, {Taken, kAckA}, {Arrival, kAckA, false}, {Shows, kAckB, false}, {Shows, kAckB, true, SendReply::HeldAnswers}}},
        {"over three routes that copy may come on another route than the held one", 3,
         {{Taken, kAckA}, {Taken, kPieceA1}, {Sent, kAckA}, {Arrival, kPieceA1, false}, {Shows, kAckA, false}}},
        {"past an answer that has not come again, over a route that passes all: the arrival is the answer", 2,
         {{Taken, kAckA}, {Taken, kPieceA1}, {Taken, kPieceA2}, {Sent, kAckA}, {Arrival, kAckA, false},
          {Shows, kPieceA2, true, SendReply::Answer}}, true, true},
        {"over a route that may pass only some it may be a copy", 2,
         {{Taken, kAckA}, {Taken, kPieceA1}, {Taken, kPieceA2}, {Sent, kAckA}, {Arrival, kAckA, false}, {Shows, kPieceA2, false}}},
        {"with no answer between the two it may be a copy", 2,
         {{Taken, kAckA}, {Taken, kPieceA1}, {Taken, kPieceA2}, {Sent, kAckA}, {Arrival, kPieceA1, false}, {Shows, kPieceA2, false}},
         true, true},
        {"over three routes the answer comes after the earlier one's two copies", 3,
         {{Taken, kAckA}, {Copy, kAckA}, {Arrival, kAckA, false}, {Shows, kAckA, true, SendReply::HeldAnswers}}},
        {"an arrival later than the route's copies take after every earlier one with its bytes is no copy", 2,
         {{Taken, kAckA}, {Later, {}}, {Taken, kAckB}, {Arrival, kAckA, true}, {Taken, kAckA}, {Taken, kAckB}, {Later, {}},
          {Taken, kAckA}, {Arrival, kAckA, false}}},
        {"over a route that passes every message again, a held arrival the time-out made the answer shows the copies stopped", 2,
         {{Taken, kAckA}, {Arrival, kAckA, false}, {TimedOut, kAckA, true}, {Taken, kAckB}, {Arrival, kAckB, true}, {Taken, kAckA},
          {Copy, kAckA}, {Taken, kAckB}, {Arrival, kAckB, false}}, true, true},
        {"the copies stopped and the route then turned single: an arrival with an earlier answer's bytes is the answer", 2,
         {{Taken, kAckA}, {Copy, kAckA}, {Taken, kAckB}, {Arrival, kAckB, false}, {TimedOut, kAckB, true}, {Single, {}},
          {Taken, kAckC}, {Arrival, kAckC, true}}, true, true},
        {"no answer came again: the arrival is the answer once the copies of every answer taken would have come", 2,
         {{Taken, kAckA}, {Taken, kAckB}, {Arrival, kAckA, false}, {Decided, kAckA, true}}},
        {"an answer that came again, or a second arrival that may be a copy, leaves it to the time-out", 2,
         {{Taken, kAckA}, {Taken, kAckB}, {Arrival, kAckA, false}, {Copy, kAckB}, {Decided, {}, false}, {TimedOut, kAckA, true},
          {Taken, kAckC}, {Taken, kAckC}, {Arrival, kAckC, false}, {Shows, kAckC, false}, {Decided, {}, false}}},
        {"so many answers came once, and their copies would have come: the route passes none again", 2,
         {{Taken, kAckA}, {Taken, kAckB}, {Taken, kAckC}, {Taken, kAckA}, {Taken, kAckB}, {Taken, kAckC}, {Taken, kAckA},
          {Later, {}}, {Taken, kAckB}, {Arrival, kAckB, false}, {Decided, kAckB, true}, {Later, {}}, {Taken, kAckC},
          {Arrival, kAckC, true}}},
    };
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcknowledgementReading reading;
        reading.start();
        RouteShown route{c.times, c.routeShowedCopies, kCopyWaitMs, c.alike};
        bool inFlight = false;
        std::optional<ByteBuffer> held;  // the last arrival held back
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& step = c.steps[i];
            const auto send = [&] {
                reading.sent(saveAnsweredBy(step.bytes));
                inFlight = true;
            };
            switch (step.event) {
            case Taken:
                send();
                reading.answered(step.bytes);
                inFlight = false;
                break;
            case Copy: EXPECT_EQ(reading.takenForCopy(step.bytes, route), SendReply::Nothing); break;
            case Arrival:
                if (!inFlight) send();
                EXPECT_EQ(reading.takenForCopy(step.bytes, route), step.answer ? SendReply::Answer : SendReply::HeldBack);
                held = step.bytes;
                break;
            case Sent: send(); break;
            case Single: route = RouteShown{1, false, kCopyWaitMs, false}; break;
            case TimedOut:
                EXPECT_EQ(reading.timedOut(), step.answer ? std::optional<ByteBuffer>(step.bytes) : std::nullopt);
                break;
            case Shows: {
                const SendReply expected = step.answer ? step.reply : SendReply::Nothing;
                EXPECT_EQ(reading.takenForCopy(step.bytes, route), expected);
                if (expected == SendReply::HeldAnswers) {
                    EXPECT_EQ(reading.heldAnswer(), held);
                }
                if (expected != SendReply::Nothing) inFlight = false;
                break;
            }
            case Later: clock.advance(kCopyWaitMs); break;
            case Decided: {
                const auto at = reading.heldDecidedAt();
                clock.advance(static_cast<int>(at ? *at - clock.now() : kCopyWaitMs));
                EXPECT_EQ(reading.copiesDue(), step.answer ? std::optional<ByteBuffer>(step.bytes) : std::nullopt);
                break;
            }
            }
        }
    }
    platform::setTimerFactory(nullptr);
}

}  // namespace
