// The grouped control's look by layer parameter: the table's looks and how many numbers each has,
// the numbers in no row, and the binding that keeps the look for those and never leaves a slider.

#include "params/tables/descriptions/grouped_control_looks.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace grouped_control_looks_test {
namespace {

using namespace GroupedControlLooks;

using LookKey = std::tuple<int, bool, int>;

LookKey keyOf(const ControlLook& look) { return {look.CntType, look.HasBevel, look.ValueLabWidth}; }

// Numbers the table leaves out: they keep whatever look the control had.
bool inNoRow(int n) {
    return n < 0 || n == 77 || n == 78 || n == 81 || n == 82 || (n >= 108 && n <= 111) ||
           (n >= 145 && n <= 209) || (n >= 229 && n <= 276) || (n >= 284 && n <= 289) ||
           (n >= 294 && n <= 299) || (n >= 302 && n <= 319) || n == 321 || n == 322 || n == 324 ||
           n >= 327;
}

TEST(GroupedControlLooksTest, EveryLookHoldsTheNumbersOfItsRow) {
    // (type, bevel, width) -> how many parameter numbers the row names.
    const std::map<LookKey, int> expected{
        {{kValueField, false, 60}, 3},  {{kValueField, false, 70}, 1},
        {{kValueField, false, 80}, 3},  {{kValueField, false, 100}, 11},
        {{kValueField, false, 120}, 17}, {{kValueField, false, 130}, 8},
        {{kValueField, false, 150}, 2}, {{kValueField, false, 170}, 2},
        {{kValueField, true, 40}, 4},   {{kValueField, true, 50}, 3},
        {{kValueField, true, 60}, 3},   {{kValueField, true, 65}, 4},
        {{kValueField, true, 72}, 2},   {{kValueField, true, 110}, 2},
        {{kValueField, true, 130}, 2},  {{kLedSwitch, false, 120}, 8},
        {{kKnob, true, 35}, 2},         {{kKnob, true, 40}, 6},
        {{kKnob, true, 50}, 3},         {{kKnob, true, 55}, 47},
        {{kKnob, true, 60}, 6},         {{kKnob, true, 80}, 16},
        {{kDragField, true, 50}, 8},    {{kDragField, true, 55}, 4},
        {{kDragField, true, 60}, 2},    {{kDragField, true, 70}, 1},
        {{kDragField, true, 80}, 1},    {{kDragField, true, 90}, 2},
    };
    std::map<LookKey, int> found;
    for (int n = -3; n <= 520; ++n) {
        const auto look = LookOf(n);
        EXPECT_EQ(look.has_value(), !inNoRow(n)) << n;
        if (look) ++found[keyOf(*look)];
    }
    EXPECT_EQ(found, expected);
}

TEST(GroupedControlLooksTest, BindingTakesTheRowOrKeepsTheLookButNeverASlider) {
    struct Case {
        int parameter;
        ControlLook before;
        ControlLook after;
    };
    const Case cases[] = {
        {76, {}, {kKnob, true, 50}},
        {0, {kKnob, true, 35}, {kValueField, false, 170}},
        {6, {}, {kLedSwitch, false, 120}},
        {15, {}, {kKnob, true, 60}},
        {2, {}, {kDragField, true, 60}},
        {150, {kVerticalSlider, true, 33}, {kKnob, true, 33}},
        {150, {kHorizontalSlider, false, 20}, {kKnob, false, 20}},
        {150, {kDragField, false, 21}, {kDragField, false, 21}},
        {-1, {kLedSwitch, true, 9}, {kLedSwitch, true, 9}},
    };
    for (const Case& c : cases) {
        ControlLook look = c.before;
        SetParLayControl(c.parameter, look);
        EXPECT_EQ(look, c.after) << c.parameter;
    }
}

}  // namespace
}  // namespace grouped_control_looks_test
