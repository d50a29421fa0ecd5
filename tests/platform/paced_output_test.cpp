// The output queue in front of a sending port: the port gets the messages whole and in order, a
// JACK port never more over two cycles in a row than its buffer holds, the other services
// everything at once; a refusal loses nothing until the port keeps refusing.

#include "platform/midi/paced_output.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/timer.h"
#include "platform/notices/notices.h"

namespace platform {
namespace {

// Puts a hand-moved clock and a recording port around a PacedOutput and checks what reaches the
// port, and when. A test gives a PortIntake to open(), sends messages and moves the clock until
// the queue is idle; the port callback records each accepted piece with its time. Messages,
// arrivals and bytes per cycle are then rebuilt from that one record. The same clock serves as
// timer factory, as source of the cycle number the JACK intake sees and as time stamp, so it has
// to be installed before open() makes an output.
constexpr int kCycleMs = 21;  // jackd's 1024 frames at 48 kHz, rounded down

// Needs a length of at least 2, for the start and end bytes. The modulo keeps the data below 0x80,
// so 0xF7 appears only at the end, which messagesHanded() relies on to find where a message stops.
// The seed shifts the data, so two messages of equal length still differ and a swap would show.
MidiMessage sysexMessage(std::size_t length, int seed) {
    MidiMessage message(length);
    message.setU8(0, 0xF0);
    for (std::size_t i = 1; i + 1 < length; ++i) message.setU8(i, static_cast<std::uint8_t>((i + seed) % 128));
    message.setU8(length - 1, 0xF7);
    return message;
}

MidiMessage controllerMessage(int i) {
    // Spreads i over channel, controller and value so that neighbours differ: i = 300 gives 0xBC,
    // 44, 2. The two data bytes together repeat only after 16384 messages, far beyond the bursts
    // used here.
    return MidiMessage{static_cast<std::uint8_t>(0xB0 | i % 16), static_cast<std::uint8_t>(i % 128),
                       static_cast<std::uint8_t>(i / 128 % 128)};
}

std::vector<MidiMessage> mixedBurst(int count) {
    std::vector<MidiMessage> sent;
    // One message in fifty is a sysex, from i = 7 on, with 40 to 3039 bytes: i = 7 gives 40 + 259
    // = 299, i = 57 gives 40 + 2109 = 2149. The second kind is larger than a 2048-byte buffer, so
    // a burst holds messages that must be cut as well as ones that need not be.
    for (int i = 0; i < count; ++i) sent.push_back(i % 50 == 7 ? sysexMessage(40 + i * 37 % 3000, i) : controllerMessage(i));
    return sent;
}

class PacedOutputTest : public ::testing::Test {
protected:
    PacedOutputTest() {
        setTimerFactory(&clock);
        setNotices(&told);
    }
    // The output goes first, while the clock and the notices it was made with are still installed.
    // Left to the member destructors, it would go only after both had been taken out.
    ~PacedOutputTest() override {
        output.reset();
        setNotices(nullptr);
        setTimerFactory(nullptr);
    }

    struct Handed {
        MidiMessage bytes;
        std::int64_t at;
    };

    // Divides as arrivals() and bytesPerCycle() do, so the cycle the intake sees and the cycle a
    // piece is booked under are the same number.
    std::uint64_t cycle() const { return static_cast<std::uint64_t>(clock.now() / kCycleMs); }

    std::unique_ptr<JackCycleIntake> jackIntake(std::size_t bufferBytes) {
        return std::make_unique<JackCycleIntake>(bufferBytes, kCycleMs + 1, [this] { return cycle(); });
    }

    // Replaces the output of an earlier call, so a reference returned before is dead afterwards.
    // The callbacks capture the fixture, whose members outlive the output.
    PacedOutput& open(std::unique_ptr<PortIntake> intake) {
        output = std::make_unique<PacedOutput>(
            "outport", std::move(intake),
            [this](const MidiMessage& piece) -> std::string {
                // An empty answer means the piece was taken, any other text is the reason for
                // refusing. A refused piece is not recorded, so `handed` holds accepted pieces
                // only and an offer repeated later does not show up twice.
                if (refusals > 0) {
                    --refusals;
                    return "buffer full";
                }
                handed.push_back({piece, clock.now()});
                return {};
            },
            [this](int ms) {
                // Waiting moves the manual clock instead of sleeping, so cycles pass while flush()
                // is still running, and the sum shows how long it waited.
                waitedMs += ms;
                clock.advance(ms);
            });
        return *output;
    }

