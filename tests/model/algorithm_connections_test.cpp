// The source numbering tables of layer algorithms, row by row and through the layer object.

#include "model/algorithm/algorithm_connections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "model/objects/programs_in_edit/layer_object.h"
#include "support/write_seam.h"

namespace ac = algorithm_connections;

namespace {

ac::Flags flagsOf(const ac::ConnectionRow& row) {
    return {row.combination & 1, (row.combination >> 1) & 1, (row.combination >> 2) & 1, 0};
}

// The sequential <-> slot pairs that the visible outputs of a type and its flags give: for each
// block that ends a stage, output A, then output B when the block has two outputs (always for
// block 3), numbered from 2 in that order.
std::vector<ac::SourcePair> visibleOutputs(int type, const ac::Flags& flags) {
    std::vector<ac::SourcePair> pairs;
    int sequential = 2;
    for (int block = 0; block < 4; ++block) {
        if ((ac::StageEnds(type) & (1 << block)) == 0) continue;
        pairs.emplace_back(sequential++, 2 * block + 2);
        if (block == 3 || flags[static_cast<std::size_t>(block)] == 1) pairs.emplace_back(sequential++, 2 * block + 3);
    }
    return pairs;
}

}  // namespace

TEST(AlgorithmConnections, EachTypeAndFlagCombinationHasOneRow) {
    std::set<std::pair<int, int>> seen;
    for (const ac::ConnectionRow& row : ac::Rows()) {
        EXPECT_EQ(row.combination & ~ac::FlagsRead(row.type), 0) << "a row reads only its type's flags";
        EXPECT_TRUE(seen.insert({row.type, row.combination}).second);
    }
    for (int type = 0; type <= 7; ++type) {
        for (int combination = 0; combination < 8; ++combination) {
            if ((combination & ~ac::FlagsRead(type)) != 0) continue;
            EXPECT_TRUE(seen.count({type, combination})) << type << "/" << combination;
        }
    }
}

// Every row numbers the outputs that leave a stage, in block order, A before B, but one: the 2+2
// grouping with two outputs at block 1 numbers them from 3, and 2 passes unchanged. The count of
// the visible outputs itself (what stored algorithm records are read into) has no exception.
TEST(AlgorithmConnections, RowsFollowTheVisibleOutputsButTheSecondRowOfType5) {
    for (const ac::ConnectionRow& row : ac::Rows()) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " flags " << row.combination);
        const std::vector<ac::SourcePair> tabled(row.pairs.begin(), row.pairs.end());
        const std::vector<ac::SourcePair> visible = visibleOutputs(row.type, flagsOf(row));
        if (row.type == 5 && row.combination == 2) {
            EXPECT_EQ(tabled, (std::vector<ac::SourcePair>{{3, 4}, {4, 5}, {5, 8}, {6, 9}}));
        } else {
            EXPECT_EQ(tabled, visible);
        }
        for (const ac::SourcePair& pair : visible) {
            EXPECT_EQ(ac::SlotToVisibleOutput(row.type, flagsOf(row), pair.second), pair.first) << pair.second;
        }
        for (int n : {0, 1, 10, 11}) EXPECT_EQ(ac::SlotToVisibleOutput(row.type, flagsOf(row), n), n);
    }
    EXPECT_EQ(ac::SlotToVisibleOutput(8, {0, 0, 0, 0}, 8), 8);
    EXPECT_EQ(ac::SlotToVisibleOutput(0, {2, 0, 0, 0}, 4), 4);
}

TEST(AlgorithmConnections, EveryRowMapsBothWaysAndPassesOtherNumbers) {
    for (const ac::ConnectionRow& row : ac::Rows()) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " flags " << row.combination);
        const ac::Flags flags = flagsOf(row);
        std::set<int> sequentialSide;
        std::set<int> slotSide;
        for (const ac::SourcePair& pair : row.pairs) {
            EXPECT_EQ(ac::SequentialToSlot(row.type, flags, pair.first), pair.second);
            EXPECT_EQ(ac::SlotToSequential(row.type, flags, pair.second), pair.first);
            sequentialSide.insert(pair.first);
            slotSide.insert(pair.second);
        }
        for (int n = -1; n <= 12; ++n) {
            if (!sequentialSide.count(n)) {
                EXPECT_EQ(ac::SequentialToSlot(row.type, flags, n), n) << n;
            }
            if (!slotSide.count(n)) {
                EXPECT_EQ(ac::SlotToSequential(row.type, flags, n), n) << n;
            }
        }
    }
}

