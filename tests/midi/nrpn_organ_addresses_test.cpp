#include "midi/transfer/organ_addresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/transfer/nrpn_encoder.h"
#include "support/sent_midi.h"

namespace {

class NrpnOrganAddressesTest : public ::testing::Test {
protected:
    void SetUp() override {
        NRPN_Module::resetEncoder();
        NRPN_Module::resetOrganAddresses();
    }
    void TearDown() override {
        NRPN_Module::resetEncoder();
        NRPN_Module::resetOrganAddresses();
    }

    test_support::SentMidi sent;
};

std::string cc(int status, int controller, int value) {
    return {static_cast<char>(status), static_cast<char>(controller), static_cast<char>(value)};
}

}  // namespace

TEST_F(NrpnOrganAddressesTest, SendsTheTablesAddresses) {
    struct Case {
        int n, s, p;
    };
    const Case cases[] = {
        {2, 0, 1},   {25, 0, 24}, {28, 0, 25}, {29, 0, 26}, {64, 0, 27}, {30, 0, 28}, {37, 0, 35},
        {65, 0, 36}, {38, 1, 0},  {40, 1, 1},  {63, 1, 24}, {66, 1, 25}, {70, 1, 29}, {72, 1, 30},
        {85, 1, 43}, {87, 1, 44},
    };
    for (const Case& c : cases) {
        NRPN_Module::resetEncoder();
        sent.messages.clear();
        ASSERT_TRUE(NRPN_Module::Send_NRPN_QH7(5, c.n, -3)) << c.n;
        const std::vector<std::string> expected = {
            cc(0xB5, 110, 3), cc(0xB5, 111, 0),        cc(0xB5, 112, c.s),       cc(0xB5, 113, 0),
            cc(0xB5, 114, c.p), cc(0xB5, 118, 8189 / 128), cc(0xB5, 119, 8189 % 128),
        };
        EXPECT_EQ(sent.messages, expected) << c.n;
    }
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
    EXPECT_FALSE(NRPN_Module::QH7SetNRPN);
    EXPECT_EQ(NRPN_Module::NR_QH7_P[87], 0);
    NRPN_Module::Send_NRPN_QH7(0, 0, 0);
    EXPECT_TRUE(NRPN_Module::QH7SetNRPN);
    EXPECT_EQ(NRPN_Module::NR_QH7_S[87], 1);
    EXPECT_EQ(NRPN_Module::NR_QH7_P[87], 44);
}