    // What the port was handed, joined again into the messages they were cut from.
    std::vector<MidiMessage> messagesHanded() const {
        std::vector<MidiMessage> messages;
        bool inSysex = false;
        for (const Handed& h : handed) {
            if (!inSysex) messages.emplace_back();
            messages.back().append(h.bytes);
            // A piece leaves a sysex open if it starts or continues one and does not end in 0xF7.
            // Three pieces of one sysex thus join into one message: the first opens it, the second
            // keeps it open, the third closes it. A controller slipped in between would be
            // appended to the sysex and spoil the comparison with what was sent. Pieces must not
            // be empty, since the last byte is read.
            inSysex = h.bytes.u8(h.bytes.size() - 1) != 0xF7 && (inSysex || h.bytes.u8(0) == 0xF0);
        }
        return messages;
    }

    // Each message handed: in how many pieces, and in which cycle its first piece went.
    struct Arrival {
        std::size_t pieces;
        std::int64_t firstCycle;
        bool operator==(const Arrival&) const = default;
    };
    std::vector<Arrival> arrivals() const {
        std::vector<Arrival> all;
        bool inSysex = false;
        for (const Handed& h : handed) {
            if (!inSysex) all.push_back({0, h.at / kCycleMs});
            ++all.back().pieces;
            // Same rule as in messagesHanded(), so the entries here match the messages there one
            // to one.
            inSysex = h.bytes.u8(h.bytes.size() - 1) != 0xF7 && (inSysex || h.bytes.u8(0) == 0xF0);
        }
        return all;
    }

    // The bytes each cycle was handed, each event's own bytes in the buffer counted.
    std::map<std::int64_t, std::size_t> bytesPerCycle() const {
        std::map<std::int64_t, std::size_t> cycles;
        for (const Handed& h : handed) cycles[h.at / kCycleMs] += h.bytes.size() + JackCycleIntake::kEventBytes;
        return cycles;
    }

    // Fails at the first two cycles in a row that were handed more than `most` between them.
    void expectNoTwoCyclesAbove(std::size_t most) const {
        const auto cycles = bytesPerCycle();
        for (const auto& [cycleIndex, bytes] : cycles) {
            // Looked up by number, not by stepping to the next entry: cycles that were handed
            // nothing are absent from the map, and the next entry may lie several cycles on. An
            // absent neighbour counts as 0, which still checks the cycle on its own.
            const auto next = cycles.find(cycleIndex + 1);
            const std::size_t both = bytes + (next == cycles.end() ? 0 : next->second);
            ASSERT_LE(both, most) << "cycles " << cycleIndex << " and " << cycleIndex + 1;
        }
    }

