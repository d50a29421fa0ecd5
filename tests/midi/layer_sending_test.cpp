// Sending one layer parameter edit: the address it goes under, the value (folded with the other
// fields of its group where parameters share a byte), and the edits that send nothing.

#include "midi/transfer/sections/layer_sending.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/spool/layer_addresses.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

using test_support::SentNrpn;

constexpr int kLayerChannel = 4;
constexpr int kLayer = 3;

// A layer of the program in edit: parameter values D(n) and stored bytes at block offsets.
struct LayerState {
    // Parameters not listed here count as 0, because load() clears the layer before it writes
    // these.
    std::map<int, int> values;
    // Leave this empty when emptyBlock is set: load() writes these bytes into the block, and an
    // empty block has no room for them.
    std::map<int, int> storedBytes;
    bool emptyBlock = false;
};

class LayerSendingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // layer() dereferences the program in edit and its layer slot, so both must have been made
        // first.
        Program_Banks_Module::MakeEditPrograms();
        editState().offline = true;  // on line: edits are sent
    }

    LayerIntClass& layer() {
        return *editState().ZR5EDIT[kLayerChannel]->LAY_X[kLayer];
    }

    // Replaces the whole state of the layer, so nothing of the case before shows up in a folded
    // byte.
    void load(const LayerState& state) {
        LayerIntClass& l = layer();
        l.DAT_L.write(test_seam::key).fill(0);
        l.MLbL.write(test_seam::key) = state.emptyBlock ? platform::ByteBuffer() : platform::ByteBuffer(LayerIntClass::kBlockSize);
        for (auto [n, v] : state.values) l.DAT_L.write(test_seam::key)[static_cast<std::size_t>(n)] = v;
        for (auto [offset, b] : state.storedBytes) l.MLbL.write(test_seam::key).setU8(static_cast<std::size_t>(offset), static_cast<std::uint8_t>(b));
    }

    // The tests compare one message per case without clearing the list in between, so they rely on
    // the messages being taken out here.
    std::vector<SentNrpn> take() { return test_support::takeNrpn(sent.messages); }

    test_support::SentMidi sent;
};

SentNrpn message(int first, int second, int third, int value) {
    // Values travel with an offset of 8192, split into two 7-bit halves: 0 goes as 64 and 0, and
    // -12 as 8180, which is 63 and 116. The range -8192 to 8191 just fills both halves.
    const int w = value + 8192;
    return {kLayerChannel, 2, kLayer, first, second, third, w / 128, w % 128};
}

