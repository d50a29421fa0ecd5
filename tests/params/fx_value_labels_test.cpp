/*
 * Checks Let_FX_VALUELAB, which turns a value into text according to a pair of display and unit
 * numbers. Some pairs scale the number and add a suffix, some hand the value or its magnitude to a
 * formatter, and some pick a name from a short list; a pair with no rule gives an empty text.
 * Formatter rows are compared with the formatter's own result, so those tests pin the choice of
 * formatter and the argument it gets, not the wording.
 */
#include "params/effects/fx_value_labels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

#include "params/effects/fx_formatters.h"
#include "params/effects/fx_time_formatters.h"

using FX_Module::Let_FX_VALUELAB;

namespace {

struct Case {
    std::int64_t display;
    std::int64_t unit;
    std::int64_t value;
    const char* text;
};

void expectTexts(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(Let_FX_VALUELAB(c.display, c.unit, c.value), c.text)
            << "display " << c.display << ", unit " << c.unit << ", value " << c.value;
    }
}

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(FxValueLabels, NumbersWrittenByTheirRow) {
    // The pair also decides the decimals: 41 and 19 drop trailing zeros, so 150 gives "1.5 X" and
    // 100 gives "1 X", while 75 and 19 keep two places, as in "-1.00 x" for -25.
    expectTexts({
        {0, 3, -5, "-5 ST"},          {27, 1, -3, "-6 dB"},        {15, 3, 13, "1.3 ct"},
        {15, 3, -13, "-1.3 ct"},      {15, 3, 0, "0.0 ct"},        {21, 5, 25, "10.0 mS"},
        {21, 5, -25, "-10.0 mS"},     {8, 7, 101, "50.5%"},        {11, 2, -7, "-7.00 Hz"},
        {14, 3, 7, "1.4 ST"},         {14, 3, 10, "2 ST"},         {14, 11, -7, "-1.4 m"},
        {44, 0, 10, "1:2.0"},         {41, 19, 150, "1.5 X"},      {41, 19, 3, "0.03 X"},
        {41, 19, 100, "1 X"},         {55, 19, 5, "0.1x"},         {75, 19, -25, "-1.00 x"},
        {9, 25, 3, "30 Samps"},       {10, 25, 3, "30 Samp"},      {34, 35, -2, "-8 Samps"},
        {13, 25, 7, "1.4samps"},      {22, 1, -3, "-1.5dB"},       {122, 9, -90, "-90 deg"},
        {0, 0, -12, "-12"},           {11, 11, 4, "4m"},           {1, 25, 9, "9 samps"},
    });
}

TEST(FxValueLabels, UnsignedPatternsShowTheMagnitude) {
    expectTexts({{16, 0, -5, "0.5"}, {8, 7, -3, "1.5%"}, {44, 0, -10, "1:2.0"}, {13, 25, -7, "1.4samps"}});
}

TEST(FxValueLabels, ExtremeValuesKeepEveryDigit) {
    expectTexts({
        {27, 1, kMin, "-18446744073709551616 dB"},
        {9, 25, kMax, "92233720368547758070 Samps"},
        {75, 19, kMin, "-368934881474191032.32 x"},
    });
    // This row adds 12 before it calls the formatter, as value 0 in the next test shows. Adding 12
    // to the highest value would overflow, so kMax has to arrive as kMax.
    EXPECT_EQ(Let_FX_VALUELAB(2, 2, kMax), FX_Fun_Module::FXF_25088HZ(kMax));
}

TEST(FxValueLabels, RowsWithTheirOwnRule) {
    EXPECT_EQ(Let_FX_VALUELAB(2, 2, 0), FX_Fun_Module::FXF_25088HZ(12));
    EXPECT_EQ(Let_FX_VALUELAB(4, 0, 5), FX_Fun_Module::FXF_CT5(5));
    // Negative values of the pair 4 and 0 share one text whatever their size. Note names count
    // octaves from -1: 60 / 12 - 1 = 4 gives "C4".
    expectTexts({{4, 0, -1, "anti-q45"}, {4, 0, -300, "anti-q45"}, {43, 0, 60, "C4"}, {43, 0, 0, "C-1"},
                 {52, 19, -9, "x"},      {52, 19, 12345, "x"}});
}

TEST(FxValueLabels, FormattersSeeTheValueUnchanged) {
    using namespace FX_Fun_Module;
    // The negative value reaches these formatters with its sign, so each applies its own sign
    // rule.
    for (const std::int64_t v : {-10, 0, 7, 130}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Let_FX_VALUELAB(0, 1, v), FXF_DB(v));
        EXPECT_EQ(Let_FX_VALUELAB(14, 5, v), FXF_D20mS(v));
        EXPECT_EQ(Let_FX_VALUELAB(49, 0, v), FXF_Gain(v));
        EXPECT_EQ(Let_FX_VALUELAB(79, 25, v), FXF_Gain(v));
        EXPECT_EQ(Let_FX_VALUELAB(96, 0, v), FXF_R60S(v));
        EXPECT_EQ(Let_FX_VALUELAB(116, 0, v), FXF_DlySel(v));
    }
}

TEST(FxValueLabels, SignedRowsGiveTheFormatterTheMagnitude) {
    using namespace FX_Fun_Module;
    EXPECT_EQ(Let_FX_VALUELAB(3, 0, -10), "-" + FXF_CmpSCMidW(10));
    EXPECT_EQ(Let_FX_VALUELAB(3, 0, 10), FXF_CmpSCMidW(10));
    EXPECT_EQ(Let_FX_VALUELAB(14, 14, -3), "-" + FXF_CompRatioM(3));
    EXPECT_EQ(Let_FX_VALUELAB(46, 10, -20), "-" + FXF_D100AS(20));
    EXPECT_EQ(Let_FX_VALUELAB(92, 19, -1), "-" + FXF_34x(1));
    // The magnitude of the lowest 64-bit value does not fit the type, so the formatter gets kMax
    // instead.
    EXPECT_EQ(Let_FX_VALUELAB(51, 19, kMin), "-" + FXF_25088HZ(kMax));
    // A magnitude that the formatter does not name has no text, with or without the sign.
    ASSERT_EQ(FXF_294Hz(70), "");
    EXPECT_EQ(Let_FX_VALUELAB(51, 2, -70), "");
}

TEST(FxValueLabels, NamedValues) {
    // Display 118 names its values from 1 and display 50 from 0; the last case shows that display
    // 50 with unit 1 has no text.
    expectTexts({
        {118, 0, 0, ""},       {118, 0, 1, "SLOW"},   {118, 0, 2, "FAST"},    {118, 0, 3, ""},
        {50, 0, 0, "OUT"},     {50, 0, 1, "IN"},      {50, 0, 2, ""},         {50, 0, -1, ""},
        {69, 0, 1, "Ch>Dly"},  {93, 0, 2, "Bypass"},  {101, 0, 1, "Trapzoid"}, {126, 0, 2, "HIGH"},
        {50, 1, 0, ""},
    });
}

TEST(FxValueLabels, UnlistedPairsHaveNoText) {
    expectTexts({{48, 19, 1, ""}, {5, 0, 1, ""}, {5, 7, 1, ""}, {0, 2, 1, ""}, {127, 0, 1, ""}, {-1, 0, 1, ""}});
}

}  // namespace
