// Which graphic point each envelope and ASR row moves, and which row a dragged point is stored
// through.

#include <gtest/gtest.h>

#include <tuple>

#include "params/tables/descriptions/envelope_breakpoints.h"

namespace {

using namespace New_ProgramModule;
using G = LayerGraphic;
using A = GraphicAxis;

// Each row is checked in both directions, from element to point and back, so a change to one
// mapping without the other fails.
TEST(EnvelopeBreakpoints, RowsMoveTheirPoints) {
    // Points are not plain row arithmetic. Amplitude levels 1 to 6 are rows 35 to 40, but level 7
    // is row 144, because row 41 moves no point. The level rows of envelopes 2 and 3 carry an
    // offset of 100, the other rows here 0.
    const std::tuple<int, G, A, int, int> cases[] = {
        {28, G::AmpEnvelope, A::Time, 1, 0},   {34, G::AmpEnvelope, A::Time, 7, 0},
        {35, G::AmpEnvelope, A::Level, 1, 0},  {40, G::AmpEnvelope, A::Level, 6, 0},
        {144, G::AmpEnvelope, A::Level, 7, 0}, {44, G::Envelope2, A::Time, 1, 0},
        {51, G::Envelope2, A::Level, 1, 100},  {57, G::Envelope2, A::Level, 7, 100},
        {66, G::Envelope3, A::Time, 7, 0},     {73, G::Envelope3, A::Level, 7, 100},
        {88, G::Asr1, A::Time, 1, 0},          {90, G::Asr1, A::Time, 3, 0},
        {93, G::Asr2, A::Time, 1, 0},          {95, G::Asr2, A::Time, 3, 0},
    };
    for (const auto& [element, graphic, axis, point, offset] : cases) {
        SCOPED_TRACE(element);
        const auto p = graphicPointOf(element);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->graphic, graphic);
        EXPECT_EQ(p->axis, axis);
        EXPECT_EQ(p->point, point);
        EXPECT_EQ(p->offset, offset);
        EXPECT_EQ(elementOfGraphicPoint(graphic, axis, point), element);
    }
    // Mode, loop, trigger and ASR mode rows move no point.
    for (const int element : {27, 41, 42, 43, 58, 59, 74, 75, 86, 87, 91, 92, 96, 143, 145}) {
        EXPECT_FALSE(graphicPointOf(element)) << element;
    }
}

// Point numbers start at 1, so 0 names no row. The envelopes end at point 7 and the ASR graphics
// at time point 3, and Asr2 has no level point 1.
TEST(EnvelopeBreakpoints, PointsAGraphicDoesNotHaveNameNoRow) {
    const std::tuple<G, A, int> cases[] = {
        {G::AmpEnvelope, A::Time, 0}, {G::AmpEnvelope, A::Time, 8}, {G::Envelope2, A::Level, 8},
        {G::Asr1, A::Time, 4},        {G::Asr2, A::Level, 1},       {G::Asr1, A::Time, 0},
    };
    for (const auto& [graphic, axis, point] : cases) {
        EXPECT_FALSE(elementOfGraphicPoint(graphic, axis, point)) << point;
    }
}

}  // namespace
