// The output queue in front of a sending port: the port gets the messages whole, in order, never
// faster than a MIDI cable carries them; a refusal loses nothing until the port keeps refusing.

#include "platform/midi/paced_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/timer.h"
#include "platform/notices/notices.h"

namespace platform {
namespace {

constexpr std::size_t kPiece = 100;

MidiMessage sysexMessage(std::size_t length, int seed) {
    MidiMessage message(length);
    message.setU8(0, 0xF0);
    for (std::size_t i = 1; i + 1 < length; ++i) message.setU8(i, static_cast<std::uint8_t>((i + seed) % 128));
    message.setU8(length - 1, 0xF7);
    return message;
}

MidiMessage controllerMessage(int i) {
    return MidiMessage{static_cast<std::uint8_t>(0xB0 | i % 16), static_cast<std::uint8_t>(i % 128),
                       static_cast<std::uint8_t>(i / 128 % 128)};
}

class PacedOutputTest : public ::testing::Test {
protected:
    PacedOutputTest() {
        setTimerFactory(&clock);
        setNotices(&told);
    }
    ~PacedOutputTest() override {
        setNotices(nullptr);
        setTimerFactory(nullptr);
    }

    struct Handed {
        MidiMessage bytes;
        std::int64_t at;
    };

    // What the port was handed, joined again into the messages they were cut from.
    std::vector<MidiMessage> messagesHanded() const {
        std::vector<MidiMessage> messages;
        bool inSysex = false;
        for (const Handed& h : handed) {
            if (!inSysex) messages.emplace_back();
            messages.back().append(h.bytes);
            inSysex = h.bytes.u8(h.bytes.size() - 1) != 0xF7 && (inSysex || h.bytes.u8(0) == 0xF0);
        }
        return messages;
    }

    std::size_t bytesHandedBy(std::int64_t time) const {
        std::size_t bytes = 0;
        for (const Handed& h : handed)
            if (h.at <= time) bytes += h.bytes.size();
        return bytes;
    }

