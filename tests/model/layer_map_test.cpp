#include "model/layer_map.h"

#include <gtest/gtest.h>

using Program_Banks_Module::LMN;

TEST(LayerMap, HoldsTheListedOffsets) {
    Program_Banks_Module::reset_LayerMap();
    struct Case {
        int number;
        int byte;
    };
    const Case cases[] = {{0, 142}, {1, 138}, {218, 148}, {227, 157}, {210, 210}, {217, 217}, {10, 4},
                          {11, 4},  {8, 159}, {85, 8},    {299, 158}, {300, 160}, {301, 131}, {249, 251},
                          {77, 0},  {133, 0}, {134, 0},   {108, 0},   {327, 0},   {500, 0}};
    for (const Case& c : cases) EXPECT_EQ(LMN[static_cast<std::size_t>(c.number)], c.byte) << c.number;
    for (int n = 22; n <= 27; ++n) EXPECT_EQ(LMN[static_cast<std::size_t>(n)], 6);
}

TEST(LayerMap, SetLayerMapWritesItsEntriesAndLeavesOthers) {
    LMN.fill(0);
    LMN[500] = 77;
    LMN[0] = 1;
    Program_Banks_Module::SetLayerMap();
    EXPECT_EQ(LMN[0], 142);
    EXPECT_EQ(LMN[500], 77) << "an entry it does not name keeps its value";
    const auto once = LMN;
    Program_Banks_Module::SetLayerMap();
    EXPECT_EQ(LMN, once);
    Program_Banks_Module::reset_LayerMap();
    EXPECT_EQ(LMN[500], 0);
}
