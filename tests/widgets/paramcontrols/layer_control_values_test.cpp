// Storing and stepping the value of a layer parameter control: what confirms, what reports, the
// control-source runs that a step jumps over, and the wheel and Increase walks over values with a
// text, which end after one lap when no value has one.

#include <gtest/gtest.h>

#include <string>

#include "model/objects/edit_state.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "widgets/paramcontrols/layer_control_fixture.h"

namespace layer_control_values_test {
namespace {

using layer_control_fixture::Events;
using layer_control_fixture::RecordingControl;
using ParamControls::LayerControlModel;

constexpr int kAltControl = 9;  // a control-source parameter, values 0..998
constexpr int kAltMethod = 5;   // a switch, values 0..1

RecordingControl ranged(int min, int max, int value) {
    RecordingControl c;
    c.SetMinMax(min, max);
    c.mValue = value;
    return c;
}

TEST(LayerControlValues, SetValueConfirmsInRangeValuesAndPutValueReportsThem) {
    RecordingControl c = ranged(0, 10, 3);
    c.SetValue(5);
    EXPECT_EQ(c.nValue, 5);
    EXPECT_EQ(c.redraws, 1);
    c.SetValue(5);  // the same value again: stored, not confirmed again
    EXPECT_EQ(c.redraws, 1);
    c.SetValue(-1);  // below Min: stored, neither confirmed nor repainted
    EXPECT_EQ(c.mValue, -1);
    EXPECT_EQ(c.nValue, 5);
    EXPECT_EQ(c.redraws, 1);
    EXPECT_TRUE(c.events.empty());

    c.PutValue(11);
    c.PutValue(-1);
    EXPECT_TRUE(c.events.empty());
    EXPECT_EQ(c.mValue, -1);
    c.PutValue(10);
    EXPECT_EQ(c.mValue, 10);
    EXPECT_EQ(c.events, (Events{"changed 10"}));
}

TEST(LayerControlValues, ValueIsSilentAndValueQAlwaysReports) {
    RecordingControl c = ranged(0, 10, 0);
    c.setValue(4);
    EXPECT_EQ(c.Value(), 4);
    EXPECT_EQ(c.nValue, 4);
    EXPECT_TRUE(c.events.empty());
    c.setValueQ(4);
    EXPECT_EQ(c.ValueQ(), 4);
    EXPECT_EQ(c.events, (Events{"changed 4"}));
    c.setValue(200);  // above Max is still confirmed: only the host's own writes get there
    EXPECT_EQ(c.nValue, 200);
}

// ValueQ reports every write, also of the value the control has, but never a value outside the range:
// the host applies what it carries to the layers and sends it on.
TEST(LayerControlValues, ValueQReportsEveryWriteLimitedToTheRange) {
    RecordingControl c = ranged(-10, 20, 0);
    struct Write {
        int written;
        int redraws;
        int reported;
    };
    const Write writes[] = {{7, 1, 7}, {7, 0, 7}, {30, 1, 20}, {-11, 1, -10}, {-10, 0, -10}};
    for (const Write& w : writes) {
        c.forget();
        c.setValueQ(w.written);
        EXPECT_EQ(c.redraws, w.redraws) << w.written;
        EXPECT_EQ(c.events, (Events{"changed " + std::to_string(w.reported)})) << w.written;
        EXPECT_EQ(c.mValue, w.reported) << w.written;
    }
}

TEST(LayerControlValues, IncrementStaysInRangeAndParameter300IsSilent) {
    RecordingControl c = ranged(0, 10, 10);
    c.Increment(1);
    c.Increment(0);
    EXPECT_EQ(c.mValue, 10);
    EXPECT_TRUE(c.events.empty());
    c.Increment(-3);
    EXPECT_EQ(c.events, (Events{"changed 7"}));

    c.forget();
    c.ParamType = LayerControlModel::kSilentParamType;
    c.Increment(1);
    EXPECT_EQ(c.mValue, 8);
    EXPECT_TRUE(c.events.empty());
    c.Domain = 7;  // plain numbers: every step reports
    c.Increment(1);
    EXPECT_EQ(c.events, (Events{"changed 9"}));
}

// A step onto a source number that names nothing goes on to the first named number in the step's
// direction (up from the last one, round to the first), and never leaves Min..Max.
TEST(LayerControlValues, ControlSourceStepsJumpUnnamedRunsInTheirDirection) {
    struct Case {
        int min, max, from, step, to;
    };
    const Case cases[] = {
        {0, 998, 37, 1, 43},    {0, 998, 127, 1, 129},  {0, 998, 132, 1, 252},
        {0, 998, 43, -1, 37},   {0, 998, 129, -1, 127}, {0, 998, 252, -1, 132},
        {0, 998, 300, -1, 255}, {0, 998, 255, 1, 0},  // nothing is named above 255: up wraps to 0
        {40, 998, 43, -1, 43},  // the jump would fall below Min
        {0, 998, 36, 1, 37},    // a named number: no jump
    };
    for (const Case& k : cases) {
        RecordingControl c = ranged(k.min, k.max, k.from);
        c.ParamType = kAltControl;
        c.Increment(k.step);
        EXPECT_EQ(c.mValue, k.to) << k.from << " by " << k.step;
        const Events expected = k.to == k.from ? Events{} : Events{"changed " + std::to_string(k.to)};
        EXPECT_EQ(c.events, expected) << k.from << " by " << k.step;
    }
}

TEST(LayerControlValues, OnlyLayerValuesOfControlSourcesJump) {
    RecordingControl c = ranged(0, 998, 37);
    c.ParamType = kAltControl;
    c.Domain = 7;
    c.Increment(1);
    EXPECT_EQ(c.mValue, 38);
}

TEST(LayerControlValues, IncreaseStepsOneUnitByTheWheelDirection) {
    RecordingControl c = ranged(0, 100, 50);
    c.Domain = 7;
    c.Increase(5);
    EXPECT_EQ(c.mValue, 51);
    editState().Pref_Control[0] = -1;
    c.Increase(5);
    EXPECT_EQ(c.mValue, 50);
    c.Increase(0);
    c.ParamType = -1;
    c.Increase(1);
    EXPECT_EQ(c.mValue, 50);
}

class LayerControlWalks : public ::testing::Test {
protected:
    void SetUp() override { GEN_StrLayer_Module::LoadVLYRLabels(); }

