// How many times each message from the instrument arrives: learnt from a named answer that comes
// again after every asking was answered, then each copy owed taken once, by its bytes alone,
// whenever it comes.

#include "midi/ports/route_copies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/timer.h"
#include "support/byte_literals.h"

namespace {

using platform::ByteBuffer;
using test_support::bytes;

const ByteBuffer kInfo = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x05, 0x00, 0x0A, 0x01, 0xF7});
const ByteBuffer kRefusal = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x03, 0x00, 0x04, 0xF7});
const ByteBuffer kOther = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x05, 0x00, 0x0B, 0x01, 0xF7});

class RouteCopiesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setTimerFactory(&clock); }
    void TearDown() override { platform::setTimerFactory(nullptr); }

    // The route is learnt doubled: the info of one open came twice.
    void learnTwice() {
        copies.asked("info");
        copies.answered("info", kInfo);
        ASSERT_TRUE(copies.answered("info", kInfo));
        ASSERT_EQ(copies.times(), 2);
        ASSERT_TRUE(copies.takeLearnt());
    }

    // Which of the arrivals, in order, went on as answers (not copies).
    std::vector<int> takenOf(const std::vector<ByteBuffer>& arrivals) {
        std::vector<int> taken;
        for (std::size_t i = 0; i < arrivals.size(); ++i)
            if (!copies.isCopy(arrivals[i])) taken.push_back(static_cast<int>(i));
        return taken;
    }

    platform::ManualClock clock;
    RouteCopies copies;
};

