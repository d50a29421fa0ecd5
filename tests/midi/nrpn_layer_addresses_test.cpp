// The layer parameter address table: its entries against the rows and regularities it is built
// from, the shared addresses, and the numbers without an address.

#include "midi/transfer/layer_addresses.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Address = std::tuple<int, int, int>;

class NrpnLayerAddressesTest : public ::testing::Test {
protected:
    void SetUp() override {
        NRPN_Module::resetLayerAddresses();
        NRPN_Module::Set_Layer_NRPN();
    }
    void TearDown() override { NRPN_Module::resetLayerAddresses(); }

    static Address at(int n) {
        const auto i = static_cast<std::size_t>(n);
        return {NRPN_Module::NR_LAY_S[i], NRPN_Module::NR_LAY_I[i], NRPN_Module::NR_LAY_P[i]};
    }
    static std::vector<int> addressed() {
        std::vector<int> out;
        for (int n = 0; n <= NRPN_Module::kLayerTableLast; ++n) {
            if (NRPN_Module::HasLayerAddress(n)) out.push_back(n);
        }
        return out;
    }
};

TEST_F(NrpnLayerAddressesTest, SingleRowsOfTheTable) {
    const struct {
        int n;
        Address address;
    } rows[] = {
        {0, {10, 0, 10}},  {1, {10, 0, 7}},    {2, {10, 0, 1}},   {5, {10, 0, 9}},    {8, {10, 0, 25}},
        {218, {10, 0, 15}}, {227, {10, 0, 24}}, {228, {10, 0, 27}}, {300, {10, 0, 26}}, {301, {10, 0, 0}},
        {6, {1, 0, 8}},    {10, {1, 0, 5}},    {11, {1, 0, 5}},   {16, {1, 0, 13}},   {19, {1, 0, 0}},
        {20, {1, 0, 10}},  {22, {1, 0, 7}},    {83, {1, 0, 14}},  {107, {1, 0, 4}},   {84, {2, 0, 0}},
        {86, {3, 0, 0}},   {95, {3, 1, 4}},    {115, {4, 3, 1}},  {117, {4, 1, 2}},   {123, {4, 3, 0}},
        {96, {5, 0, 1}},   {102, {5, 1, 2}},   {103, {5, 1, 0}},  {104, {5, 1, 4}},   {105, {5, 1, 3}},
        {41, {6, 0, 0}},   {124, {6, 0, 1}},   {140, {6, 0, 5}},  {129, {6, 0, 7}},   {137, {6, 0, 8}},
        {141, {6, 0, 9}},  {126, {6, 0, 10}},  {142, {6, 0, 13}}, {127, {7, 0, 0}},   {143, {7, 0, 4}},
        {28, {9, 0, 2}},   {34, {9, 0, 14}},   {35, {9, 0, 1}},   {40, {9, 0, 11}},   {144, {9, 0, 13}},
        {42, {9, 0, 0}},   {43, {9, 0, 0}},    {57, {9, 1, 13}},  {59, {9, 1, 0}},    {60, {9, 2, 2}},
        {76, {11, 0, 1}},  {80, {11, 0, 2}},   {77, {11, 0, 3}},  {211, {11, 0, 4}},  {217, {11, 0, 10}},
        {323, {11, 0, 13}}, {326, {11, 0, 15}}, {79, {11, 0, 17}}, {320, {11, 0, 18}},
        {164, {11, 1, 1}}, {174, {11, 1, 11}}, {177, {11, 1, 12}}, {334, {11, 1, 0}},  {199, {11, 2, 12}},
        {230, {11, 3, 1}}, {374, {11, 3, 0}},  {265, {11, 4, 12}}, {394, {11, 4, 0}},
        {275, {12, 0, 0}}, {277, {12, 0, 1}},  {280, {12, 0, 4}},  {283, {12, 0, 7}},
    };
    for (const auto& row : rows) EXPECT_EQ(at(row.n), row.address) << row.n;
}