    static int lastNamedParameter() {
        int last = 0;
        for (int n = 0; n < GEN_StrLayer_Module::kCatalogueNumbers; ++n) {
            if (!GEN_StrLayer_Module::LR_Label(n).empty()) last = n;
        }
        return last;
    }
};

TEST_F(LayerControlWalks, ParameterNumbersSkipUnnamedOnesAndWrapUpToTwo) {
    RecordingControl c = ranged(0, 500, lastNamedParameter());
    c.Domain = LayerControlModel::kDomainParameterNumbers;
    EXPECT_FALSE(c.MouseWheel(1));
    EXPECT_EQ(c.events, (Events{"changed 2"}));

    c.forget();
    c.mValue = 0;
    c.Increase(-1);  // below 0: nothing
    EXPECT_TRUE(c.events.empty());
    c.Increase(1);
    EXPECT_EQ(c.events, (Events{"changed 1"}));
}

TEST_F(LayerControlWalks, LayerValuesSkipValuesWithoutTextAndWrapUpToMin) {
    RecordingControl c = ranged(0, 998, 132);
    c.ParamType = kAltControl;
    c.MouseWheel(1);
    EXPECT_EQ(c.mValue, 252);
    c.mValue = 997;  // nothing named from 998 on: the walk goes round to Min
    c.MouseWheel(1);
    EXPECT_EQ(c.mValue, 0);
    c.MouseWheel(-1);  // below Min: nothing
    EXPECT_EQ(c.mValue, 0);
    EXPECT_EQ(c.events, (Events{"changed 252", "changed 0"}));
}

TEST_F(LayerControlWalks, AHorizontalScrollAnnouncesTheValueAgain) {
    RecordingControl c = ranged(0, 1, 1);
    c.ParamType = kAltMethod;
    c.MouseWheel(0);
    EXPECT_EQ(c.events, (Events{"changed 1"}));
}

// Without a single value that has a text (catalogue not loaded, or a parameter without texts) the
// walks end after one lap and do nothing.
TEST(LayerControlWalksWithoutTexts, EndAfterOneLapAndDoNothing) {
    RecordingControl numbers = ranged(0, 500, 100);
    numbers.Domain = LayerControlModel::kDomainParameterNumbers;
    numbers.MouseWheel(1);
    numbers.Increase(1);
    EXPECT_EQ(numbers.mValue, 100);
    EXPECT_TRUE(numbers.events.empty());

    RecordingControl values = ranged(-1000, 1000, 0);
    values.ParamType = 499;  // no parameter: no value has a text
    values.MouseWheel(1);
    values.MouseWheel(-1);
    EXPECT_EQ(values.mValue, 0);
    EXPECT_TRUE(values.events.empty());
}

}  // namespace
}  // namespace layer_control_values_test
