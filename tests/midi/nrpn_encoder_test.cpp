/*
 * Checks how a parameter change becomes a run of three-byte control changes: which address
 * controllers go out, how the value is split over two data bytes, and what the registers hold
 * afterwards. Tests send through NRPN_Module, drain the recorded messages with take() and compare
 * them with a run built by cc(). The registers in transport() carry over from one send to the next
 * and decide what the next run leaves out, so the order of sends within a test matters.
 */
#include "midi/protocol/exchange/nrpn_encoder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "support/sent_midi.h"

namespace {

using platform::ByteBuffer;
using Controllers = std::vector<ByteBuffer>;

// Three-byte control changes on one status byte: {controller, value} pairs.
Controllers cc(int status, std::initializer_list<std::pair<int, int>> pairs) {
    Controllers out;
    for (auto [controller, value] : pairs) {
        // The casts keep only the low eight bits, so an out-of-range expected value would wrap
        // here instead of failing.
        out.push_back(ByteBuffer{static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(controller),
                                 static_cast<std::uint8_t>(value)});
    }
    return out;
}

class NrpnEncoderTest : public ::testing::Test {
protected:
    NrpnEncoderTest() { editState().offline = true; }  // on line: messages are sent
    // Empties the record as it returns it, so a comparison covers only what was sent since the
    // previous call.
    Controllers take() {
        Controllers out = sent.messages;
        sent.messages.clear();
        return out;
    }

