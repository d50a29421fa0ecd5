// Every control of the effect function and LFO/ASR panels through the tables that describe it: the
// panel rows (index, range, the byte or layer parameter in `Param`), the base-block application that
// fills the panel values, and the layer block rows whose texts and ranges the controls borrow.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/objects/edit_state.h"
#include "model/parameters/layer_block_map.h"
#include "params/effects/effect_base_application.h"
#include "params/effects/effect_model_tables.h"
#include "params/parameter_state.h"
#include "support/write_seam.h"

namespace {

using namespace New_FXModule;

class EffectPanelConsistency : public ::testing::Test {
protected:
    EffectPanelConsistency() { buildFunctionLfoAsrControls(); }

    static bool hosted(const StSVirPRGCont* c) {
        return c != nullptr && (c->Group == kFunctionGroup || c->Group == kLfoAsrGroup);
    }
};

// A base block whose every byte holds its own position fills each panel value from the byte the
// control's edits go to: a function control names that byte in `Param`, an LFO/ASR control is
// indexed by it. No byte is taken into a cell that no control hosts.
TEST_F(EffectPanelConsistency, ControlsReadTheBytesTheirEditsGoTo) {
    platform::ByteBuffer block(kBaseBlockMinimum);
    for (std::size_t i = 0; i < block.size(); ++i) block.setU8(i, static_cast<std::uint8_t>(i));
    ASSERT_TRUE(APL_FXFUN(test_seam::key, block));
    ASSERT_TRUE(APL_FXLFO(test_seam::key, block));
    int controls = 0;
    for (int index = 0; index < kPanelCells; ++index) {
        SCOPED_TRACE(index);
        const StSVirPRGCont* c = panelControl(index);
        const int value = parameterState().STS_FXF[static_cast<std::size_t>(index)];
        if (!hosted(c)) {
            EXPECT_EQ(value, 0) << "a base byte taken into a cell no control hosts";
            continue;
        }
        ++controls;
        EXPECT_EQ(c->xIndex, index);
        EXPECT_EQ(value, c->Group == kFunctionGroup ? c->Param : index);
    }
    EXPECT_EQ(controls, 32);
}

// Each control has the range of the layer parameter that gives its texts (a function control's
// own index, an LFO/ASR control's `Param`) but starts at 0, the base block holding unsigned bytes
// (so the LFO minimum rates leave out the layer's -4 to -1); the function operations take one more,
// 70, which the operation menu offers beyond the catalogue's 69.
TEST_F(EffectPanelConsistency, ControlsHaveTheRangesOfTheLayerParametersOfTheirTexts) {
    for (int index = 0; index < kPanelCells; ++index) {
        const StSVirPRGCont* c = panelControl(index);
        if (!hosted(c)) continue;
        SCOPED_TRACE(index);
        const bool function = c->Group == kFunctionGroup;
        const layer_block_map::LayerBlockRow* row = layer_block_map::RowOf(function ? index : c->Param);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->hasRange());
        const bool operation = function && row->max == 69;
        EXPECT_EQ(c->Min, 0);
        EXPECT_LE(row->min, 0);
        EXPECT_EQ(c->Max, operation ? 70 : row->max);
    }
}

}  // namespace