TEST_F(LayerSendingTest, EachEditGoesOutUnderItsAddressWithItsFoldedValue) {
    struct Case {
        const char* what;
        int n, v;
        LayerState state;
        SentNrpn expected;
    };
    // In the velocity byte, parameter 10 is stored inverted in the low three bits and parameter 11
    // sits above it: 2 and 3 give 8 * 3 + (7 - 2) = 29, and the kept bits 0xC0 are added. The
    // wrapping cases subtract 256, so 200 goes out as -56 and 255 as -1.
    const Case cases[] = {
        {"plain parameter: the argument", 300, 2560, {}, message(10, 0, 26, 2560)},
        {"Low Velocity folds into the velocity byte under 10", 11, 0, {{{10, 7}, {11, 0}}, {{4, 0x3F}}},
         message(1, 0, 5, 0)},
        {"velocity byte keeps stored bits 6 and 7", 10, 2, {{{10, 2}, {11, 3}}, {{4, 0xC5}}},
         message(1, 0, 5, 0xC0 + 8 * 3 + 5)},
        {"PB Mode sends the flag group under 6", 12, 1,
         {{{12, 1}, {18, 1}, {21, 0}, {85, 1}, {6, 1}, {13, 0}}, {{12, 0x00}, {7, 0xFF}}},
         message(1, 0, 8, 1 + 4 + 16 + 32)},
        {"pedal group: switches off go out as bits set", 24, 0, {{}, {{6, 0x3F}}}, message(1, 0, 7, 14)},
        {"pedal group keeps stored bits 6 and 7", 22, 1,
         {{{22, 1}, {23, 0}, {24, 1}, {25, 1}, {26, 1}, {27, 0}}, {{6, 0x80}}},
         message(1, 0, 7, 0x80 + 1 + 4 + 16)},
        {"Playback Mode keeps bit 0 and bits 3 to 7", 8, 2, {{{8, 2}}, {{159, 0xFF}}}, message(10, 0, 25, 0xF9 + 4)},
        {"Pan Mode", 320, 2, {{{320, 2}}, {}}, message(11, 0, 18, 64)},
        {"Aux 1 Pre/Post goes with the send under 278", 292, 1, {{{278, 100}, {292, 1}}, {}},
         message(12, 0, 2, 228)},
        {"Aux 2 Send", 279, 90, {{{279, 90}, {293, 0}}, {}}, message(12, 0, 3, 90)},
        {"aux types under 275", 291, 1, {{{275, 1}, {290, 0}, {291, 1}}, {}}, message(12, 0, 0, 5)},
        {"XPose sends the edit buffer's value, not the argument", 2, 5, {{{2, -12}}, {}}, message(10, 0, 1, -12)},
        {"Pitch Coarse likewise", 218, 0, {{{218, 7}}, {}}, message(10, 0, 15, 7)},
        {"Alt Method choice 1 goes as 32", 5, 1, {}, message(10, 0, 9, 32)},
        {"Alt Method other choices unchanged", 5, 2, {}, message(10, 0, 9, 2)},
        {"envelope control source above 127 wraps", 136, 200, {}, message(6, 0, 4, -56)},
        {"envelope control source up to 127 stays", 139, 127, {}, message(7, 0, 3, 127)},
        {"DSP block parameter 6 wraps", 236, 255, {}, message(11, 3, 7, -1)},
        {"DSP block parameter 9 wraps", 256, 255, {}, message(11, 4, 5, -1)},
        {"DSP block parameter 5 does not wrap", 169, 200, {}, message(11, 1, 6, 200)},
        {"Enable Min: first part only", 19, -5, {}, message(1, 0, 0, -5)},
        {"a stored byte the layer does not hold reads as 0", 11, 0, {{{10, 7}}, {}, true}, message(1, 0, 5, 0)},
    };
    for (const Case& c : cases) {
        // A repeated address is sent in shortened form, and neighbouring cases share addresses. A
        // new transport makes each case send its address in full.
        resetTransport();
        load(c.state);
        EXPECT_TRUE(NRPN_Module::Send_NRPN_Layer(kLayerChannel, kLayer, c.n, c.v)) << c.what;
        EXPECT_EQ(take(), std::vector<SentNrpn>{c.expected}) << c.what;
    }
}

// The values that wrap are those of the envelope control sources and of the source slots 4, 6 and 9
// of the four DSP blocks, and no other parameter's.
TEST_F(LayerSendingTest, OnlyTheEnvelopeControlSourcesAndTheDspSourceSlotsWrap) {
    // The first four are the envelope sources. The rest are offsets 4, 6 and 9 from 164, 186, 230
    // and 252, for example 164 + 4 = 168 and 252 + 9 = 261.
    const std::vector<int> expected{136, 137, 138, 139, 168, 170, 173, 190, 192, 195, 234, 236, 239, 256, 258, 261};
    std::vector<int> wrapping;
    // Runs well past the parameter table, so numbers without a parameter must answer false too.
    // Counting upwards gives the same order as the expected list.
    for (int n = 0; n < 1000; ++n) {
        if (NRPN_Module::WrapsToNegative(n)) wrapping.push_back(n);
    }
    EXPECT_EQ(wrapping, expected);
}

TEST_F(LayerSendingTest, AGroupsFieldsNeverSpillIntoEachOtherOrPastTheByte) {
    struct Case {
        const char* what;
        int n;
        LayerState state;
        SentNrpn expected;
    };
    // The loop extent is shifted up by three bits: 9 gives 72, which with mode 2 makes 74 and
    // replaces the stored 0xC0. Fields that are too large stop at their maximum and are not
    // masked: 9 becomes 7 and not 1, and 300 becomes 127 and not 44.
    const Case cases[] = {
        // Layer Trigger fills bit 7, so only bit 6 of the kept byte stays.
        {"flag group with Layer Trigger on and the kept byte full", 13,
         {{{12, 1}, {18, 1}, {85, 1}, {13, 1}}, {{12, 0xFF}}}, message(1, 0, 8, 0x40 + 1 + 4 + 16 + 128)},
        // A loop extent of 8 or more fills bits 6 and 7: no stored bit is kept.
        {"AMP loop with an extent of 9", 43, {{{42, 2}, {43, 9}}, {{83, 0xC0}}}, message(9, 0, 0, 2 + 72)},
        {"Env 2 loop", 58, {{{58, 1}, {59, 31}}, {{99, 0xFF}}}, message(9, 1, 0, 1 + 248)},
        {"Env 3 loop", 75, {{{74, 0}, {75, 4}}, {{115, 0x40}}}, message(9, 2, 0, 32)},
        // A field beyond its bits is held to them.
        {"Low Velocity beyond 7", 11, {{{10, 0}, {11, 9}}, {}}, message(1, 0, 5, 56 + 7)},
        {"PB Mode beyond its two bits", 12, {{{12, 6}}, {{12, 0}}}, message(1, 0, 8, 3)},
        {"Aux send beyond 127 keeps Pre/Post clear", 278, {{{278, 300}, {292, 0}}, {}}, message(12, 0, 2, 127)},
    };
    for (const Case& c : cases) {
        resetTransport();
        load(c.state);
        // The argument is 0 in each case, so the expected values can come from nothing but the
        // loaded fields and bytes.
        EXPECT_TRUE(NRPN_Module::Send_NRPN_Layer(kLayerChannel, kLayer, c.n, 0)) << c.what;
        EXPECT_EQ(take(), std::vector<SentNrpn>{c.expected}) << c.what;
    }
}

