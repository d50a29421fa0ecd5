// Decimal numbers behind the data files' tags: zero-padded to a width, a wider value in full.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "codec/decimal_text.h"

namespace {

TEST(DecimalTextTest, PaddedToTheWidthAndWiderValuesInFull) {
    const struct {
        long value;
        int width;
        std::string text;
    } cases[] = {
        {0, 4, "0000"},
        {7, 4, "0007"},
        {4096, 4, "4096"},
        {12345, 4, "12345"},
        {5, 0, "5"},
        {5, -2, "5"},
        {-7, 3, "-007"},
        {-1234, 3, "-1234"},
        {42, 40, std::string(38, '0') + "42"},
        {LONG_MAX, 1, std::to_string(LONG_MAX)},
        {LONG_MIN, 1, std::to_string(LONG_MIN)},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalText::padded(c.value, c.width), c.text) << c.value << " " << c.width;
}

}  // namespace
