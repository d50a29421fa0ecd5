// Reading a layer parameter of a channel's program in edit for the grouped control: the layers each
// rule reads, where the effect mode ends the reading, the ranges taken from other parameters of the
// layer, and the arguments that are refused.

#include "params/tables/layer/grouped_mix_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "support/write_seam.h"

namespace grouped_mix_rules_test {
namespace {

using namespace GroupedMix;

constexpr int kChannel = 2;
constexpr int kFxMode = 280;

class GroupedMixRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Banks_Module::MakeEditPrograms();
        GEN_StrLayer_Module::LoadVLYRLabels();
        // Every layer holds 100 + its index in every parameter, so a cell shows which layer it came from.
        for (int i = 0; i < ObjectKinds::kLayerSlots; ++i) editState().ZR5EDIT[kChannel]->LAY_X[i]->DAT_L.write(test_seam::key).fill(100 + i);
    }

    static void set(int layer, int parameter, int value) {
        editState().ZR5EDIT[kChannel]->LAY_X[layer]->DAT_L.write(test_seam::key)[parameter] = value;
    }

    // The layers whose cell the reading filled, each checked to hold that layer's value.
    static std::vector<int> filled(const MixPlan& plan) {
        std::vector<int> layers;
        for (int i = 0; i < ObjectKinds::kLayerSlots; ++i) {
            if (!plan.cells[i]) continue;
            layers.push_back(i);
            EXPECT_EQ(*plan.cells[i], 100 + i) << i;
        }
        return layers;
    }

    static std::vector<int> upTo(int last) {
        std::vector<int> layers;
        for (int i = 0; i <= last; ++i) layers.push_back(i);
        return layers;
    }
};

TEST_F(GroupedMixRulesTest, APlainParameterFillsTheLayersAskedWithTheCatalogueRange) {
    const MixReading all = ReadMix(kChannel, 31, 76);
    ASSERT_TRUE(all.outcome.ok());
    EXPECT_EQ(filled(all.plan), upTo(31));  // cell 32 is never read
    EXPECT_EQ(all.plan.catalogue, (ValueRange{GEN_StrLayer_Module::LR_Min(76), GEN_StrLayer_Module::LR_Max(76)}));
    EXPECT_FALSE(all.plan.layerRange);

    const MixReading none = ReadMix(kChannel, -1, 76);
    ASSERT_TRUE(none.outcome.ok());
    EXPECT_TRUE(filled(none.plan).empty());
    EXPECT_EQ(none.plan.catalogue, all.plan.catalogue);

    // A parameter without a rule reads nothing but still gets its range.
    for (int p : {91, 95, 101, 105, 150, 500}) {
        const MixReading nothing = ReadMix(kChannel, 31, p);
        ASSERT_TRUE(nothing.outcome.ok()) << p;
        EXPECT_TRUE(filled(nothing.plan).empty()) << p;
    }
}

// Both keep their sum with the shift inside the byte, the range the layer edit accepts.
TEST_F(GroupedMixRulesTest, XPoseAndPitchCoarseTakeTheirRangeFromTheLastLayersTimbreShift) {
    struct Case {
        int parameter;
        int timbreShift;
        ValueRange range;
    };
    const Case cases[] = {
        {2, 5, {-133, 122}}, {218, 5, {-133, 122}}, {2, 0, {-128, 127}}, {218, 0, {-128, 127}},
        {2, -12, {-116, 139}}, {218, 12, {-140, 115}},
    };
    for (const Case& c : cases) {
        set(0, 7, 40);
        set(1, 7, c.timbreShift);
        const MixReading r = ReadMix(kChannel, 1, c.parameter);
        ASSERT_TRUE(r.outcome.ok());
        EXPECT_EQ(filled(r.plan), upTo(1)) << c.parameter;
        EXPECT_EQ(r.plan.layerRange, c.range) << c.parameter << " " << c.timbreShift;
    }
}

TEST_F(GroupedMixRulesTest, TheEffectModeEndsTheReadingOfEffectParameters) {
    struct Case {
        int parameter;
        std::vector<int> modes;  // effect modes of layers 0, 1, ...; the others keep 100 + index
        std::vector<int> filled;
    };
    const Case cases[] = {
        {277, {0}, {0}},               // value first, then the end
        {275, {2}, {0}},
        {326, {1, 3, 2, 1}, {0, 1, 2}},
        {281, {2, 1}, {0, 1}},         // routed layers end on 0 or 1
        {281, {2, 0}, {0, 1}},
        {278, {2}, {}},                // aux sends end before the value unless the mode is 1
        {278, {1, 0}, {0}},
        {280, {0, 1, 2, 0}, upTo(3)},  // the mode itself is read in every layer
    };
    for (const Case& c : cases) {
        SetUp();
        for (int i = 0; i < static_cast<int>(c.modes.size()); ++i) set(i, kFxMode, c.modes[i]);
        const MixReading r = ReadMix(kChannel, 3, c.parameter);
        ASSERT_TRUE(r.outcome.ok());
        if (c.parameter == kFxMode) {
            for (int i = 0; i <= 3; ++i) EXPECT_TRUE(r.plan.cells[i].has_value()) << i;
            continue;
        }
        EXPECT_EQ(filled(r.plan), c.filled) << c.parameter << " modes " << ::testing::PrintToString(c.modes);
    }
}

TEST_F(GroupedMixRulesTest, AuxSendsTakeTheRangeOfTheLastLayerWhoseAuxTypeIsKnown) {
    struct Case {
        int parameter;
        int typeParameter;
        std::vector<int> types;  // aux types of layers 0..3, every layer in effect mode 1
        std::optional<ValueRange> range;
    };
    const Case cases[] = {
        {278, 290, {0, 0, 0, 1}, ValueRange{0, 100}},
        {279, 291, {1, 1, 0, 2}, ValueRange{0, 120}},
        {279, 291, {2, 2, 2, 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        for (int i = 0; i <= 3; ++i) {
            set(i, kFxMode, 1);
            set(i, c.typeParameter, c.types[i]);
        }
        const MixReading r = ReadMix(kChannel, 3, c.parameter);
        ASSERT_TRUE(r.outcome.ok());
        EXPECT_EQ(filled(r.plan), upTo(3)) << c.parameter;
        EXPECT_EQ(r.plan.layerRange, c.range) << c.parameter;
    }
}

TEST_F(GroupedMixRulesTest, ArgumentsOutsideTheLimitsAreRefusedAndNothingIsRead) {
    editState().ZR5EDIT[5].reset();
    struct Case {
        int channel;
        int last;
        int parameter;
    };
    const Case cases[] = {
        {-1, 3, 76}, {16, 3, 76}, {5, 3, 76}, {kChannel, 32, 76}, {kChannel, 3, -1}, {kChannel, 3, 501},
    };
    for (const Case& c : cases) {
        const MixReading r = ReadMix(c.channel, c.last, c.parameter);
        EXPECT_FALSE(r.outcome.ok()) << c.channel << " " << c.last << " " << c.parameter;
        EXPECT_FALSE(r.outcome.text().empty());
        EXPECT_TRUE(filled(r.plan).empty());
    }
}

}  // namespace
}  // namespace grouped_mix_rules_test
