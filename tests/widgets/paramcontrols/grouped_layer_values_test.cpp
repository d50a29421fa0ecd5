// The grouped control's group state: snapshot and baseline, the group move clamped at both ends,
// and the cells a move leaves alone.

#include "widgets/paramcontrols/grouped_layer_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace grouped_layer_values_test {
namespace {

using Group = GroupedLayerValues::Group;

// A group with every layer at `all`, except the given layers.
Group groupOf(std::int64_t all, const std::vector<std::pair<int, std::int64_t>>& except = {}) {
    Group g;
    g.fill(all);
    for (auto [layer, v] : except) g[layer] = v;
    return g;
}

TEST(GroupedLayerValuesTest, MovesEveryLayerByTheSameDistanceFromOneSnapshot) {
    GroupedLayerValues values;
    values.setLmValue(3, 20);
    values.SetGroups(0);
    struct Step {
        std::int64_t value;
        Group expected;
    };
    // Range -96..24. The moves do not add up: each is measured from the snapshot, and a clamped
    // layer returns to its own distance from the others when the value comes back.
    const Step steps[] = {
        {10, groupOf(10, {{3, 24}})},
        {2, groupOf(2, {{3, 22}})},
        {-110, groupOf(-96, {{3, -90}})},
        {-120, groupOf(-96)},
        {0, groupOf(0, {{3, 20}})},
    };
    for (const Step& s : steps) EXPECT_EQ(values.GroupChange(s.value, -96, 24), s.expected) << s.value;
}

TEST(GroupedLayerValuesTest, TheSnapshotAloneComesBackClampedAndTheBaselineCounts) {
    GroupedLayerValues values;
    values.setLmValue(0, 130);
    values.setLmValue(1, -5);
    values.setLmValue(2, 64);
    values.setLmValue(32, 99);  // never part of the snapshot
    values.SetGroups(40);
    EXPECT_EQ(values.HSMemX(), 40);
    EXPECT_EQ(values.GroupChange(40, 0, 127), groupOf(0, {{0, 127}, {2, 64}}));
    EXPECT_EQ(values.GroupChange(50, 0, 127), groupOf(10, {{0, 127}, {1, 5}, {2, 74}}));
}

TEST(GroupedLayerValuesTest, BeforeAnySnapshotEveryLayerTakesTheClampedValue) {
    const GroupedLayerValues values;
    EXPECT_EQ(values.GroupChange(5, 0, 3), groupOf(3));
    EXPECT_EQ(values.GroupChange(-2, 0, 3), groupOf(0));
    // An inverted range leaves every layer at its minimum.
    EXPECT_EQ(values.GroupChange(1, 10, 4), groupOf(10));
}

TEST(GroupedLayerValuesTest, ALayerLetGoIsNotMovedUntilItsCellIsWrittenAgain) {
    GroupedLayerValues values;
    for (int i = 0; i < GroupedLayerValues::kCells; ++i) values.setLmValue(i, 50);
    values.releaseAll();
    values.setLmValue(0, 7);
    values.SetGroups(0);
    Group expected{};
    expected[0] = 8;
    EXPECT_EQ(values.GroupChange(1, 0, 127), expected);
    EXPECT_EQ(values.lmValue(5), 50);  // the contents stay
    EXPECT_FALSE(values.isHeld(5));

    values.setLmValue(5, 9);
    values.SetGroups(0);
    expected[5] = 10;
    EXPECT_EQ(values.GroupChange(1, 0, 127), expected);
}

TEST(GroupedLayerValuesTest, LayersOutsideTheCellsAreIgnored) {
    GroupedLayerValues values;
    values.setLmValue(-1, 5);
    values.setLmValue(GroupedLayerValues::kCells, 5);
    EXPECT_EQ(values.lmValue(-1), 0);
    EXPECT_EQ(values.lmValue(GroupedLayerValues::kCells), 0);
    EXPECT_EQ(values.HSMem(GroupedLayerValues::kLayers), 0);
}

}  // namespace
}  // namespace grouped_layer_values_test
