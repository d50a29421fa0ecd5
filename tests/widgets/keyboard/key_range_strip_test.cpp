// The key-range strip: which columns a range lights, at the octave edges and for keys outside
// 0..127, and the picture built from them.

#include <gtest/gtest.h>

#include "widgets/keyboard/key_range_strip.h"
#include "widgets/panels/key_range_strip_columns.h"
#include "widgets/skin/skin.h"

namespace {

using KeyRangeStrip::Span;

TEST(KeyRangeStrip, LitColumnsFollowTheOctaveTables) {
    struct Case {
        std::int64_t low, high;
        std::optional<Span> lit;
    };
    const Case cases[] = {
        {0, 127, Span{0, 267}},      // the whole keyboard; columns 267 and 268 stay dark
        {60, 72, Span{125, 151}},    // C4 to C5: columns 125 to 150
        {60, 60, Span{125, 126}},    // a C alone is one column
        {59, 60, Span{125, 126}},    // a range from B starts on the next octave's C
        {59, 59, Span{125, 127}},    // a B alone: the column of the next C and one more
        {61, 61, Span{128, 130}},
        {11, 12, Span{25, 26}},      // B-1 to C0, across the first octave edge
        {12, 23, Span{25, 52}},      // one whole octave, ending on a B
        {127, 127, Span{265, 267}},  // the last G
        {70, 60, std::nullopt},      // low above high
        {-5, 0, Span{0, 1}},         // keys held to 0..127: no negative table index
        {120, 300, Span{250, 267}},
        {200, 150, std::nullopt},    // out of range and crossed still lights nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyRangeStrip::litColumns(c.low, c.high), c.lit) << c.low << ".." << c.high;
    }
}

TEST(KeyRangeStrip, PictureTakesLitColumnsFromTheLitKeyboard) {
    const QImage strip = KeyRangeStrip::picture(60, 72).convertToFormat(QImage::Format_ARGB32);
    const QImage lit = Skin::picture("uOct127").convertToFormat(QImage::Format_ARGB32);
    const QImage dark = Skin::picture("uOct127drk").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(strip.size(), QSize(269, 18));
    for (const int y : {2, 15}) {
        EXPECT_EQ(strip.pixel(124, y), dark.pixel(124, y)) << y;
        EXPECT_EQ(strip.pixel(125, y), lit.pixel(125, y)) << y;
        EXPECT_EQ(strip.pixel(150, y), lit.pixel(150, y)) << y;
        EXPECT_EQ(strip.pixel(151, y), dark.pixel(151, y)) << y;
    }
    EXPECT_EQ(KeyRangeStrip::picture(70, 60).convertToFormat(QImage::Format_ARGB32), dark);
}

}  // namespace