TEST_F(NrpnLayerAddressesTest, FormulaRowsFollowTheirRegularities) {
    for (int a = 0; a < 2; ++a) {
        for (int k = 0; k < 5; ++k) EXPECT_EQ(at(86 + 5 * a + k), Address(3, a, k)) << "ASR " << a << " " << k;
    }
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(at(112 + f), Address(4, f, 1));
        EXPECT_EQ(at(116 + f), Address(4, f, 2));
        EXPECT_EQ(at(120 + f), Address(4, f, 0));
    }
    const int lfoThird[] = {1, 2, 0, 4, 3};
    for (int l = 0; l < 2; ++l) {
        for (int k = 0; k < 5; ++k) EXPECT_EQ(at(96 + 5 * l + k), Address(5, l, lfoThird[k])) << "LFO " << l;
    }
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(at(124 + 4 * r), Address(6, 0, r + 1)) << "attack row " << r;
        EXPECT_EQ(at(127 + 4 * r), Address(7, 0, r)) << "impact row " << r;
    }
    const int base[] = {28, 44, 60};
    for (int e = 0; e < 3; ++e) {
        for (int t = 0; t < 7; ++t) EXPECT_EQ(at(base[e] + t), Address(9, e, 2 * t + 2)) << "time " << e << " " << t;
        const int levels = e == 0 ? 6 : 7;
        for (int l = 0; l < levels; ++l) EXPECT_EQ(at(base[e] + 7 + l), Address(9, e, 2 * l + 1)) << "level " << e;
        EXPECT_EQ(at(base[e] + 14), Address(9, e, 0));
        EXPECT_EQ(at(base[e] + 15), Address(9, e, 0));
    }
    for (int n = 218; n <= 227; ++n) EXPECT_EQ(at(n), Address(10, 0, n - 203)) << n;
    for (int n = 210; n <= 217; ++n) EXPECT_EQ(at(n), Address(11, 0, n - 207)) << n;
    const int block[] = {164, 186, 230, 252};
    for (int k = 1; k <= 4; ++k) {
        const int b = block[k - 1];
        for (int j = 0; j <= 10; ++j) EXPECT_EQ(at(b + j), Address(11, k, j + 1)) << "block " << k << " " << j;
        EXPECT_FALSE(NRPN_Module::HasLayerAddress(b + 11));
        EXPECT_FALSE(NRPN_Module::HasLayerAddress(b + 12));
        EXPECT_EQ(at(b + 13), Address(11, k, 12));
        EXPECT_EQ(at(314 + 20 * k), Address(11, k, 0));
    }
}

TEST_F(NrpnLayerAddressesTest, EveryAddressIsOneParametersButTheStatedSharedOnes) {
    // 214 numbers are named; 133 and 134 (velocity tracking of the decay and release columns)
    // would only repeat the AMP envelope mode's address and are left without one.
    const std::vector<int> numbers = addressed();
    EXPECT_EQ(numbers.size(), 214u - 2u);
    EXPECT_FALSE(NRPN_Module::HasLayerAddress(133));
    EXPECT_FALSE(NRPN_Module::HasLayerAddress(134));

    std::map<Address, std::set<int>> byAddress;
    for (int n : numbers) {
        const auto [s, i, p] = at(n);
        EXPECT_GE(s, 1) << n;
        EXPECT_LE(s, 12) << n;
        byAddress[at(n)].insert(n);
    }
    const std::set<std::set<int>> shared = {{10, 11}, {77, 210}, {78, 211}, {42, 43}, {58, 59}, {74, 75}};
    std::set<std::set<int>> found;
    for (const auto& [address, ns] : byAddress) {
        if (ns.size() > 1) found.insert(ns);
    }
    EXPECT_EQ(found, shared);
}

TEST_F(NrpnLayerAddressesTest, FoldedAndUnlistedNumbersHaveNoAddress) {
    std::vector<int> none = {12, 13, 18, 21, 23, 24, 25, 26, 27, 85, 290, 291, 292, 293, 302, 133, 134, -1, 513};
    for (int n = 395; n <= 512; ++n) none.push_back(n);
    for (int n : none) EXPECT_FALSE(NRPN_Module::HasLayerAddress(n)) << n;
    EXPECT_EQ(at(12), Address(0, 0, 0));
}

TEST_F(NrpnLayerAddressesTest, FilledOnFirstUseOnly) {
    NRPN_Module::resetLayerAddresses();
    EXPECT_FALSE(NRPN_Module::LayerSetNRPN);
    EXPECT_EQ(NRPN_Module::NR_LAY_P[300], 0);
    EXPECT_TRUE(NRPN_Module::HasLayerAddress(300));
    EXPECT_TRUE(NRPN_Module::LayerSetNRPN);
    EXPECT_EQ(at(300), Address(10, 0, 26));
}

}  // namespace
