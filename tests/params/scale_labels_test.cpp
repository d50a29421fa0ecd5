// The non-linear scales of program and layer values: each segment's first and last value, the
// first and last value of the domain, a value past each end, and the decibel steps at the 64-bit
// ends.

#include "params/text/scale_labels.h"

#include <gtest/gtest.h>

#include "support/label_cases.h"

#include <cstdint>
#include <string>

namespace scale_labels_test {
namespace {

using namespace ZR5_Labels_Module;
using test_support::expectLabels;
using test_support::kMax;
using test_support::kMin;

// Each segment goes on from the last value of the one before with a wider step: 2 ms up to 25, 5
// ms up to 35, 10 ms up to 55. So 35 is 0.050 + 10 * 0.005 = 0.100 s. Values outside 0 to 255 read
// like 0.
TEST(LabelScaleTest, DelayTimes) {
    expectLabels(PEP2MinMax, {
        {-1, "0.000s"}, {0, "0.000s"}, {1, "0.002s"}, {25, "0.050s"}, {26, "0.055s"},
        {35, "0.100s"}, {36, "0.110s"}, {55, "0.300s"}, {56, "0.320s"}, {90, "1.000s"},
        {91, "1.050s"}, {170, "5.000s"}, {171, "5.100s"}, {220, "10.000s"}, {221, "10.200s"},
        {230, "12.000s"}, {231, "12.500s"}, {254, "24.000s"}, {255, "25.000s"}, {256, "0.000s"},
        {kMin, "0.000s"},
    });
}

// The first three labels stand outside the steps and have a blank before the unit. An out-of-range
// value gives "0.00s", which differs from the "0 s" of value 0.
TEST(LabelScaleTest, EnvelopeTimes) {
    expectLabels(PEPASR, {
        {-1, "0.00s"}, {0, "0 s"}, {1, "0.002 s"}, {2, "0.005 s"}, {3, "0.01s"}, {4, "0.02s"},
        {102, "1.98s"}, {103, "2.00s"}, {178, "5.00s"}, {179, "5.10s"}, {228, "10.00s"},
        {229, "10.50s"}, {238, "15.00s"}, {239, "16.00s"}, {248, "25.00s"}, {249, "30.00s"},
        {255, "60.00s"}, {256, "0.00s"}, {kMax, "0.00s"},
    });
}

// Values -4 to -1 are note values, and rates start at 0. Below -4 and above 200 the text is the
// same as for 0, so the label alone does not tell an invalid value from a zero rate.
TEST(LabelScaleTest, LfoRatesAndNoteValues) {
    expectLabels(PEPLFOMinMax, {
        {-5, "0.00 H"}, {-4, "1/16 nt"}, {-3, "1/8 tr"}, {-2, "1/8 nt"}, {-1, "1/4 nt"},
        {0, "0.00 H"}, {19, "0.19 H"}, {20, "0.20 H"}, {21, "0.25 H"}, {35, "0.95 H"},
        {36, "1.00 H"}, {125, "9.90 H"}, {126, "10.00 H"}, {175, "19.80 H"}, {176, "20.00 H"},
        {200, "32.00 H"}, {201, "0.00 H"}, {kMin, "0.00 H"},
    });
}

// From 71 on the scale repeats the labels of 39 values earlier, times ten: 32 is 11.0 and 71 is
// 110.0, 70 is 100.0 and 109 is 1000.0. The steps at 21 to 23 and 60 to 62 are uneven, 5.3, 5.6,
// 6.0 and 53, 56, 60, so no single step size yields them.
TEST(LabelScaleTest, PortamentoRates) {
    expectLabels(PEPPORTO, {
        {-1, ""}, {0, "1.0 Key/s"}, {20, "5.0 Key/s"}, {21, "5.3 Key/s"}, {22, "5.6 Key/s"},
        {23, "6.0 Key/s"}, {31, "10.0 Key/s"}, {32, "11.0 Key/s"}, {47, "26.0 Key/s"},
        {48, "28.0 Key/s"}, {59, "50.0 Key/s"}, {60, "53.0 Key/s"}, {61, "56.0 Key/s"},
        {62, "60.0 Key/s"}, {70, "100.0 Key/s"}, {71, "110.0 Key/s"}, {86, "260.0 Key/s"},
        {87, "280.0 Key/s"}, {98, "500.0 Key/s"}, {99, "530.0 Key/s"}, {100, "560.0 Key/s"},
        {101, "600.0 Key/s"}, {109, "1000.0 Key/s"}, {110, "1100.0 Key/s"},
        {125, "2600.0 Key/s"}, {126, "2800.0 Key/s"}, {127, "3000.0 Key/s"}, {128, ""},
    });
}

// From 113 up the positive labels have no blank before the unit, while -113 keeps it. A negative
// label is therefore not always the positive one with a minus in front.
TEST(LabelScaleTest, PitchKeyTrackingMirrorsButForTheBlankAtTheTop) {
    expectLabels(PEP1KeyTrk, {
        {-121, ""}, {-120, "-2400 ct/key"}, {-113, "-1300 ct/key"}, {-112, "-1200 ct/key"},
        {-78, "-160 ct/key"}, {-77, "-158 ct/key"}, {-53, "-110 ct/key"}, {-52, "-109 ct/key"},
        {-1, "-5 ct/key"}, {0, "0 ct/key"}, {1, "5 ct/key"}, {8, "40 ct/key"}, {9, "42 ct/key"},
        {33, "90 ct/key"}, {34, "91 ct/key"}, {53, "110 ct/key"}, {54, "112 ct/key"},
        {77, "158 ct/key"}, {78, "160 ct/key"}, {86, "200 ct/key"}, {87, "220 ct/key"},
        {96, "400 ct/key"}, {97, "450 ct/key"}, {112, "1200 ct/key"}, {113, "1300ct/key"},
        {116, "1600ct/key"}, {117, "1800ct/key"}, {120, "2400ct/key"}, {121, ""}, {kMin, ""},
    });
}

// The halves differ in the middle: 20 is 22 ct but -20 is -20 ct, and 45 is 105 ct but -45 is -100
// ct. At 46 both read 110 again. Deriving one half from the other by changing the sign would break
// these labels.
TEST(LabelScaleTest, PitchAmountsHaveTheirOwnNegativeHalf) {
    expectLabels(PEP1VelTrk, {
        {-124, ""}, {-123, "-7200 ct"}, {-122, "-6700 ct"}, {-119, "-5500 ct"},
        {-118, "-5300 ct"}, {-117, "-5000 ct"}, {-77, "-1000 ct"}, {-76, "-950 ct"},
        {-65, "-400 ct"}, {-64, "-380 ct"}, {-55, "-200 ct"}, {-54, "-190 ct"}, {-46, "-110 ct"},
        {-45, "-100 ct"}, {-44, "-95 ct"}, {-35, "-50 ct"}, {-34, "-48 ct"}, {-20, "-20 ct"},
        {-19, "-19 ct"}, {-1, "-1 ct"}, {0, "0 ct"}, {19, "19 ct"}, {20, "22 ct"}, {34, "50 ct"},
        {35, "55 ct"}, {45, "105 ct"}, {46, "110 ct"}, {55, "200 ct"}, {56, "220 ct"},
        {65, "400 ct"}, {66, "450 ct"}, {77, "1000 ct"}, {78, "1100 ct"}, {117, "5000 ct"},
        {118, "5300 ct"}, {119, "5500 ct"}, {121, "6500 ct"}, {122, "6700 ct"}, {123, "7200 ct"},
        {124, ""}, {kMax, ""},
    });
}

// The negative side is not the reciprocal of the positive one throughout: 25 and -25 give 10 and
// 0.1, but 43 gives 50 while -43 gives 0.018 and not 0.020.
TEST(LabelScaleTest, EnvelopeControlFactors) {
    expectLabels(PEPEnvCntAdj, {
        {-44, ""}, {-43, "0.018 x"}, {-26, "0.090 x"}, {-25, "0.100 x"}, {-24, "0.110 x"},
        {-2, "0.800 x"}, {-1, "0.900 x"}, {0, "1.000 x"}, {7, "1.800 x"}, {24, "9.000 x"},
        {25, "10.000 x"}, {26, "11.000 x"}, {43, "50.000 x"}, {44, ""}, {kMin, ""},
    });
}

// The 64-bit ends need exact integer arithmetic, as a double holds only about 16 digits and these
// labels have 20. The smallest value has no positive counterpart in a signed 64-bit integer, so
// its size cannot be had by plain negation; its label ends in .6 where the largest ends in .4.
TEST(LabelScaleTest, DecibelStepsHaveNoBound) {
    expectLabels(PEPEnvDBAdj, {
        {0, "0.0 dB"}, {1, "0.2 dB"}, {4, "0.8 dB"}, {5, "1.0 dB"}, {-1, "- 0.2 dB"},
        {120, "24.0 dB"}, {-120, "- 24.0 dB"},
        {kMax, "1844674407370955161.4 dB"}, {kMin, "- 1844674407370955161.6 dB"},
    });
    expectLabels(PEPEnvDBKey, {
        {0, "0.00 dB"}, {1, "0.02 dB"}, {-1, "- 0.02 dB"}, {49, "0.98 dB"}, {50, "1.00 dB"},
        {100, "2.00 dB"}, {-100, "- 2.00 dB"}, {kMin, "- 184467440737095516.16 dB"},
    });
    // Here the minus stands directly before the number, unlike the two scales above, which put a
    // blank after it.
    expectLabels(PEPLevKeyTrk, {
        {0, "0.00 dB/key"}, {1, "0.02 dB/key"}, {-1, "-0.02 dB/key"}, {100, "2.00 dB/key"},
        {-100, "-2.00 dB/key"}, {101, "2.02 dB/key"}, {kMax, "184467440737095516.14 dB/key"},
    });
}

// For -1 the whole part is zero, so the minus has to come from the value itself and not from the
// whole part.
TEST(LabelScaleTest, PitchHertzOffsets) {
    expectLabels(PEP_L10Hz, {
        {-101, ""}, {-100, "-10.00 Hz"}, {-1, "-0.10 Hz"}, {0, "0.00 Hz"}, {1, "0.10 Hz"},
        {99, "9.90 Hz"}, {100, "10.00 Hz"}, {101, ""},
    });
}

}  // namespace
}  // namespace scale_labels_test
