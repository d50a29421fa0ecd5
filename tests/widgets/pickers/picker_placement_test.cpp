#include <gtest/gtest.h>

#include "params/control/parameter_control.h"
#include "widgets/pickers/picker_placement.h"

namespace {

using C = StSVirPRGCont;

void expectPlacement(const std::optional<PickerPlacement>& got, std::optional<PickerPlacement> want, int line) {
    ASSERT_EQ(got.has_value(), want.has_value()) << "line " << line;
    if (!want) return;
    EXPECT_EQ(got->left, want->left) << "line " << line;
    EXPECT_EQ(got->top, want->top) << "line " << line;
    EXPECT_EQ(got->width, want->width) << "line " << line;
}

// The window opens where the arithmetic puts it, also across a screen edge: a host on a screen left
// of or above the main one has negative coordinates, and nothing moves the window back.
TEST(PickerPlacement, OverALayerControl) {
    struct Case {
        int cntType, valueLabWidth, hostLeft, hostTop, controlLeft, controlTop;
        std::optional<PickerPlacement> want;
        int line;
    };
    const Case cases[] = {
        {C::kKnob, 40, 300, 200, 20, 50, PickerPlacement{360, 250, 80}, __LINE__},
        {C::kValueBox, 60, 0, 0, 0, 0, PickerPlacement{40, 0, 100}, __LINE__},
        {C::kSliderV, 30, -1280, -40, 10, 5, PickerPlacement{-1230, -35, 70}, __LINE__},
        {C::kDragField, 50, 1900, 1060, 15, 12, PickerPlacement{1955, 1072, 90}, __LINE__},
        {C::kPictureButton, 30, 100, 100, 10, 10, PickerPlacement{80, 110, 0}, __LINE__},
        {C::kLed, 40, 300, 200, 20, 50, std::nullopt, __LINE__},
    };
    for (const Case& c : cases) {
        expectPlacement(PickerPlacements::layerControl(c.cntType, c.valueLabWidth, c.hostLeft, c.hostTop, c.controlLeft,
                                                       c.controlTop),
                        c.want, c.line);
    }
}

}  // namespace
