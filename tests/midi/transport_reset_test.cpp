/*
 * Puts conspicuous values into the transport and codec state, arms an acknowledgement with its
 * expiry timer, resets once and compares the values with those a run starts with. The manual clock
 * has to be installed before the acknowledgement is armed and stays until the checks are done. The
 * first receive object's address is kept only to tell it from its successor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codec/codec_state.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/transport.h"
#include "platform/events/timer.h"
#include "support/byte_literals.h"

namespace {

// One reset brings back what every module of the MIDI layer and the shared formats start with,
// whatever a test or an earlier transfer left behind.
TEST(TransportReset, BringsBackTheStartOfTheRunAndDropsRunningTimers) {
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    Transport& t = transport();
    const FIFOClass* firstReceiver = t.FIFO.get();
    t.MIDI_OUT_NUMBER = 3;
    t.MIDI_IN_STRING = "somewhere";
    t.VF_SysexOn = true;
    t.NRPN_1 = 9;
    t.QH7SetNRPN = true;
    t.Chunk_Size_OUT = 17;
    t.SendSpool = std::make_shared<SpoolClass>();
    t.SendSpoolON = true;
    Opcode_Module::Arm(Opcode_Module::kZoneChannel, test_support::bytes("\xF0\x07\x18\x00\x0B\x00\x00\x00\x02\x00\x00\xF7"));
    // Arming has started the expiry timer; without this check the null found after the reset would
    // prove nothing.
    ASSERT_NE(t.expiry, nullptr);
    codecState().Model_ID = 5;
    codecState().PosInString = 40;

    resetTransport();

    EXPECT_EQ(t.MIDI_OUT_NUMBER, 0);
    EXPECT_TRUE(t.MIDI_IN_STRING.empty());
    EXPECT_FALSE(t.VF_SysexOn);
    EXPECT_EQ(t.NRPN_1, 0);
    EXPECT_FALSE(t.QH7SetNRPN);
    EXPECT_EQ(t.Chunk_Size_OUT, ObjectModule::kDefaultChunkSizeOut);
    EXPECT_EQ(t.SendSpool, nullptr);
    EXPECT_FALSE(t.SendSpoolON);
    EXPECT_EQ(t.ACK_OPCODE, 0);
    EXPECT_FALSE(t.expected.has_value());
    EXPECT_EQ(t.expiry, nullptr);
    ASSERT_NE(t.FIFO, nullptr);
    EXPECT_NE(t.FIFO.get(), firstReceiver) << "a fresh receive object";
    EXPECT_EQ(codecState().Model_ID, Model_Module::kModelCodeZR5N);
    EXPECT_EQ(codecState().PosInString, 0);
    EXPECT_TRUE(codecState().OFF_LINE);
    platform::setTimerFactory(nullptr);
}

}  // namespace