    test_support::SentMidi sent;
};

TEST_F(NrpnEncoderTest, LeavesOutAddressPartsThatRepeat) {
    struct Step {
        const char* what;
        int ch, obj, sub, a1, a2, a3, hi, lo;
        Controllers expected;
    };
    // Every row builds on the registers left by the row before, so rows cannot be reordered or
    // dropped alone. Controllers 114, 118 and 119 go out every time; a new first part adds 112 but
    // not an unchanged 113, while a new sub-object, object or channel brings back everything below
    // it.
    const Step steps[] = {
        {"first message: full address", 0, 2, 1, 3, 4, 5, 64, 0,
         cc(0xB0, {{110, 2}, {111, 1}, {112, 3}, {113, 4}, {114, 5}, {118, 64}, {119, 0}})},
        {"same address, new value", 0, 2, 1, 3, 4, 5, 64, 1, cc(0xB0, {{114, 5}, {118, 64}, {119, 1}})},
        {"third part changes", 0, 2, 1, 3, 4, 6, 64, 1, cc(0xB0, {{114, 6}, {118, 64}, {119, 1}})},
        {"second part changes", 0, 2, 1, 3, 9, 6, 64, 1, cc(0xB0, {{113, 9}, {114, 6}, {118, 64}, {119, 1}})},
        {"first part changes", 0, 2, 1, 7, 9, 6, 64, 1, cc(0xB0, {{112, 7}, {114, 6}, {118, 64}, {119, 1}})},
        {"sub-object changes: first and second parts sent although unchanged", 0, 2, 2, 7, 9, 6, 64, 1,
         cc(0xB0, {{111, 2}, {112, 7}, {113, 9}, {114, 6}, {118, 64}, {119, 1}})},
        {"channel changes", 3, 2, 2, 7, 9, 6, 64, 1,
         cc(0xB3, {{110, 2}, {111, 2}, {112, 7}, {113, 9}, {114, 6}, {118, 64}, {119, 1}})},
        {"object changes", 3, 8, 2, 7, 9, 6, 64, 1,
         cc(0xB3, {{110, 8}, {111, 2}, {112, 7}, {113, 9}, {114, 6}, {118, 64}, {119, 1}})},
    };
    for (const Step& s : steps) {
        NRPN_Module::Send_NRPN(s.ch, s.obj, s.sub, s.a1, s.a2, s.a3, s.hi, s.lo);
        EXPECT_EQ(take(), s.expected) << s.what;
    }
    // The registers now hold the last row: channel 3, object 8, third part 6.
    EXPECT_EQ(transport().NRPN_0, 3);
    EXPECT_EQ(transport().NRPN_1, 8);
    EXPECT_EQ(transport().NRPN_5, 6);
}

TEST_F(NrpnEncoderTest, ZeroInObjectRegisterForcesFullAddress) {
    NRPN_Module::Send_NRPN(0, 2, 1, 3, 4, 5, 64, 0);
    take();
    // Without this the repeat would shrink to 114, 118 and 119, as in the second row of the table
    // above.
    transport().NRPN_1 = 0;
    NRPN_Module::Send_NRPN(0, 2, 1, 3, 4, 5, 64, 0);
    EXPECT_EQ(take(), cc(0xB0, {{110, 2}, {111, 1}, {112, 3}, {113, 4}, {114, 5}, {118, 64}, {119, 0}}));
}

TEST_F(NrpnEncoderTest, SplitsSignedValuesWithOffset) {
    struct Case {
        int value, high, low;
    };
    // The value is offset by 8192 and split as 128 * high + low: -1 gives 8191 = 63 * 128 + 127,
    // and 100 gives 8292 = 64 * 128 + 100.
    const Case cases[] = {
        {0, 64, 0}, {8191, 127, 127}, {-8192, 0, 0}, {-1, 63, 127}, {100, 64, 100},
        // outside the 14-bit range: clamped, never a data byte above 127
        {8192, 127, 127}, {12000, 127, 127}, {-9000, 0, 0},
    };
    for (const Case& c : cases) {
        // Clears the remembered address so that all seven controllers go out again; otherwise 118
        // and 119 would not sit at indexes 5 and 6.
        resetTransport();
        NRPN_Module::Send_NRPN_Any(1, 1, 0, 0, 0, 2, c.value);
        const Controllers got = take();
        ASSERT_EQ(got.size(), 7u);
        EXPECT_EQ(got[5], cc(0xB1, {{118, c.high}})[0]) << c.value;
        EXPECT_EQ(got[6], cc(0xB1, {{119, c.low}})[0]) << c.value;
    }
}

TEST_F(NrpnEncoderTest, KeepsEveryDataByteValidMidi) {
    // value parts beyond 7 bits are held to 0..127
    NRPN_Module::Send_NRPN(0, 2, 1, 3, 4, 5, 157, -5);
    EXPECT_EQ(take(), cc(0xB0, {{110, 2}, {111, 1}, {112, 3}, {113, 4}, {114, 5}, {118, 127}, {119, 0}}));

    // an address part or channel that is no data byte would name another parameter or make a
    // status byte: nothing is sent and the registers keep the last message
    struct Bad {
        const char* what;
        int ch, obj, sub, a1, a2, a3;
    };
    // One field per row is out of range, and the value sent with it is valid, so a refusal can
    // only come from that field. Channels end at 15, the other parts at 127.
    const Bad bad[] = {
        {"channel 16", 16, 2, 0, 0, 0, 1}, {"channel -1", -1, 2, 0, 0, 0, 1}, {"object 200", 0, 200, 0, 0, 0, 1},
        {"sub-object -1", 0, 2, -1, 0, 0, 1}, {"first part 128", 0, 2, 1, 128, 0, 1},
        {"second part -3", 0, 2, 1, 3, -3, 1}, {"third part 300", 0, 2, 1, 3, 4, 300},
    };
    for (const Bad& b : bad) {
        NRPN_Module::Send_NRPN(b.ch, b.obj, b.sub, b.a1, b.a2, b.a3, 64, 0);
        EXPECT_TRUE(take().empty()) << b.what;
    }
    // Still the address of the clamped message at the top, which did go out.
    EXPECT_EQ(transport().NRPN_0, 0);
    EXPECT_EQ(transport().NRPN_1, 2);
    EXPECT_EQ(transport().NRPN_2, 1);
    EXPECT_EQ(transport().NRPN_3, 3);
    EXPECT_EQ(transport().NRPN_4, 4);
    EXPECT_EQ(transport().NRPN_5, 5);
}

// Off line nothing leaves, and the registers keep the last message the instrument had: the next
// message on line carries the parts that differ from that one.
TEST_F(NrpnEncoderTest, OffLineSendsNothingAndKeepsTheRegisters) {
    NRPN_Module::Send_NRPN(0, 2, 1, 3, 4, 5, 64, 0);
    take();
    editState().offline = false;
    NRPN_Module::Send_NRPN(0, 2, 7, 8, 9, 10, 64, 0);
    EXPECT_TRUE(take().empty());

    editState().offline = true;
    NRPN_Module::Send_NRPN(0, 2, 7, 8, 9, 10, 64, 0);
    // Controller 110 is missing because object 2 is unchanged. Had the off-line call updated the
    // registers, only 114, 118 and 119 would appear here.
    EXPECT_EQ(take(), cc(0xB0, {{111, 7}, {112, 8}, {113, 9}, {114, 10}, {118, 64}, {119, 0}}));
}

TEST_F(NrpnEncoderTest, TransportErrorMidRunLeavesTheRegistersOfTheLastWholeMessage) {
    NRPN_Module::Send_NRPN(0, 2, 1, 3, 4, 5, 64, 0);
    take();
    int seen = 0;
    // The object repeats, so the run starts at 111 and the throw hits 112: one controller is
    // already out when the send fails. The lambda refers to the local counter and must be replaced
    // before the test ends.
    MIDI_OSX_Module::setSendTap([&](const ByteBuffer&, bool) {
        if (++seen == 2) throw std::runtime_error("port gone");
    });
    EXPECT_THROW(NRPN_Module::Send_NRPN(0, 2, 7, 8, 9, 10, 64, 0), std::runtime_error);
    // Sub-object 7 had already been handed over, yet its register still reads 1: registers change
    // only once the run is complete.
    EXPECT_EQ(transport().NRPN_2, 1);
    EXPECT_EQ(transport().NRPN_3, 3);
    EXPECT_EQ(transport().NRPN_5, 5);

    // so the next message again carries the parts that differ from the last whole message
    MIDI_OSX_Module::setSendTap([this](const ByteBuffer& m, bool) { sent.messages.push_back(m); });
    NRPN_Module::Send_NRPN(0, 2, 7, 8, 9, 10, 64, 0);
    EXPECT_EQ(take(), cc(0xB0, {{111, 7}, {112, 8}, {113, 9}, {114, 10}, {118, 64}, {119, 0}}));
}

}  // namespace