TEST(AlgorithmConnections, LayerMappingOperationsUseTheLayersFlags) {
    LayerIntClass layer;
    layer.NoOuts.write(test_seam::key) = {0, 0, 0, 0};
    EXPECT_EQ((std::vector<int>{layer.AO00(2), layer.AO00(3), layer.AO00(4), layer.AO00(5), layer.AO00(6)}),
              (std::vector<int>{2, 4, 6, 8, 9}));
    EXPECT_EQ((std::vector<int>{layer.AI00(4), layer.AI00(6), layer.AI00(8), layer.AI00(9)}),
              (std::vector<int>{3, 4, 5, 6}));
    layer.NoOuts.write(test_seam::key) = {1, 1, 1, 0};
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(layer.AO00(n), n);
        EXPECT_EQ(layer.AI00(n), n);
    }
    EXPECT_EQ(layer.Ao07(2), 8);
    EXPECT_EQ(layer.Ao07(3), 9);
    EXPECT_EQ(layer.Ao07(8), 8);
    EXPECT_EQ(layer.Ao07(9), 9);
    EXPECT_EQ(layer.AI07(8), 2);
    EXPECT_EQ(layer.AI07(9), 3);

    // Type 5 with two outputs at block 1: from 3, and 2 passes both ways.
    layer.NoOuts.write(test_seam::key) = {0, 1, 0, 0};
    EXPECT_EQ((std::vector<int>{layer.AI05(4), layer.AI05(5), layer.AI05(8), layer.AI05(9), layer.AI05(2)}),
              (std::vector<int>{3, 4, 5, 6, 2}));
    EXPECT_EQ((std::vector<int>{layer.AO05(3), layer.AO05(4), layer.AO05(5), layer.AO05(6), layer.AO05(2)}),
              (std::vector<int>{4, 5, 8, 9, 2}));
    layer.NoOuts.write(test_seam::key) = {0, 0, 0, 0};
    EXPECT_EQ((std::vector<int>{layer.AI05(4), layer.AI05(8), layer.AI05(9)}), (std::vector<int>{2, 3, 4}));

    // Type 3 reads block 2's flag only.
    for (const ac::Flags& flags : {ac::Flags{0, 0, 1, 0}, ac::Flags{1, 1, 1, 0}}) {
        layer.NoOuts.write(test_seam::key) = flags;
        EXPECT_EQ(layer.AO03(3), 7);
    }
    for (int n : {0, 1, 10}) {
        EXPECT_EQ(layer.AO01(n), n);
        EXPECT_EQ(layer.AI02(n), n);
        EXPECT_EQ(layer.AO04(n), n);
        EXPECT_EQ(layer.AI06(n), n);
    }
}

TEST(AlgorithmConnections, FlagsOtherThan0And1SelectNoRow) {
    EXPECT_EQ(ac::RowFor(0, {2, 0, 0, 0}), nullptr);
    EXPECT_EQ(ac::SequentialToSlot(0, {2, 0, 0, 0}, 3), 3);
    EXPECT_NE(ac::RowFor(6, {0, 2, 2, 2}), nullptr) << "flags a type does not read do not matter";
    EXPECT_EQ(ac::RowFor(8, {0, 0, 0, 0}), nullptr);
    EXPECT_EQ(ac::RowFor(-1, {0, 0, 0, 0}), nullptr);
}

TEST(AlgorithmConnections, RenumberingTouchesOnlyTheRowsOfTheType) {
    // Every row holds sequential sources 2 and 3; all flags 0.
    struct Case {
        int type;
        std::vector<int> rows;
        std::array<int, 2> slots;
    };
    const Case cases[] = {{0, {2, 3, 4}, {2, 4}}, {1, {2, 3, 4}, {4, 6}}, {2, {3, 4}, {2, 6}}, {3, {3, 4}, {6, 8}},
                          {4, {2, 4}, {2, 4}},    {5, {2, 4}, {4, 8}},    {6, {4}, {2, 8}},    {7, {4}, {8, 9}},
                          {8, {}, {0, 0}}};
    for (const Case& c : cases) {
        LayerIntClass layer;
        layer.AlgType.write(test_seam::key) = c.type;
        for (auto& row : layer.ConnectIN.write(test_seam::key)) row = {2, 3};
        layer.AdjConPk(test_seam::key);
        for (std::size_t r = 0; r < 5; ++r) {
            const bool listed = std::find(c.rows.begin(), c.rows.end(), static_cast<int>(r)) != c.rows.end();
            EXPECT_EQ(layer.ConnectIN[r], listed ? c.slots : (std::array<int, 2>{2, 3}))
                << "type " << c.type << " row " << r;
        }
        layer.AdjConUnpk(test_seam::key);
        for (std::size_t r = 0; r < 5; ++r) EXPECT_EQ(layer.ConnectIN[r], (std::array<int, 2>{2, 3})) << r;
    }
}