    ManualClock clock;
    RecordingNotices told;
    std::vector<Handed> handed;
    int refusals = 0;  // the port refuses this many times more
    int waitedMs = 0;
    std::unique_ptr<PacedOutput> output;
};

TEST_F(PacedOutputTest, ABurstOverJackLeavesWholeInOrderWithNoTwoCyclesInARowHandedMoreThanItsBuffer) {
    for (const std::size_t buffer : {std::size_t{2048}, std::size_t{65536}}) {
        SCOPED_TRACE(buffer);
        handed.clear();
        auto intake = jackIntake(buffer);
        // Both limits are read before the intake is moved into the output.
        const std::size_t perTwoCycles = intake->bytesPerTwoCycles();
        const std::size_t largest = intake->largestPiece();
        ASSERT_LE(perTwoCycles, std::min(buffer - JackCycleIntake::kHeaderBytes, JackCycleIntake::kRingBytes))
            << "two cycles' worth fit the buffer and RtMidi's ring";
        PacedOutput& port = open(std::move(intake));
        const std::vector<MidiMessage> sent = mixedBurst(3000);
        std::size_t cost = 0;
        for (const MidiMessage& m : sent) {
            port.send(m);
            // Size divided by the largest piece, plus one, is never less than the number of pieces
            // needed, so the cost errs on the high side and the bound on cycles below stays fair.
            cost += m.size() + JackCycleIntake::kEventBytes * (m.size() / largest + 1);
        }
        // Steps of 1 ms let each cycle be seen. The limit makes a stuck queue fail at the idle
        // check instead of hanging the test.
        for (int ms = 0; ms < 600000 && !port.idle(); ++ms) clock.advance(1);

        EXPECT_TRUE(port.idle());
        EXPECT_EQ(messagesHanded(), sent);
        for (const Handed& h : handed) ASSERT_LE(h.bytes.size(), largest);
        expectNoTwoCyclesAbove(perTwoCycles);
        // Two cycles in a row are left short only by a piece that goes first in the next: the
        // burst takes no more cycles than half a buffer a cycle would.
        const auto cycles = bytesPerCycle();
        // The map is ordered by cycle, so its ends give the whole span, empty cycles included.
        // With a cost of 10000 and 2000 bytes per two cycles the span may be 4 * 10000 / 2000 + 2
        // = 22 cycles.
        EXPECT_LE(static_cast<std::size_t>(cycles.rbegin()->first - cycles.begin()->first + 1),
                  4 * cost / perTwoCycles + 2);
    }
}

// Which cycle each message goes in, and in how many pieces, for messages sent in the cycles given
// (counted from the first), on buffers of the sizes given.
TEST_F(PacedOutputTest, OverJackAMessageThatFitsTheBufferGoesWholeInOneCycleAndTwoCyclesInARowHoldOneBuffer) {
    struct Sent {
        std::size_t bytes;
        int inCycle;
    };
    struct Case {
        const char* what;
        std::size_t buffer;
        std::vector<Sent> sent;
        std::vector<Arrival> expected;
    };
    // Two layers make 1191 + 1191 = 2382 bytes, more than 2048. Sent together, the second can go
    // neither in cycle 0 nor in cycle 1, which still forms a pair with cycle 0, so it goes in
    // cycle 2. A layer with two messages of 300 makes 1791 and shares one cycle. The 2500 bytes do
    // not fit one pair either, so their last piece waits for cycle 2 and the 3-byte message
    // follows it there.
    const std::vector<Case> cases = {
        {"a program's layer goes whole in the cycle it is sent", 2048, {{1191, 0}}, {{1, 0}}},
        {"two layers in a row do not share two cycles", 2048, {{1191, 0}, {1191, 0}}, {{1, 0}, {1, 2}}},
        {"the second, sent in the next cycle, still waits", 2048, {{1191, 0}, {1191, 1}}, {{1, 0}, {1, 2}}},
        {"the second, sent two cycles later, goes at once", 2048, {{1191, 0}, {1191, 2}}, {{1, 0}, {1, 2}}},
        {"small messages share a cycle with a layer", 2048, {{1191, 0}, {300, 0}, {300, 0}}, {{1, 0}, {1, 0}, {1, 0}}},
        {"a message larger than the buffer goes in pieces, the next after them", 2048, {{2500, 0}, {3, 0}},
         {{2, 0}, {1, 2}}},
        {"a layer larger than a small buffer goes in pieces", 1024, {{1191, 0}}, {{2, 0}}},
        {"a large buffer takes several layers in one cycle", 65536, {{1191, 0}, {1191, 0}, {1191, 0}},
         {{1, 0}, {1, 0}, {1, 0}}},
        {"a large buffer takes no more than RtMidi's ring", 65536, {{20000, 0}}, {{2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handed.clear();
        // At 50 ms this moves on by 21 - 8 = 13 ms to 63, the start of cycle 3. On a boundary it
        // moves a full cycle, so a case does not begin in the cycle where the one before it ended.
        clock.advance(static_cast<int>(kCycleMs - clock.now() % kCycleMs));  // at the start of a cycle
        const auto first = static_cast<std::int64_t>(cycle());
        auto intake = jackIntake(c.buffer);
        const std::size_t perTwoCycles = intake->bytesPerTwoCycles();
        const std::size_t largest = intake->largestPiece();
        PacedOutput& port = open(std::move(intake));
        std::vector<MidiMessage> sent;
        for (std::size_t i = 0; i < c.sent.size(); ++i) {
            while (static_cast<std::int64_t>(cycle()) < first + c.sent[i].inCycle) clock.advance(1);
            const std::size_t bytes = c.sent[i].bytes;
            // The index as seed makes layers of equal size differ, so the comparison below catches
            // a wrong order.
            sent.push_back(bytes > 3 ? sysexMessage(bytes, static_cast<int>(i)) : controllerMessage(static_cast<int>(i)));
            port.send(sent.back());
        }
        for (int ms = 0; ms < 1000 && !port.idle(); ++ms) clock.advance(1);

        EXPECT_TRUE(port.idle());
        EXPECT_EQ(messagesHanded(), sent) << "nothing lost, in order, pieces together";
        for (const Handed& h : handed) ASSERT_LE(h.bytes.size(), largest);
        expectNoTwoCyclesAbove(perTwoCycles);
        std::vector<Arrival> expected = c.expected;
        // The table counts cycles from the case's start, arrivals() from the clock's zero.
        for (Arrival& a : expected) a.firstCycle += first;
        EXPECT_EQ(arrivals(), expected);
    }
}

// The server's frame time moves on by a cycle's frames once a cycle and wraps round after 2^32
// frames (a day at 48 kHz): the cycles are counted across the wrap, and two cycles in a row hold
// one buffer there as anywhere.
TEST(JackCycleIntake, CountsTheServersCyclesFromItsFrameTimeAcrossTheWrap) {
    constexpr std::uint32_t kFrames = 1024;
    std::uint32_t frameTime = 0u - kFrames;  // the last cycle before the wrap
    const JackCycleIntake::Cycle cycles = JackCycleIntake::cyclesOfFrames([&] { return frameTime; }, kFrames);
    struct Step {
        std::uint32_t frameTime;
        std::uint64_t cycle;
    };
    // The difference of two readings is taken modulo 2^32: from 2^32 - 1024 to 0 is 1024 frames,
    // one cycle. A repeated reading adds nothing, and a jump from 1024 to 4096 adds three cycles,
    // from 2 to 5.
    const Step steps[] = {{0u - kFrames, 0}, {0u - kFrames, 0}, {0, 1}, {kFrames, 2}, {4 * kFrames, 5}, {4 * kFrames, 5}};
    for (const Step& step : steps) {
        frameTime = step.frameTime;
        EXPECT_EQ(cycles(), step.cycle) << "at frame time " << step.frameTime;
    }

    frameTime = 0u - kFrames;
    JackCycleIntake intake(2048, 22, JackCycleIntake::cyclesOfFrames([&] { return frameTime; }, kFrames));
    constexpr std::size_t kLayer = 1191;
    ASSERT_TRUE(intake.takes(kLayer));
    // The intake learns of a piece through handed(); from then on its bytes count against this
    // cycle and the next. Two layers exceed 2048, so the second is turned down at frame time 0 and
    // taken one cycle later.
    intake.handed(kLayer);
    frameTime = 0;
    EXPECT_FALSE(intake.takes(kLayer)) << "the cycle after the wrap follows the one before it";
    frameTime = kFrames;
    EXPECT_TRUE(intake.takes(kLayer));
}

TEST_F(PacedOutputTest, APortThatTakesEverythingGetsABurstAtOnceAndLongMessagesWhole) {
    PacedOutput& port = open(takesEverything());
    const std::vector<MidiMessage> sent = mixedBurst(3000);
    // The clock stands still here, so nothing can depend on a timer.
    for (const MidiMessage& m : sent) port.send(m);
    EXPECT_TRUE(port.idle());
    ASSERT_EQ(handed.size(), sent.size()) << "one piece a message, handed inside send()";
    EXPECT_EQ(messagesHanded(), sent);
}

TEST_F(PacedOutputTest, OverJackTheFirstMessageGoesAtOnceAndALongOneGoesInPiecesWithNothingBetween) {
    PacedOutput& port = open(jackIntake(2048));
    const MidiMessage longSysex = sysexMessage(4500, 3);  // more than two buffers
    port.send(controllerMessage(1));
    ASSERT_EQ(handed.size(), 1u) << "the first message does not wait for the timer";
    EXPECT_EQ(handed.back().at, clock.now());
    port.send(longSysex);
    port.send(controllerMessage(2));
    clock.advance(10 * kCycleMs);
    EXPECT_TRUE(port.idle());
    ASSERT_EQ(handed.size(), 5u) << "the controller, three pieces, the controller";
    EXPECT_EQ(messagesHanded(), (std::vector<MidiMessage>{controllerMessage(1), longSysex, controllerMessage(2)}));
}

TEST_F(PacedOutputTest, APortThatRefusesForAMomentLosesNothingAndTheUserIsToldOnce) {
    PacedOutput& port = open(jackIntake(2048));
    // Fewer refusals than it takes to exhaust the queue's patience: they run out while the clock
    // moves, and only the first notice is given.
    refusals = 30;
    std::vector<MidiMessage> sent;
    for (int i = 0; i < 40; ++i) sent.push_back(i == 5 ? sysexMessage(1500, i) : controllerMessage(i));
    for (const MidiMessage& m : sent) port.send(m);
    clock.advance(2000);
    EXPECT_TRUE(port.idle());
    EXPECT_EQ(messagesHanded(), sent);
    ASSERT_EQ(told.log.notices().size(), 1u);
    EXPECT_EQ(told.log.notices().front().text,
              "The MIDI port \"outport\" did not take a message (buffer full); it is offered again.");
}

TEST_F(PacedOutputTest, APortThatKeepsRefusingHasTheQueueDroppedAndTheUserToldHowMuch) {
    PacedOutput& port = open(takesEverything());
    port.send(controllerMessage(1));
    // More refusals than the waiting below can use up, so the port refuses throughout.
    refusals = 1000000;
    for (int i = 0; i < 3; ++i) port.send(controllerMessage(2 + i));
    port.send(sysexMessage(3000, 9));
    clock.advance(PacedOutput::kRefusalPatienceMs + 100);
    EXPECT_TRUE(port.idle());
    // One notice for the first refusal, one for the drop. The count in the second is of messages:
    // three controllers and the 3000-byte sysex make 4, while the controller accepted earlier is
    // left out.
    ASSERT_EQ(told.log.notices().size(), 2u);
    EXPECT_EQ(told.log.notices().back().text,
              "4 MIDI messages to \"outport\" could not be sent: the port kept refusing them (buffer full).");

    refusals = 0;
    port.send(controllerMessage(5));
    EXPECT_EQ(messagesHanded(), (std::vector<MidiMessage>{controllerMessage(1), controllerMessage(5)}))
        << "the port is used again";
}

TEST_F(PacedOutputTest, AFlushBeforeAJackPortClosesHandsEverythingInTheCyclesItNeeds) {
    auto intake = jackIntake(2048);
    const std::size_t perTwoCycles = intake->bytesPerTwoCycles();
    PacedOutput& port = open(std::move(intake));
    const std::vector<MidiMessage> sent = mixedBurst(200);
    for (const MidiMessage& m : sent) port.send(m);
    // The test does not move the clock itself; the wait callback does, so the cycle limit holds
    // during a flush too.
    port.flush();
    EXPECT_TRUE(told.log.notices().empty());
    EXPECT_EQ(messagesHanded(), sent);
    EXPECT_EQ(port.queuedPieces(), 0u);
    expectNoTwoCyclesAbove(perTwoCycles);
}

TEST_F(PacedOutputTest, AFlushEndsInTimeWhenThePortRefusesAndSaysWhatWasNotSent) {
    PacedOutput& port = open(takesEverything());
    refusals = 1000000;
    port.send(controllerMessage(1));
    port.send(controllerMessage(2));
    port.flush();
    // The margin leaves room for a last wait that begins just inside the limit and ends past it.
    EXPECT_LE(waitedMs, PacedOutput::kFlushLimitMs + 10);
    EXPECT_EQ(port.queuedPieces(), 0u);
    ASSERT_FALSE(told.log.notices().empty());
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the text and leaves the rest open.
    EXPECT_EQ(told.log.notices().back().text.rfind("2 MIDI messages to \"outport\" could not be sent", 0), 0u)
        << told.log.notices().back().text;
}

}  // namespace
}  // namespace platform
