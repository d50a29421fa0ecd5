#include "midi/transfer/spool/organ_addresses.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"

namespace {

class NrpnOrganAddressesTest : public ::testing::Test {
protected:
    void SetUp() override { editState().offline = true; }  // on line: edits are sent
    test_support::SentMidi sent;
};

platform::ByteBuffer cc(int status, int controller, int value) { return test_support::bytes({status, controller, value}); }

// A parameter goes out as one parameter change of object 3, sub-object 0, on the channel asked for.
TEST_F(NrpnOrganAddressesTest, SendsOneParameterChangeUnderItsAddress) {
    ASSERT_TRUE(NRPN_Module::Send_NRPN_QH7(5, 30, -3));
    const std::vector<platform::ByteBuffer> expected = {
        cc(0xB5, 110, 3), cc(0xB5, 111, 0),  cc(0xB5, 112, 0),          cc(0xB5, 113, 0),
        cc(0xB5, 114, 28), cc(0xB5, 118, 8189 / 128), cc(0xB5, 119, 8189 % 128),
    };
    EXPECT_EQ(sent.messages, expected);
}

// The table's regularities: the second part is always 0; the first part 0 numbers its parameters
// 1 to 36 and the first part 1 numbers them 0 to 44, each third part once. (The addressed
// parameters against the organ-mode block: params/consistency.)
TEST_F(NrpnOrganAddressesTest, EachFirstPartNumbersItsParametersWithoutGapOrRepeat) {
    NRPN_Module::Set_QH7_NRPN();
    std::map<int, std::multiset<int>> thirdParts;
    for (int n = 0; n <= NRPN_Module::kOrganLastParameter; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (transport().NR_QH7_S[i] + transport().NR_QH7_P[i] == 0) continue;
        EXPECT_EQ(transport().NR_QH7_I[i], 0) << n;
        thirdParts[transport().NR_QH7_S[i]].insert(transport().NR_QH7_P[i]);
    }
    std::multiset<int> first0;
    for (int p = 1; p <= 36; ++p) first0.insert(p);
    std::multiset<int> first1;
    for (int p = 0; p <= 44; ++p) first1.insert(p);
    EXPECT_EQ(thirdParts, (std::map<int, std::multiset<int>>{{0, first0}, {1, first1}}));
}

TEST_F(NrpnOrganAddressesTest, NumbersWithoutAddressSendNothing) {
    std::vector<int> none = {0, 1, 26, 27, 39, 71, 86};
    for (int n = 88; n <= 150; ++n) none.push_back(n);
    none.push_back(-1);
    none.push_back(151);
    for (int n : none) EXPECT_FALSE(NRPN_Module::Send_NRPN_QH7(0, n, 1)) << n;
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(NrpnOrganAddressesTest, FirstSendFillsTheTable) {
    EXPECT_FALSE(transport().QH7SetNRPN);
    EXPECT_EQ(transport().NR_QH7_P[87], 0);
    NRPN_Module::Send_NRPN_QH7(0, 0, 0);
    EXPECT_TRUE(transport().QH7SetNRPN);
    EXPECT_EQ(transport().NR_QH7_S[87], 1);
    EXPECT_EQ(transport().NR_QH7_P[87], 44);
}

// Hand-computed messages at the edges of every run of the table and of the value range: the seven
// controllers in full (the encoder's memory forced before each case).
TEST_F(NrpnOrganAddressesTest, MessagesAreTheHandComputedBytes) {
    struct Case {
        int channel, n, v;
        int s, p, high, low;
    };
    const Case cases[] = {
        {0, 2, 0, 0, 1, 64, 0},        {0, 25, 1, 0, 24, 64, 1},     {0, 28, -1, 0, 25, 63, 127},
        {0, 29, 5, 0, 26, 64, 5},      {0, 64, 0, 0, 27, 64, 0},     {0, 30, 0, 0, 28, 64, 0},
        {0, 37, 0, 0, 35, 64, 0},      {0, 65, 0, 0, 36, 64, 0},     {0, 38, 0, 1, 0, 64, 0},
        {0, 40, 127, 1, 1, 64, 127},   {0, 63, 128, 1, 24, 65, 0},   {0, 66, 0, 1, 25, 64, 0},
        {0, 70, 0, 1, 29, 64, 0},      {0, 72, 0, 1, 30, 64, 0},     {0, 85, -12, 1, 43, 63, 116},
        {15, 87, 8191, 1, 44, 127, 127}, {15, 87, -8192, 1, 44, 0, 0},
        {15, 87, 9000, 1, 44, 127, 127},  // held to the 14-bit range
        {15, 87, -9000, 1, 44, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " v " << c.v);
        transport().NRPN_1 = 0;
        sent.messages.clear();
        ASSERT_TRUE(NRPN_Module::Send_NRPN_QH7(c.channel, c.n, c.v));
        const int status = 0xB0 + c.channel;
        const std::vector<platform::ByteBuffer> expected = {
            cc(status, 110, 3), cc(status, 111, 0), cc(status, 112, c.s), cc(status, 113, 0),
            cc(status, 114, c.p), cc(status, 118, c.high), cc(status, 119, c.low),
        };
        EXPECT_EQ(sent.messages, expected);
    }
}

}  // namespace
