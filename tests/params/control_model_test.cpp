// The range arithmetic the value controls share: the bounds and scale a control holds after
// SetMinMax, steps that stay within the bounds, and the values a control accepts or holds.

#include "params/control/control_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

using namespace ControlModel;

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

TEST(ControlModelTest, StepsStayWithinTheBounds) {
    struct Case {
        std::int64_t value, step, min, max;
        std::optional<std::int64_t> result;
    };
    const Case cases[] = {
        {5, 1, 0, 127, 6},           {5, -1, 0, 127, 4},           {5, 0, 0, 127, std::nullopt},
        {0, 1, 0, 127, 1},           {0, -1, 0, 127, std::nullopt}, {127, 1, 0, 127, std::nullopt},
        {127, -1, 0, 127, 126},      {120, 10, 0, 127, std::nullopt}, {3, -10, 0, 127, std::nullopt},
        {-64, -1, -64, 63, std::nullopt}, {-64, 1, -64, 63, -63}, {-10, 5, -20, -5, -5},
        {-5, 1, -20, -5, std::nullopt},  {7, 1, 7, 7, std::nullopt}, {7, -1, 7, 7, std::nullopt},
        // a value held outside its range steps only into it
        {200, -1, 0, 127, std::nullopt}, {128, -1, 0, 127, 127},  {-3, 3, 0, 127, 0},
        // crossed bounds take no step
        {5, 1, 10, 0, std::nullopt},
        // sums past the integer range lie past either end of every range
        {kHighest, 1, kLowest, kHighest, std::nullopt}, {kLowest, -1, kLowest, kHighest, std::nullopt},
        {kHighest - 1, 1, kLowest, kHighest, kHighest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " + " << c.step << " in " << c.min << ".." << c.max);
        EXPECT_EQ(stepped(c.value, c.step, c.min, c.max), c.result);
    }
}

TEST(ControlModelTest, AcceptsAndHoldsToTheBounds) {
    struct Case {
        std::int64_t v, min, max;
        bool accepted;
        std::int64_t held;
    };
    const Case cases[] = {
        {0, 0, 127, true, 0},      {127, 0, 127, true, 127}, {128, 0, 127, false, 127}, {-1, 0, 127, false, 0},
        {-64, -64, 63, true, -64}, {-65, -64, 63, false, -64}, {-7, -10, -5, true, -7}, {7, 7, 7, true, 7},
        {8, 7, 7, false, 7},       {6, 7, 7, false, 7},
        {5, 10, 0, false, 10},  // crossed bounds accept nothing, and the lower bound wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " in " << c.min << ".." << c.max);
        EXPECT_EQ(accepts(c.v, c.min, c.max), c.accepted);
        EXPECT_EQ(heldTo(c.v, c.min, c.max), c.held);
    }
}

TEST(ControlModelTest, ScaleByShape) {
    // A control 100 wide with a 40-pixel value box, 150 high, strip top 14, horizontal strip 143.
    const Geometry g{100, 150, 14, 143, 40};
    struct Case {
        Shape shape;
        std::int64_t min, max;
        std::int64_t heldMin, heldMax;
        std::optional<float> range;
        std::optional<int> zone;
    };
    const Case cases[] = {
        {Shape::Led, -5, 9, 0, 1, std::nullopt, std::nullopt},
        {Shape::Knob, 0, 127, 0, 127, 127.0F, std::nullopt},
        {Shape::Knob, -64, 63, -64, 63, 127.0F, std::nullopt},
        {Shape::Knob, 5, 5, 5, 5, 0.0F, std::nullopt},
        {Shape::SliderV, 0, 77, 0, 77, 1.0F, 120},        // 150 - 14 - 16 = 120, 77 of travel
        {Shape::SliderV, -77, 0, -77, 0, 1.0F, 120},
        {Shape::SliderH, 0, 200, 0, 200, 2.0F, 143},      // 143 - 43 = 100 of travel
        {Shape::SliderH, 3, 3, 3, 3, 0.0F, 143},
        {Shape::Other, -20, 20, -20, 20, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.shape) << " " << c.min << ".." << c.max);
        const Scale s = scaleOf(c.shape, c.min, c.max, g);
        EXPECT_EQ(s.min, c.heldMin);
        EXPECT_EQ(s.max, c.heldMax);
        EXPECT_EQ(s.range, c.range);
        EXPECT_EQ(s.sliderZone, c.zone);
        EXPECT_EQ(s.offset, 30);
    }
}

TEST(ControlModelTest, AStripWithoutTravelHasNoScaleOrOnePixel) {
    for (const int zone : {43, 10, 0, -5}) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(sliderScale(0, 100, zone), 0.0F);
        EXPECT_EQ(sliderScale(0, 100, zone, ShortStrip::OnePixel), 100.0F);
    }
    EXPECT_EQ(sliderScale(0, 100, 44), 100.0F);
    EXPECT_EQ(sliderScale(-50, 50, 93, ShortStrip::OnePixel), 2.0F);
    // A vertical slider whose strip top lies below its foot has no travel either.
    const Scale s = scaleOf(Shape::SliderV, 0, 127, {50, 40, 30, 0, 20});
    EXPECT_EQ(s.sliderZone, -6);
    EXPECT_EQ(s.range, 0.0F);
}

TEST(ControlModelTest, TypeNumbersOfEveryFamily) {
    EXPECT_EQ(shapeOf(0), Shape::Other);
    EXPECT_EQ(shapeOf(1), Shape::Led);
    EXPECT_EQ(shapeOf(2), Shape::SliderH);
    EXPECT_EQ(shapeOf(3), Shape::Knob);
    EXPECT_EQ(shapeOf(4), Shape::SliderV);
    EXPECT_EQ(shapeOf(5), Shape::Other);
    EXPECT_EQ(shapeOf(77), Shape::SliderV);
    EXPECT_EQ(shapeOf(-1), Shape::Other);
}

}  // namespace