    ManualClock clock;
    RecordingNotices told;
    std::vector<Handed> handed;
    int refusals = 0;  // the port refuses this many times more
    int waitedMs = 0;
    PacedOutput output{"outport", kPiece,
                       [this](const MidiMessage& piece) -> std::string {
                           if (refusals > 0) {
                               --refusals;
                               return "buffer full";
                           }
                           handed.push_back({piece, clock.now()});
                           return {};
                       },
                       [this](int ms) { waitedMs += ms; }};
};

TEST_F(PacedOutputTest, ABurstLeavesWholeInOrderAtTheCablesRate) {
    std::vector<MidiMessage> sent;
    for (int i = 0; i < 3000; ++i) sent.push_back(i % 50 == 7 ? sysexMessage(40 + i % 300, i) : controllerMessage(i));
    for (const MidiMessage& m : sent) output.send(m);

    std::size_t bytes = 0;
    for (const MidiMessage& m : sent) bytes += m.size();
    const std::int64_t cableMs = static_cast<std::int64_t>(bytes) * PacedOutput::kMicrosPerByte / 1000;
    for (std::int64_t t = 0; t < cableMs + 100; t += 7) {
        clock.advance(7);
        // Never more than a cable carries since the start (plus the first tick's share and the
        // piece on its way), never much less while something waits.
        const auto carried = static_cast<std::size_t>((clock.now() + PacedOutput::kTickMs) * 1000 /
                                                      PacedOutput::kMicrosPerByte);
        ASSERT_LE(bytesHandedBy(clock.now()), carried + kPiece) << "at " << clock.now() << " ms";
        if (!output.idle()) {
            ASSERT_GE(bytesHandedBy(clock.now()) + 2 * kPiece, carried) << "at " << clock.now() << " ms";
        }
    }
    EXPECT_TRUE(output.idle());
    EXPECT_EQ(messagesHanded(), sent);
    for (const Handed& h : handed) ASSERT_LE(h.bytes.size(), kPiece);
}

TEST_F(PacedOutputTest, TheFirstMessageAfterAPauseGoesAtOnceAndALongOneGoesInPiecesWithNothingBetween) {
    const MidiMessage longSysex = sysexMessage(250, 3);
    output.send(controllerMessage(1));
    output.send(longSysex);
    output.send(controllerMessage(2));
    ASSERT_EQ(handed.size(), 2u) << "the controller and the first piece go at once";
    clock.advance(1000);
    ASSERT_EQ(handed.size(), 5u);
    EXPECT_EQ(handed[1].bytes.size(), kPiece);
    EXPECT_EQ(handed[3].bytes.size(), 50u);
    EXPECT_EQ(messagesHanded(), (std::vector<MidiMessage>{controllerMessage(1), longSysex, controllerMessage(2)}));

    output.send(controllerMessage(3));
    EXPECT_EQ(handed.size(), 6u) << "after a pause a message does not wait for the timer";
    EXPECT_EQ(handed.back().at, clock.now());
}

TEST_F(PacedOutputTest, APortThatRefusesForAMomentLosesNothingAndTheUserIsToldOnce) {
    refusals = 30;  // about 300 ms of refusals
    std::vector<MidiMessage> sent;
    for (int i = 0; i < 40; ++i) sent.push_back(i == 5 ? sysexMessage(230, i) : controllerMessage(i));
    for (const MidiMessage& m : sent) output.send(m);
    clock.advance(2000);
    EXPECT_TRUE(output.idle());
    EXPECT_EQ(messagesHanded(), sent);
    ASSERT_EQ(told.log.notices().size(), 1u);
    EXPECT_EQ(told.log.notices().front().text,
              "The MIDI port \"outport\" did not take a message (buffer full); it is offered again.");
}

TEST_F(PacedOutputTest, APortThatKeepsRefusingHasTheQueueDroppedAndTheUserToldHowMuch) {
    output.send(controllerMessage(1));
    refusals = 1000000;
    output.send(controllerMessage(2));
    for (int i = 0; i < 2; ++i) output.send(controllerMessage(3 + i));
    output.send(sysexMessage(3 * kPiece, 9));
    clock.advance(PacedOutput::kRefusalPatienceMs + 100);
    EXPECT_TRUE(output.idle());
    ASSERT_EQ(told.log.notices().size(), 2u);
    EXPECT_EQ(told.log.notices().back().text,
              "4 MIDI messages to \"outport\" could not be sent: the port kept refusing them (buffer full).");

    refusals = 0;
    output.send(controllerMessage(5));
    EXPECT_EQ(messagesHanded(), (std::vector<MidiMessage>{controllerMessage(1), controllerMessage(5)}))
        << "the port is used again";
}

TEST_F(PacedOutputTest, AFlushBeforeThePortClosesHandsEverythingAtTheCablesPace) {
    std::vector<MidiMessage> sent;
    for (int i = 0; i < 200; ++i) sent.push_back(i % 20 == 0 ? sysexMessage(150, i) : controllerMessage(i));
    for (const MidiMessage& m : sent) output.send(m);
    output.flush();
    EXPECT_TRUE(told.log.notices().empty());
    EXPECT_EQ(messagesHanded(), sent);
    EXPECT_EQ(output.queuedPieces(), 0u);
    std::size_t bytes = 0;
    for (const MidiMessage& m : sent) bytes += m.size();
    EXPECT_GE(waitedMs + PacedOutput::kTickMs + 2, static_cast<int>(bytes * PacedOutput::kMicrosPerByte / 1000));
}

TEST_F(PacedOutputTest, AFlushEndsInTimeWhenThePortRefusesAndSaysWhatWasNotSent) {
    refusals = 1000000;
    output.send(controllerMessage(1));
    output.send(controllerMessage(2));
    output.flush();
    EXPECT_LE(waitedMs, PacedOutput::kFlushLimitMs);
    EXPECT_EQ(output.queuedPieces(), 0u);
    ASSERT_FALSE(told.log.notices().empty());
    EXPECT_EQ(told.log.notices().back().text.rfind("2 MIDI messages to \"outport\" could not be sent", 0), 0u)
        << told.log.notices().back().text;
}

}  // namespace
}  // namespace platform
