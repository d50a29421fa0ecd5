// Setting the grouped control up for a layer parameter: the order of its steps, the range it ends
// with, and the layer values it leaves for the group move, including after a reading that ended
// early or was refused.

#include "widgets/paramcontrols/grouped_mix_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/tables/descriptions/grouped_control_looks.h"
#include "params/tables/layer/grouped_mix_rules.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "widgets/paramcontrols/grouped_layer_values.h"
#include "support/write_seam.h"

namespace grouped_mix_setup_test {
namespace {

constexpr int kChannel = 4;

// The control's side of PrepareMix, recording each step.
class RecordingControl : public GroupedMixTarget {
public:
    int ParamType = 0;
    GroupedControlLooks::ControlLook look;
    GroupedMix::ValueRange value;
    GroupedLayerValues values;
    std::vector<std::string> steps;

    int paramType() const override { return ParamType; }
    void SetParLayControl() override {
        GroupedControlLooks::SetParLayControl(ParamType, look);
        steps.push_back("look");
    }
    void SetMinMax(std::int64_t min, std::int64_t max, bool redraw) override {
        value.min = min;
        value.max = max;
        steps.push_back("range " + std::to_string(min) + ".." + std::to_string(max) + (redraw ? " redraw" : ""));
    }
    void Init() override { steps.push_back("init"); }
    GroupedLayerValues& layerValues() override { return values; }

    GroupedLayerValues::Group move(std::int64_t v) const { return values.GroupChange(v, value.min, value.max); }
};

class GroupedMixSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        GEN_StrLayer_Module::LoadVLYRLabels();
    }
    static void set(int layer, int parameter, int value) {
        editState().ZR5EDIT[kChannel]->LAY_X[layer]->DAT_L.write(test_seam::key)[parameter] = value;
    }
};

TEST_F(GroupedMixSetupTest, BindsTheLookAndRangeBeforeTheLayoutThenTheLayersRange) {
    RecordingControl control;
    control.ParamType = 2;
    set(0, 7, 5);
    set(0, 2, 3);
    ASSERT_TRUE(PrepareMix(control, kChannel, 0).ok());
    EXPECT_EQ(control.steps, (std::vector<std::string>{"look", "range -128..127", "init", "range -133..122"}));
    EXPECT_EQ(control.look, (GroupedControlLooks::ControlLook{GroupedControlLooks::kDragField, true, 60}));
    EXPECT_EQ(control.values.lmValue(0), 3);
}

TEST_F(GroupedMixSetupTest, ValuesOfAnEarlierParameterAreNeverMovedIntoTheLayers) {
    RecordingControl control;
    for (int i = 0; i < 32; ++i) {
        set(i, 76, 40 + i);
        set(i, 278, 10);
    }
    control.ParamType = 76;
    ASSERT_TRUE(PrepareMix(control, kChannel, 31).ok());
    // Aux 1 Send is read from layer 0 only: layer 1 has no effects of its own and ends the reading.
    set(0, 280, 1);
    set(0, 290, 1);
    set(1, 280, 0);
    control.ParamType = 278;
    ASSERT_TRUE(PrepareMix(control, kChannel, 31).ok());
    EXPECT_EQ(control.values.lmValue(1), 41);  // the earlier parameter's value stays in the cell

    control.values.SetGroups(0);
    GroupedLayerValues::Group expected{};
    expected[0] = 15;
    EXPECT_EQ(control.move(5), expected);
    EXPECT_EQ(control.value.max, 100);
}

TEST_F(GroupedMixSetupTest, ARefusedSetUpChangesNothing) {
    RecordingControl control;
    control.values.setLmValue(3, 9);
    control.ParamType = 501;
    EXPECT_FALSE(PrepareMix(control, kChannel, 3).ok());
    control.ParamType = 76;
    EXPECT_FALSE(PrepareMix(control, 16, 3).ok());
    EXPECT_FALSE(PrepareMix(control, kChannel, 32).ok());
    EXPECT_TRUE(control.steps.empty());
    EXPECT_TRUE(control.values.isHeld(3));
    EXPECT_EQ(control.values.lmValue(3), 9);
}

}  // namespace
}  // namespace grouped_mix_setup_test
