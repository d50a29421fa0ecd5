// Filling the layer map: the entries it writes and those it leaves. The entries themselves are
// checked against the layer block layout in params/consistency.

#include "model/layer_map.h"

#include <gtest/gtest.h>

using Program_Banks_Module::LMN;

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