TEST_F(LayerSendingTest, EditsWithoutAnAddressOrOutsideTheTablesSendNothing) {
    load({});
    struct Case {
        const char* what;
        int channel, layer, n;
    };
    // Parameter 302 lies inside the table but has no address, while 513 and -1 lie outside it. The
    // last three use the valid parameter 300, so channel or layer alone is the reason for refusal.
    const Case cases[] = {
        {"no address", kLayerChannel, kLayer, 302},
        {"velocity tracking of the decay column", kLayerChannel, kLayer, 133},
        {"velocity tracking of the release column", kLayerChannel, kLayer, 134},
        {"beyond the table", kLayerChannel, kLayer, 513},
        {"negative number", kLayerChannel, kLayer, -1},
        {"channel 16", 16, kLayer, 300},
        {"negative layer", kLayerChannel, -1, 300},
        {"layer beyond the program's slots", kLayerChannel, 33, 300},
    };
    for (const Case& c : cases) EXPECT_FALSE(NRPN_Module::Send_NRPN_Layer(c.channel, c.layer, c.n, 1)) << c.what;
    // Checked once after the loop, since a single message from any of the refused edits would show
    // here.
    EXPECT_TRUE(sent.messages.empty());

    // Takes the programs in edit away, so layer() and load() must not be used after this line.
    resetEditState();
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Layer(kLayerChannel, kLayer, 300, 1)) << "no program in edit";
}

TEST_F(LayerSendingTest, ValuesBeyondFourteenBitsAreHeldToTheRange) {
    load({});
    // 20000 is held to 8191, which with the offset is 16383, or 127 in both halves; -9000 is held
    // to -8192 and goes as 0 and 0.
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(kLayerChannel, kLayer, 300, 20000));
    EXPECT_EQ(take(), std::vector<SentNrpn>{message(10, 0, 26, 8191)});
    // Both sends use the same address, so without a new transport the second would lack the parts
    // that message() expects.
    resetTransport();
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(kLayerChannel, kLayer, 300, -9000));
    EXPECT_EQ(take(), std::vector<SentNrpn>{message(10, 0, 26, -8192)});
}

TEST_F(LayerSendingTest, TheFirstSendFillsTheAddressTable) {
    load({});
    // Must be read before the first send, because that send fills the table and sets the flag.
    EXPECT_FALSE(transport().LayerSetNRPN);
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(kLayerChannel, kLayer, 301, 3));
    EXPECT_TRUE(transport().LayerSetNRPN);
    EXPECT_EQ(take(), std::vector<SentNrpn>{message(10, 0, 0, 3)});
}

TEST_F(LayerSendingTest, RepeatedEditsOfOneParameterSendOnlyTheThirdPartAndValue) {
    load({});
    EXPECT_TRUE(NRPN_Module::Send_NRPN_Layer(kLayerChannel, kLayer, 76, 10));
    // Clears just the captured messages. Resetting the transport would also forget the last
    // address, and the second edit would go out in full.
    sent.messages.clear();
    EXPECT_TRUE(NRPN_Module::Send_NRPN_Layer(kLayerChannel, kLayer, 76, 11));
    using test_support::bytes;
    const int status = 0xB0 + kLayerChannel;
    // The third address part goes under 0x72 and the value under 0x76 and 0x77: 11 + 8192 = 8203
    // splits into 0x40 and 0x0B.
    EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{bytes({status, 0x72, 0x01}), bytes({status, 0x76, 0x40}),
                                                                bytes({status, 0x77, 0x0B})}));
}

}  // namespace