// What shows a copy, and what does not: an answer again after every asking was answered, with the
// bytes of the last answer, is a copy; a second asking's answer, an answer nobody asked for, or
// one that says something else is not.
TEST_F(RouteCopiesTest, ANamedAnswerThatComesMoreOftenThanAskedShowsTheRoute) {
    struct Case {
        const char* name;
        int asked;
        std::vector<ByteBuffer> answers;
        bool copy;  // the last answer is a copy
    };
    const std::vector<Case> cases{
        {"asked once, answered twice", 1, {kInfo, kInfo}, true},
        {"asked twice (a repeat), answered twice", 2, {kInfo, kInfo}, false},
        {"asked once, answered with other bytes again", 1, {kInfo, kOther}, false},
        {"never asked", 0, {kInfo, kInfo}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copies.forget();
        for (int i = 0; i < c.asked; ++i) copies.asked("info");
        bool last = false;
        for (const ByteBuffer& answer : c.answers) last = copies.answered("info", answer);
        EXPECT_EQ(last, c.copy);
        EXPECT_EQ(copies.times(), c.copy ? 2 : 1);
        EXPECT_EQ(copies.takeLearnt(), c.copy);
        EXPECT_FALSE(copies.takeLearnt()) << "learnt told twice";
    }
}

// Until a copy has shown the route, nothing is taken for a copy, however the messages come.
TEST_F(RouteCopiesTest, ARouteNotKnownToDoubleTakesEverything) {
    EXPECT_EQ(takenOf({kRefusal, kRefusal, kInfo, kInfo}), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(copies.words(), "");
}

// Once known, each message is owed one copy, taken once whenever it comes; two answers that say
// the same are each taken, the second once the first one's copy has come, so every answer is taken
// as often as it was sent and in its order.
TEST_F(RouteCopiesTest, EachCopyOwedIsTakenOnceByItsBytesWheneverItComes) {
    learnTwice();
    struct Case {
        const char* name;
        std::vector<ByteBuffer> arrivals;
        std::vector<int> taken;
    };
    const std::vector<Case> cases{
        {"copy right after", {kRefusal, kRefusal, kInfo, kInfo}, {0, 2}},
        {"copy after the next answer", {kRefusal, kInfo, kRefusal, kInfo}, {0, 1}},
        {"two refusals, copies late", {kRefusal, kInfo, kRefusal, kRefusal, kInfo, kRefusal}, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copies.forgetOwed();
        EXPECT_EQ(takenOf(c.arrivals), c.taken);
    }
    EXPECT_EQ(copies.words(),
              "Every message from the instrument arrives twice: two routes connect it to the editor's input.");
}

// A copy is awaited as long as this route's copies have been seen to take (the longest distance
// between a message and its copy, with a margin), not the answer time-out: it is owed for one
// such wait and forgotten after two. A copy that does not come shows nothing by itself (the route
// may pass only some messages again); once many messages went uncopied and no copy came for an
// answer time-out, the route has turned single, whether it passed every message or some.
TEST_F(RouteCopiesTest, ACopyIsOwedAsLongAsCopiesTakeAndARouteWhoseCopiesStopTurnsSingle) {
    constexpr int kDistanceMs = 50;
    copies.asked("info");
    copies.answered("info", kInfo);
    clock.advance(kDistanceMs);
    ASSERT_TRUE(copies.answered("info", kInfo));
    ASSERT_EQ(copies.times(), 2);
    const int wait = copies.copyWaitMs();
    EXPECT_GE(wait, kDistanceMs + RouteCopies::kMarginMs) << "awaited no longer than the copy took";
    EXPECT_LT(wait, RouteCopies::kOwedMs) << "a copy of a known distance awaited the whole answer time-out";
    EXPECT_FALSE(copies.isCopy(kRefusal));
    clock.advance(wait - 1);
    EXPECT_TRUE(copies.isCopy(kRefusal)) << "a copy forgotten within one copy wait";
    EXPECT_FALSE(copies.isCopy(kRefusal));  // another, owed a copy that never comes
    EXPECT_GT(copies.copyWaitMs(), wait) << "a copy that took longer did not lengthen the wait";
    clock.advance(2 * copies.copyWaitMs() + 1);
    EXPECT_FALSE(copies.isCopy(kRefusal)) << "a copy still owed after two copy waits";
    copies.asked("data");
    EXPECT_FALSE(copies.isCopy(kOther));  // as the router takes it, then the protocol
    EXPECT_FALSE(copies.answered("data", kOther));
    clock.advance(2 * copies.copyWaitMs() + 1);
    EXPECT_EQ(copies.times(), 2) << "turned single on a few copies that did not come";
}

TEST_F(RouteCopiesTest, ARouteWhoseCopiesStopTurnsSingleOnceNoCopyCameForATimeOut) {
    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "a route that passes some messages again" : "a route that passes every message again");
        copies.forget();
        learnTwice();
        if (partial) {
            EXPECT_FALSE(copies.isCopy(kRefusal));
            EXPECT_FALSE(copies.isCopy(kOther));
            EXPECT_TRUE(copies.isCopy(kOther));
            ASSERT_TRUE(copies.partial());
        }
        for (int i = 0; i < 20; ++i) {
            copies.asked("data");
            EXPECT_FALSE(copies.isCopy(kInfo));
            (void)copies.answered("data", kInfo);
            clock.advance(2 * copies.copyWaitMs() + 1);
            if (i == 0) {
                EXPECT_EQ(copies.times(), 2) << "turned single on one copy that did not come";
            }
        }
        clock.advance(RouteCopies::kOwedMs);
        EXPECT_EQ(copies.times(), 1) << "a route whose copies stopped is still thought to pass them";
        EXPECT_FALSE(copies.copiesSeen()) << "a route whose copies stopped still shows copies to a send";
        EXPECT_EQ(copies.words(), "");
        EXPECT_EQ(copies.noticeWords(),
                  "Every message from the instrument arrives once now: one route connects it to the editor's input.");
    }
}

// A second route keeps the instrument's order: a copy of a message while one taken before it is
// still owed its copy shows that the earlier one came once. Its copy is owed no longer (the next
// message that says the same is taken), and the route is known to pass only some messages, which
// the words say; refusals are then not awaited twice unless one is shown to come twice, and not
// once one awaited so came once.
TEST_F(RouteCopiesTest, ACopyOfALaterMessageShowsTheEarlierOneCameOnce) {
    learnTwice();
    EXPECT_EQ(copies.refusalCopies(), 1);
    EXPECT_FALSE(copies.isCopy(kRefusal));
    EXPECT_FALSE(copies.isCopy(kOther));
    EXPECT_TRUE(copies.isCopy(kOther));
    EXPECT_TRUE(copies.partial());
    EXPECT_FALSE(copies.isCopy(kRefusal)) << "the copy of a message that came once is still owed";
    EXPECT_EQ(copies.refusalCopies(), 0);
    copies.refusalsComeMoreThanOnce();
    EXPECT_EQ(copies.refusalCopies(), 1);
    // A refusal that then came once shows that only some refusals come twice: none is awaited again.
    copies.refusalsCome(1);
    EXPECT_EQ(copies.refusalCopies(), 0);
    copies.refusalsComeMoreThanOnce();
    EXPECT_EQ(copies.refusalCopies(), 0) << "refusals that come once and twice awaited again at every refusal";
    EXPECT_EQ(copies.words(),
              "Some messages from the instrument arrive twice: another route to the editor's input passes some of them again.");

    // Learnt from a named answer's copy while one taken before it had come once: the same.
    copies.forget();
    copies.asked("identity");
    (void)copies.answered("identity", kOther);
    copies.asked("info");
    (void)copies.answered("info", kInfo);
    EXPECT_TRUE(copies.answered("info", kInfo));
    EXPECT_TRUE(copies.partial()) << "the identity reply came once, the info twice";
    EXPECT_EQ(copies.refusalCopies(), 0);
}

// A message whose copy was overdue (owed longer than a copy wait) before a later one's copy came
// came once because the copies had stopped then, not because the route passes only some: a route
// whose copies stop and come again is still told as passing every message again.
TEST_F(RouteCopiesTest, ACopyOverdueBeforeALaterOnesCopyCameShowsNoPartialRoute) {
    constexpr int kDistanceMs = 1500;  // long copies: the aging forgets a copy owed only after seconds
    copies.asked("info");
    copies.answered("info", kInfo);
    clock.advance(kDistanceMs);
    ASSERT_TRUE(copies.answered("info", kInfo));
    EXPECT_FALSE(copies.isCopy(kRefusal));  // owed a copy that never comes
    clock.advance(copies.copyWaitMs() + 1);
    EXPECT_FALSE(copies.isCopy(kOther));
    EXPECT_TRUE(copies.isCopy(kOther));
    EXPECT_FALSE(copies.partial()) << "a copy overdue since before the copies came again showed a partial route";
    EXPECT_EQ(copies.words(), "Every message from the instrument arrives twice: two routes connect it to the editor's input.");
}

// A third route shows only by a copy more than the two owed of an answer that came while the
// route was known doubled; the copies of an answer from before it was learnt show nothing. Asking
// the instrument anew who it is forgets it all.
TEST_F(RouteCopiesTest, AThirdRouteShowsOnlyByOneCopyMoreAndAskingAnewForgets) {
    copies.asked("info");
    copies.answered("info", kInfo);
    copies.asked("data");
    copies.answered("data", kOther);  // came while the route was not known, after the info
    ASSERT_TRUE(copies.answered("info", kInfo));
    ASSERT_EQ(copies.times(), 2);
    EXPECT_TRUE(copies.answered("data", kOther));
    EXPECT_EQ(copies.times(), 2) << "a late copy of an answer from before the learning counted as a third route";
    copies.asked("info");
    EXPECT_FALSE(copies.isCopy(kInfo));
    EXPECT_FALSE(copies.answered("info", kInfo));
    EXPECT_TRUE(copies.isCopy(kInfo)) << "the copy owed";
    EXPECT_EQ(copies.times(), 2) << "a copy owed counted as a third route";
    EXPECT_FALSE(copies.isCopy(kInfo));
    EXPECT_TRUE(copies.answered("info", kInfo));  // one more than the copy owed
    EXPECT_EQ(copies.times(), 3);
    EXPECT_EQ(copies.words(),
              "Every message from the instrument arrives three times: three routes connect it to the editor's input.");
    copies.forget();
    EXPECT_EQ(copies.times(), 1);
    EXPECT_EQ(copies.words(), "");
    EXPECT_FALSE(copies.isCopy(kInfo));
}

// Of three routes one goes (a cable pulled, a merger switched off): every message now comes short
// of one copy. Once many did and not one got every copy for an answer time-out, the count falls to
// what the messages brought, the words say it, and the copies that still come are taken as such.
// While some messages still come three times (a route that passes only some), it stays.
TEST_F(RouteCopiesTest, ARouteOfSeveralThatGoesIsToldAndTheCountFalls) {
    for (const bool someStillThrice : {false, true}) {
        SCOPED_TRACE(someStillThrice ? "every fourth message still comes three times" : "every message comes twice");
        copies.forget();
        learnTwice();
        copies.asked("info");
        EXPECT_FALSE(copies.isCopy(kInfo));
        EXPECT_FALSE(copies.answered("info", kInfo));
        EXPECT_TRUE(copies.isCopy(kInfo));
        EXPECT_TRUE(copies.answered("info", kInfo));
        ASSERT_EQ(copies.times(), 3);
        for (int i = 0; i < 40; ++i) {
            const ByteBuffer message = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x05, 0x00, 0x0C, static_cast<std::uint8_t>(i), 0xF7});
            EXPECT_FALSE(copies.isCopy(message));
            clock.advance(5);
            EXPECT_TRUE(copies.isCopy(message)) << "the copy of the route that stays";
            if (someStillThrice && i % 4 == 0) {
                EXPECT_TRUE(copies.isCopy(message));
            }
            clock.advance(2 * copies.copyWaitMs() + 1);
            if (i < 7) {
                EXPECT_EQ(copies.times(), 3) << "fell on a few messages that came short";
            }
        }
        EXPECT_EQ(copies.times(), someStillThrice ? 3 : 2);
        if (someStillThrice) continue;
        EXPECT_EQ(copies.words(), "Every message from the instrument arrives twice: two routes connect it to the editor's input.");
        EXPECT_FALSE(copies.isCopy(kOther));
        EXPECT_TRUE(copies.isCopy(kOther)) << "the copy of the route that stays";
        EXPECT_FALSE(copies.isCopy(kOther)) << "a third arrival taken for a copy after the count fell";
    }
}

// A message that names nothing, taken after the named answer whose copy then shows the route doubled
// (and before that copy), gets its copy after it: that copy is its, not a message owed one more,
// and the next message's copy finds no debt of it left, so the route is not told partial.
TEST_F(RouteCopiesTest, ACopyOfWhatCameBeforeTheRouteWasLearntIsThatMessagesCopy) {
    const ByteBuffer ack = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0x09, 0x08, 0xF7});
    const ByteBuffer next = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0x0A, 0x01, 0x0A, 0x08, 0xF7});
    copies.asked("info");
    copies.answered("info", kInfo);
    clock.advance(2);
    copies.takenOnce(ack);  // while every message is thought to come once
    clock.advance(3);
    ASSERT_TRUE(copies.answered("info", kInfo));  // the info's copy: every message twice
    EXPECT_TRUE(copies.isCopy(ack)) << "the copy of what came before was owed as a new message";
    EXPECT_FALSE(copies.isCopy(next));
    EXPECT_TRUE(copies.isCopy(next));
    EXPECT_FALSE(copies.partial());
    EXPECT_EQ(copies.words(), "Every message from the instrument arrives twice: two routes connect it to the editor's input.");
}

}  // namespace
