// The layer parameter address table: the regularities it is built from, the shared addresses, and
// the numbers without an address. Its entries against the layer block layout and the fold groups of
// the sender: params/consistency.

#include "midi/transfer/spool/layer_addresses.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>
#include "midi/transport.h"

namespace {

using Address = std::tuple<int, int, int>;

class NrpnLayerAddressesTest : public ::testing::Test {
protected:
    // at() reads the arrays directly and does not fill them, so the table has to be built before
    // each test.
    void SetUp() override { NRPN_Module::Set_Layer_NRPN(); }

    // Does no range check: n must be a valid index, and a number without an address is returned as
    // stored.
    static Address at(int n) {
        const auto i = static_cast<std::size_t>(n);
        return {transport().NR_LAY_S[i], transport().NR_LAY_I[i], transport().NR_LAY_P[i]};
    }
    static std::vector<int> addressed() {
        std::vector<int> out;
        // The last table number is included in the scan.
        for (int n = 0; n <= NRPN_Module::kLayerTableLast; ++n) {
            if (NRPN_Module::HasLayerAddress(n)) out.push_back(n);
        }
        return out;
    }
};

TEST_F(NrpnLayerAddressesTest, FormulaRowsFollowTheirRegularities) {
    for (int a = 0; a < 2; ++a) {
        // For example a = 1, k = 2 is number 93 with address (3, 1, 2).
        for (int k = 0; k < 5; ++k) EXPECT_EQ(at(86 + 5 * a + k), Address(3, a, k)) << "ASR " << a << " " << k;
    }
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(at(112 + f), Address(4, f, 1));
        EXPECT_EQ(at(116 + f), Address(4, f, 2));
        EXPECT_EQ(at(120 + f), Address(4, f, 0));
    }
    // Third parts do not follow number order here: l = 1, k = 3 is number 104 with third part 4,
    // not 3.
    const int lfoThird[] = {1, 2, 0, 4, 3};
    for (int l = 0; l < 2; ++l) {
        for (int k = 0; k < 5; ++k) EXPECT_EQ(at(96 + 5 * l + k), Address(5, l, lfoThird[k])) << "LFO " << l;
    }
    // Both rows advance by four numbers, but the first counts its third parts from 1 and the
    // second from 0.
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(at(124 + 4 * r), Address(6, 0, r + 1)) << "attack row " << r;
        EXPECT_EQ(at(127 + 4 * r), Address(7, 0, r)) << "impact row " << r;
    }
    // Times take the even third parts from 2 and levels the odd ones from 1, so number 46 (e = 1,
    // t = 2) is (9, 1, 6). The first block is checked for six levels only, which leaves number 41
    // out of this loop. Offsets 14 and 15 share third part 0.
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
    // The starts are not evenly spaced, hence the list. Offsets 11 and 12 have no address, offset
    // 13 continues with third part 12, and third part 0 lies far away at 334, 354, 374 and 394.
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

    // Inverts the table, so numbers with the same address land in one set.
    std::map<Address, std::set<int>> byAddress;
    for (int n : numbers) {
        const auto [s, i, p] = at(n);
        EXPECT_GE(s, 1) << n;
        EXPECT_LE(s, 12) << n;
        byAddress[at(n)].insert(n);
    }
    // The comparison is exact: a new collision fails, and so does a listed pair that stops
    // sharing. The last three pairs are offsets 14 and 15 of the blocks starting at 28, 44 and 60;
    // 210 and 211 are (11, 0, 3) and (11, 0, 4).
    const std::set<std::set<int>> shared = {{10, 11}, {77, 210}, {78, 211}, {42, 43}, {58, 59}, {74, 75}};
    std::set<std::set<int>> found;
    for (const auto& [address, ns] : byAddress) {
        if (ns.size() > 1) found.insert(ns);
    }
    EXPECT_EQ(found, shared);
}

TEST_F(NrpnLayerAddressesTest, FoldedAndUnlistedNumbersHaveNoAddress) {
    // The values -1 and 513 probe both sides of the numbers 0 to 512.
    std::vector<int> none = {12, 13, 18, 21, 23, 24, 25, 26, 27, 85, 290, 291, 292, 293, 302, 133, 134, -1, 513};
    for (int n = 395; n <= 512; ++n) none.push_back(n);
    for (int n : none) EXPECT_FALSE(NRPN_Module::HasLayerAddress(n)) << n;
    // All zeros cannot be mistaken for an address, since first parts start at 1.
    EXPECT_EQ(at(12), Address(0, 0, 0));
}

TEST_F(NrpnLayerAddressesTest, FilledOnFirstUseOnly) {
    // Undoes the fill from SetUp. The raw array must be read before HasLayerAddress, because that
    // call fills the table.
    resetTransport();
    EXPECT_FALSE(transport().LayerSetNRPN);
    EXPECT_EQ(transport().NR_LAY_P[300], 0);
    EXPECT_TRUE(NRPN_Module::HasLayerAddress(300));
    EXPECT_TRUE(transport().LayerSetNRPN);
    EXPECT_EQ(at(300), Address(10, 0, 26));
}

}  // namespace
