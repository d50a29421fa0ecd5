// Master parameter changes: which numbers go out, on which object and under which address.

#include "midi/transfer/addresses/master_addresses.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

namespace {

using test_support::SentNrpn;

// Calls the master senders directly and compares the traffic collected in `sent`, decoded by
// take(), with tables of literal numbers. The rows hold the calls as lambdas, so one loop can run
// senders of different kinds. SetUp must leave editState().offline true before a sender runs,
// since in this flag true stands for on line.
class MasterAddressesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTransport();
        editState().offline = true;  // on line: edits are sent
    }
    std::vector<SentNrpn> take() { return test_support::takeNrpn(sent.messages); }
    test_support::SentMidi sent;
};

// The last two numbers of each expected row are the value plus 8192, split into 7-bit halves: -50
// gives 8142 = 63 * 128 + 78, and 12 gives 64, 12.
TEST_F(MasterAddressesTest, EachSenderAddressesItsParameters) {
    using NRPN_Module::Send_NRPN_MstComm, NRPN_Module::Send_NRPN_MstMIDI, NRPN_Module::Send_NRPN_MstEQ,
        NRPN_Module::Send_NRPN_MstCOMP, NRPN_Module::Send_NRPN_MstCERoute;
    struct Case {
        const char* what;
        std::function<bool()> send;
        SentNrpn expected;
    };
    // Equalizer and compressor numbers advance two for each address: 189 goes to 3 and 217 to 17,
    // 28 / 2 = 14 further on. Routing numbers advance one by one, 282 to 8 and 283 to 9.
    const Case cases[] = {
        {"Tune", [] { return Send_NRPN_MstComm(4, -50); }, {0, 14, 0, 0, 0, 1, 63, 78}},
        {"FX Mode", [] { return Send_NRPN_MstComm(70, 1); }, {0, 14, 0, 0, 0, 22, 64, 1}},
        {"MIDI Transpose", [] { return Send_NRPN_MstMIDI(62, 12); }, {0, 14, 0, 1, 0, 15, 64, 12}},
        {"EQ In/Out", [] { return Send_NRPN_MstEQ(189, 1); }, {0, 15, 0, 3, 0, 3, 64, 1}},
        {"EQ last", [] { return Send_NRPN_MstEQ(217, 0); }, {0, 15, 0, 3, 0, 17, 64, 0}},
        {"compressor MakeUp", [] { return Send_NRPN_MstCOMP(255, 0); }, {0, 15, 0, 5, 0, 15, 64, 0}},
        {"an even compressor number shares the odd one's address", [] { return Send_NRPN_MstCOMP(256, 0); },
         {0, 15, 0, 5, 0, 15, 64, 0}},
        {"SC Input", [] { return Send_NRPN_MstCOMP(233, 2); }, {0, 15, 0, 5, 0, 4, 64, 2}},
        {"routing Order", [] { return Send_NRPN_MstCERoute(282, 3); }, {0, 15, 0, 0, 0, 8, 64, 3}},
        {"routing Bypass", [] { return Send_NRPN_MstCERoute(283, 1); }, {0, 15, 0, 0, 0, 9, 64, 1}},
    };
    for (const Case& c : cases) {
        resetTransport();
        EXPECT_TRUE(c.send()) << c.what;
        EXPECT_EQ(take(), std::vector<SentNrpn>{c.expected}) << c.what;
    }
    resetTransport();
    // The effect sender takes four numbers: 1, 4 and 0 come out in the fourth to sixth places, and
    // the value 7 in the last.
    NRPN_Module::Send_NRPN_MstFX(1, 4, 0, 7);
    EXPECT_EQ(take(), (std::vector<SentNrpn>{{0, 15, 0, 1, 4, 0, 64, 7}}));
}

// Numbers without an address send nothing, never a message under (0, 0, 0) or with a negative part.
TEST_F(MasterAddressesTest, NumbersWithoutAnAddressSendNothing) {
    using NRPN_Module::Send_NRPN_MstComm, NRPN_Module::Send_NRPN_MstMIDI, NRPN_Module::Send_NRPN_MstEQ,
        NRPN_Module::Send_NRPN_MstCOMP, NRPN_Module::Send_NRPN_MstCERoute;
    struct Case {
        const char* what;
        std::function<bool()> send;
    };
    // The runs treat even numbers differently: 190 is refused between valid equalizer numbers,
    // while the compressor accepts 256.
    const Case cases[] = {
        {"common 3", [] { return Send_NRPN_MstComm(3, 1); }},
        {"common 31", [] { return Send_NRPN_MstComm(31, 1); }},
        {"MIDI 44", [] { return Send_NRPN_MstMIDI(44, 1); }},
        {"EQ even", [] { return Send_NRPN_MstEQ(190, 0); }},
        {"EQ beyond", [] { return Send_NRPN_MstEQ(219, 0); }},
        {"compressor below its run", [] { return Send_NRPN_MstCOMP(218, 0); }},
        {"compressor 224", [] { return Send_NRPN_MstCOMP(224, 0); }},
        {"routing Mode", [] { return Send_NRPN_MstCERoute(284, 1); }},
        {"routing other", [] { return Send_NRPN_MstCERoute(290, 1); }},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.send()) << c.what;
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
