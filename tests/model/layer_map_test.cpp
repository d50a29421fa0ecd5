// Filling the layer map: the entries it writes and those it leaves. The entries themselves are
// checked against the layer block layout in params/consistency.

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_map.h"

#include <gtest/gtest.h>

TEST(LayerMap, SetLayerMapWritesItsEntriesAndLeavesOthers) {
    editState().LMN.fill(0);
    editState().LMN[500] = 77;
    editState().LMN[0] = 1;
    Program_Banks_Module::SetLayerMap();
    EXPECT_EQ(editState().LMN[0], 142);
    EXPECT_EQ(editState().LMN[500], 77) << "an entry it does not name keeps its value";
    const auto once = editState().LMN;
    Program_Banks_Module::SetLayerMap();
    EXPECT_EQ(editState().LMN, once);
    resetEditState();
    EXPECT_EQ(editState().LMN[500], 0);
}
