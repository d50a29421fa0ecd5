// The DSP value formatters at the edges of every run of their scales, one value past each end, and
// the signs and fixed texts that set them apart.

#include "params/dsp/dsp_value_scales.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <string>

namespace dsp_value_scales_test {
namespace {

using namespace ALg_DSPModule;

struct Case {
    int value;
    const char* text;
};

// A failed EXPECT_EQ does not stop the loop, and the trace names the value, so one run shows each
// wrong row of a table.
void expectTexts(std::string (*formatter)(int), std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatter(c.value), c.text);
    }
}

// The value counts keys from C4, so key = value + 60 and octave = key / 12 - 1. INT_MAX gives key
// 2147483707, with quotient 178956975 and remainder 7, hence G178956974; that sum does not fit an
// int. Outside -48..79 the hertz read 0, and below -60 the name is empty too.
TEST(DspValueScalesTest, FilterFrequencyNamesTheKeyAndItsHertz) {
    expectTexts(Fun_BP_Frq, {
        {-61, " 0 Hz"}, {-60, "C-1 0 Hz"}, {-49, "B-1 0 Hz"}, {-48, "C0 16 Hz"}, {-39, "A0 28 Hz"},
        {0, "C4 262 Hz"}, {9, "A4 440 Hz"}, {67, "G9 12544 Hz"}, {79, "G10 25088 Hz"},
        {80, "G#10 0 Hz"}, {INT_MAX, "G178956974 0 Hz"},
    });
}

TEST(DspValueScalesTest, FilterFrequenciesFollowEqualTemperament) {
    for (int v = -48; v <= 79; ++v) {
        SCOPED_TRACE(v);
        // 9 is A4, so 440 Hz is the anchor; 0 gives 261.63, shown as 262. Dividing by 12.0 keeps
        // the fraction of an octave that integer division would drop.
        const long hertz = std::lround(std::floor(440.0 * std::pow(2.0, (v - 9) / 12.0) + 0.5));
        const std::string text = Fun_BP_Frq(v);
        EXPECT_EQ(text.substr(text.find(' ') + 1), std::to_string(hertz) + " Hz");
    }
}

// 0 and 1 both read 0.010, while values outside 0..150 read 0.000. From 60 a step is 0.05, so 150
// gives 0.5 + 90 * 0.05 = 5.000.
TEST(DspValueScalesTest, Bandwidth) {
    expectTexts(Fun_BPW, {
        {INT_MIN, "0.000 Oct"}, {-1, "0.000 Oct"}, {0, "0.010 Oct"}, {1, "0.010 Oct"}, {2, "0.011 Oct"},
        {5, "0.015 Oct"}, {6, "0.015 Oct"}, {12, "0.024 Oct"}, {24, "0.048 Oct"}, {25, "0.050 Oct"},
        {34, "0.095 Oct"}, {35, "0.100 Oct"}, {44, "0.190 Oct"}, {45, "0.200 Oct"}, {59, "0.480 Oct"},
        {60, "0.500 Oct"}, {61, "0.550 Oct"}, {150, "5.000 Oct"}, {151, "0.000 Oct"}, {INT_MAX, "0.000 Oct"},
    });
}

TEST(DspValueScalesTest, OctavesPerKeyAndDecibelsPerKey) {
    expectTexts(Fun_BP_OctK, {{-7, "-0.014 Oct/k"}, {0, "0.000 Oct/k"}, {7, "0.014 Oct/k"}, {500, "1.000 Oct/k"},
                              {INT_MIN, "-4294967.296 Oct/k"}});
    expectTexts(Fun_DBKey,
                {{-7, "- 0.14 dB/key"}, {0, "0.00 dB/key"}, {50, "1.00 dB/key"}, {127, "2.54 dB/key"}});
    expectTexts(Fun_LPN_KtCt, {{-60, "-120 ct/key"}, {0, "0 ct/key"}, {60, "120 ct/key"},
                               {INT_MIN, "-4294967296 ct/key"}});
    expectTexts(Fun_Wrap_DB,
                {{-122, "- 30.50 dB"}, {-1, "- 0.25 dB"}, {0, "0.00 dB"}, {1, "0.25 dB"}, {48, "12.00 dB"}});
}

TEST(DspValueScalesTest, OctaveDepth) {
    expectTexts(Fun_BP_OctV, {
        {0, "0.00 Oct"}, {9, "0.09 Oct"}, {10, "0.10 Oct"}, {54, "0.98 Oct"}, {55, "1.00 Oct"},
        {74, "1.95 Oct"}, {75, "2.00 Oct"}, {105, "5.00 Oct"}, {-1, "-0.01 Oct"}, {-105, "-5.00 Oct"},
        {106, ""}, {-106, ""}, {INT_MIN, ""},
    });
}

TEST(DspValueScalesTest, KeyStartSignSelectsTheMode) {
    // A negative value holds its key as value + 129: -1 is key 128 (G#9) and -129 is key 0 (C-1).
    expectTexts(Fun_KStart, {
        {0, "C-1 UniP"}, {60, "C4 UniP"}, {127, "G9 UniP"}, {128, "G#9 UniP"},
        {-1, "G#9 BiP"}, {-128, "C#-1 BiP"}, {-129, "C-1 BiP"},
    });
}

// From 33 to 124 a step is 100 cents, 500 + 91 * 100 = 9600, and from 125 it is 400. Past 127
// either way the text is empty.
TEST(DspValueScalesTest, CentsOnAWideningScale) {
    expectTexts(Fun_LPN_VtCt, {
        {0, "0 ct"}, {12, "24 ct"}, {13, "27 ct"}, {-13, "- 27 ct"}, {14, "30 ct"}, {19, "55 ct"},
        {20, "60 ct"}, {23, "90 ct"}, {24, "100 ct"}, {25, "120 ct"}, {26, "150 ct"}, {-26, "- 150 ct"},
        {30, "350 ct"}, {-30, "- 350 ct"}, {32, "450 ct"}, {33, "500 ct"}, {124, "9600 ct"},
        {125, "10000 ct"}, {127, "10800 ct"}, {-127, "- 10800 ct"}, {128, ""}, {-128, ""}, {INT_MIN, ""},
    });
}

// A negative value continues the scale at value + 256: -128 follows 127 as step 128, and -17 is
// step 239, the top. An int 128 is not folded into that range and reads 0.005, like 0 and -16.
TEST(DspValueScalesTest, ShaperAmountRunsOnThroughTheSignedByte) {
    expectTexts(Fun_ShapAmt, {
        {1, "0.005"}, {2, "0.015"}, {98, "0.495"}, {99, "0.500"}, {127, "0.780"}, {-128, "0.79"},
        {-127, "0.800"}, {-108, "0.990"}, {-107, "1.000"}, {-58, "1.980"}, {-57, "2.000"},
        {-17, "4.000"}, {-16, "0.005"}, {0, "0.005"}, {128, "0.005"}, {-129, "0.005"},
    });
}

TEST(DspValueScalesTest, ShaperTrackingAndDepth) {
    expectTexts(Fun_ShapKt, {{0, "0.000x/key"}, {5, "0.005x/key"}, {-100, "- 0.100x/key"}, {999, "0.999x/key"}});
    expectTexts(Fun_ShapV, {
        {0, "0.000"}, {39, "0.195"}, {40, "0.200"}, {69, "0.490"}, {70, "0.500"}, {94, "0.980"},
        {95, "1.000"}, {125, "4.000"}, {-1, "- 0.005"}, {-125, "- 4.000"}, {126, ""}, {-126, ""},
    });
}

}  // namespace
}  // namespace dsp_value_scales_test
