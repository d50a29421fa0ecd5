// Effect value texts of levels, ratios, frequencies, pitches, multipliers, phases and named choices:
// each piece's first and last value, the first and last value of a formatter, a value past each end,
// and the 64-bit ends where a rule has no bound.

#include "params/effects/fx_formatters.h"

#include <gtest/gtest.h>

#include "support/label_cases.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace fx_formatters_test {
namespace {

using namespace FX_Fun_Module;
using test_support::expectLabels;
using test_support::Label;
using test_support::kMax;
using test_support::kMin;

// These texts print the number as it is and have no limits, so even the lowest 64-bit value
// appears in full.
TEST(FxFormatterTest, WholeNumbersWithUnit) {
    expectLabels(FXF_DB, {{-6, "-6 dB"}, {0, "0 dB"}, {kMin, "-9223372036854775808 dB"}});
    expectLabels(FXF_Scale1X, {{3, "3 X"}, {-3, "-3 X"}});
    expectLabels(FXF_PerCent, {{50, "50%"}, {-1, "-1%"}});
    expectLabels(FXF_WetDry, {{30, "30% Wet"}, {0, "0% Wet"}});
    expectLabels(FXF_CT01_1, {{12, "12 ct"}, {0, "0 ct"}});
}

TEST(FxFormatterTest, SingleScaleFactorsAndTheirSigns) {
    // Each step is 0.05 and the sign is dropped, so -20 reads as 1.00. The size of the lowest
    // 64-bit value does not fit in a signed 64-bit integer, so negating it there would overflow.
    expectLabels(FXF_RoomSize4m, {
        {80, "4.00 M"}, {1, "0.05 M"}, {-20, "1.00 M"}, {kMin, "461168601842738790.40 M"},
    });
    // One step of 0.2 covers the whole range from 0 to 200; outside it the text is empty.
    expectLabels(FXF_RoomSize16m, {
        {-1, ""}, {0, "0.0 M"}, {44, "8.8 M"}, {45, "9.0 M"}, {49, "9.8 M"}, {50, "10.0 M"},
        {200, "40.0 M"}, {201, ""},
    });
    // The first two scales drop the sign and Scale01X keeps it: -50 gives "1.00 X" here but "-0.50
    // X" two lines below.
    expectLabels(FXF_ScaleBy2X, {{50, "1.00 X"}, {-50, "1.00 X"}, {1, "0.02 X"}});
    expectLabels(FXF_ScaleBy5X, {{3, "0.15 X"}, {0, "0.00 X"}, {-3, "0.15 X"}});
    expectLabels(FXF_Scale01X, {{-50, "-0.50 X"}, {-1, "-0.01 X"}, {0, "0.00 X"}, {250, "2.50 X"}});
    expectLabels(FXF_510Hz, {{-5, "-0.10 Hz"}, {500, "10.00 Hz"}});
    expectLabels(FXF_1020ct, {{25, "1.00 Ct"}, {-1, "-0.04 Ct"}});
    // At 3 degrees a step the lowest 64-bit value gives a product beyond 64 bits, which must still
    // print exactly.
    expectLabels(FXF_Phase360A, {{120, "360.0 deg"}, {-1, "-3.0 deg"}, {kMin, "-27670116110564327424.0 deg"}});
    // The ratio starts at 1 and grows by 0.2 for each step away from zero: 49 gives 1 + 9.8 =
    // 10.8, and -49 gives the same.
    expectLabels(FXF_CompRatioM, {{0, "1.0:1"}, {49, "10.8:1"}, {50, "11.0:1"}, {-49, "10.8:1"}});
}

TEST(FxFormatterTest, BothHalfDegreePhasesShareOneRule) {
    for (Label phase : {FXF_Phase360, FXF_180deg}) {
        expectLabels(phase, {{-1, "-1.5 deg"}, {0, "0.0 deg"}, {120, "180.0 deg"}, {240, "360.0 deg"}});
    }
}

// Both scales share their pieces up to 127, with steps of 0.01, 0.02, 0.05, 0.1, 0.2 and 0.25. At
// 126 that is 8 + 7 * 0.25 = 9.75. Past 127 the rate text is empty, while the multiplier goes on
// to 10.25.
TEST(FxFormatterTest, LowRatesStopAtTenHertzWhileMultipliersRunOn) {
    expectLabels(FXF_L10Hz, {
        {-1, ""}, {0, "0.00 Hz"}, {29, "0.29 Hz"}, {30, "0.30 Hz"}, {54, "0.78 Hz"},
        {55, "0.80 Hz"}, {78, "1.95 Hz"}, {79, "2.00 Hz"}, {98, "3.90 Hz"}, {99, "4.00 Hz"},
        {118, "7.80 Hz"}, {119, "8.00 Hz"}, {126, "9.75 Hz"}, {127, "10.00 Hz"}, {128, ""},
    });
    expectLabels(FXF_10x, {
        {-1, ""}, {0, "0.00 x"}, {54, "0.78 x"}, {55, "0.80 x"}, {118, "7.80 x"}, {119, "8.00 x"},
        {127, "10.00 x"}, {128, "10.25 x"},
    });
}

TEST(FxFormatterTest, MultiplierScales) {
    // Steps are 0.01 below 50, 0.05 up to 139 and 0.1 from 140, so 210 gives 5 + 70 * 0.1 = 12.
    expectLabels(FXF_12x, {
        {-1, ""}, {0, "0.00 x"}, {49, "0.49 x"}, {50, "0.50 x"}, {139, "4.95 x"}, {140, "5.00 x"},
        {210, "12.00 x"},
    });
    // The scale jumps from 0.25 at 25 to 0.60 at 26. From 105 on it grows by 1 a step: 300 gives
    // 12 + 195 = 207, the last value with a text.
    expectLabels(FXF_34x, {
        {-1, ""}, {0, "0.00 x"}, {25, "0.25 x"}, {26, "0.60 x"}, {69, "4.90 x"}, {70, "5.00 x"},
        {104, "11.80 x"}, {105, "12.00 x"}, {127, "34.00 x"}, {300, "207.00 x"}, {301, ""},
    });
}

TEST(FxFormatterTest, CentScales) {
    // The 8..54 piece starts one 0.01 step above 0.07 and so reaches 1.00 at 54, as 55 does.
    expectLabels(FXF_CT5, {
        {-1, ""}, {0, "0.00 ct"}, {7, "0.07 ct"}, {8, "0.08 ct"}, {54, "1.00 ct"}, {55, "1.00 ct"},
        {74, "1.95 ct"}, {75, "2.00 ct"}, {105, "5.00 ct"}, {kMax, "922337203685477575.20 ct"},
    });
    // The text leaps from 4.9 at 49 to 10.0 at 50 and then rises by 2 a step, so 189 gives 10 +
    // 139 * 2 = 288.
    expectLabels(FXF_CT100100, {
        {-1, ""}, {0, "0.0 ct"}, {49, "4.9 ct"}, {50, "10.0 ct"}, {95, "100.0 ct"}, {189, "288.0 ct"},
        {190, ""},
    });
}

TEST(FxFormatterTest, PitchInWholeCents) {
    // Steps widen from 2 cents to 100, which is the step from 33 to 124: 82 gives 500 + 49 * 100 =
    // 5400. The last three values, 125 to 127, are set apart. Negative values mirror the positive
    // ones, but past the end they leave a lone minus sign where the positive side is empty.
    expectLabels(FXF_5400ct, {
        {0, "0 ct"}, {12, "24 ct"}, {13, "27 ct"}, {14, "30 ct"}, {19, "55 ct"}, {20, "60 ct"},
        {23, "90 ct"}, {24, "100 ct"}, {25, "120 ct"}, {26, "150 ct"}, {32, "450 ct"},
        {33, "500 ct"}, {82, "5400 ct"}, {124, "9600 ct"}, {125, "10000 ct"}, {126, "10400 ct"},
        {127, "12800 ct"}, {128, ""}, {-1, "-2 ct"}, {-12, "-24 ct"}, {-13, "-27 ct"},
        {-127, "-12800 ct"}, {-128, "-"}, {kMin, "-"}, {kMax, ""},
    });
}

TEST(FxFormatterTest, DepthsAndLevelRates) {
    // Steps are 0.1 below 100, 1 up to 189 and 2 from 190, so 255 gives 100 + 65 * 2 = 230.
    expectLabels(FXF_LFODepth, {
        {-1, ""}, {0, "0.0%"}, {5, "0.5%"}, {99, "9.9%"}, {100, "10.0%"}, {189, "99.0%"},
        {190, "100.0%"}, {255, "230.0%"},
    });
    expectLabels(FXF_D230dbs, {{0, "0.0 dB/s"}, {190, "100.0 dB/s"}, {255, "230.0 dB/s"}});
    // Negative values are reckoned with the last piece, 100 + 5 * (v - 145), and shown without
    // their sign. For -1 that is 100 - 730 = -630, hence "630.0 dB/s", where the other scales here
    // return an empty text.
    expectLabels(FXF_300db, {
        {0, "0.0 dB/s"}, {59, "5.9 dB/s"}, {60, "6.0 dB/s"}, {79, "9.8 dB/s"}, {80, "10.0 dB/s"},
        {119, "49.0 dB/s"}, {120, "50.0 dB/s"}, {144, "98.0 dB/s"}, {145, "100.0 dB/s"},
        {185, "300.0 dB/s"}, {-1, "630.0 dB/s"}, {kMin, "46116860184273879665.0 dB/s"},
    });
    // From 95 on a step is worth 4, so 100 gives 100 + 5 * 4 = 120.
    expectLabels(FXF_DphB, {
        {-1, ""}, {0, "0.0%"}, {49, "9.8%"}, {50, "10.0%"}, {94, "98.0%"}, {95, "100.0%"},
        {100, "120.0%"},
    });
}

// Both scales give the same numbers at the indices they share here, with steps of 0.2, 0.5, 2, 5,
// 10 and then 20. At 88 they reach 300; the first goes on to 300 + 212 * 20 = 4540 at index 300,
// while the second stops at 125 with 1040.
TEST(FxFormatterTest, DecadeStepsEndAtTheirOwnLastIndex) {
    expectLabels(FXF_D300DBS, {
        {-1, ""}, {0, "0.0 dB/s"}, {29, "5.8 dB/s"}, {30, "6.0 dB/s"}, {37, "9.5 dB/s"},
        {38, "10.0 dB/s"}, {57, "48.0 dB/s"}, {58, "50.0 dB/s"}, {67, "95.0 dB/s"},
        {68, "100.0 dB/s"}, {87, "290.0 dB/s"}, {88, "300.0 dB/s"}, {300, "4540.0 dB/s"}, {301, ""},
    });
    expectLabels(FXF_1000, {
        {-1, ""}, {0, "0.0"}, {29, "5.8"}, {30, "6.0"}, {37, "9.5"}, {38, "10.0"}, {88, "300.0"},
        {123, "1000.0"}, {125, "1040.0"}, {126, ""},
    });
}

TEST(FxFormatterTest, CompressorRatios) {
    // 86 follows the 0.1 step of its piece: "20.1:1", where the master compressor's scale shows 30.0.
    expectLabels(FXF_CompRatio, {
        {-1, ""}, {0, "1.0:1"}, {39, "4.9:1"}, {40, "5.0:1"}, {64, "9.8:1"}, {65, "10.0:1"},
        {84, "19.5:1"}, {85, "20.0:1"}, {86, "20.1:1"}, {87, "50.0:1"}, {88, "100.0:1"},
        {89, "INF"}, {90, ""},
    });
}

TEST(FxFormatterTest, SideChainMidWidths) {
    // Some neighbours share a text, such as 0 and 1 or 5 and 6, so a value cannot be recovered
    // from its text. From 60 a step is 0.05, which brings 70 to 1.000.
    expectLabels(FXF_CmpSCMidW, {
        {-1, ""}, {0, "0.010"}, {1, "0.010"}, {2, "0.011"}, {3, "0.013"}, {4, "0.014"},
        {5, "0.015"}, {6, "0.015"}, {11, "0.021"}, {12, "0.024"}, {17, "0.034"}, {18, "0.035"},
        {24, "0.048"}, {25, "0.050"}, {34, "0.095"}, {35, "0.100"}, {44, "0.190"}, {45, "0.200"},
        {59, "0.480"}, {60, "0.500"}, {70, "1.000"},
    });
}

TEST(FxFormatterTest, GainInHalfAndWholeDecibels) {
    // From -96 up a step is half a decibel, so -95 gives -47.5. Below that a step is a whole
    // decibel, so -127 is 31 steps under -48, at -79. The value -128 is a word of its own, not a
    // level.
    expectLabels(FXF_Gain, {
        {-129, ""}, {-128, "OFF"}, {-127, "-79.0 dB"}, {-96, "-48.0 dB"}, {-95, "-47.5 dB"},
        {-20, "-10.0 dB"}, {-19, "-9.5 dB"}, {-1, "-0.5 dB"}, {0, "0.0 dB"}, {19, "9.5 dB"},
        {20, "10.0 dB"}, {48, "24.0 dB"}, {127, "63.5 dB"}, {128, ""},
    });
}

TEST(FxFormatterTest, LowFrequenciesFollowTheSemitoneScale) {
    // Up to 19 the text is the index itself; the first entry to differ is 20, with 21 Hz.
    expectLabels(FXF_294Hz, {
        {-1, ""}, {0, "0 Hz"}, {14, "14 Hz"}, {15, "15 Hz"}, {19, "19 Hz"}, {20, "21 Hz"},
        {23, "24 Hz"}, {24, "26 Hz"}, {25, "28 Hz"}, {26, "29 Hz"}, {27, "31 Hz"}, {32, "41 Hz"},
        {33, "44 Hz"}, {49, "110 Hz"}, {66, "294 Hz"}, {67, ""},
    });
    // From 15 on every entry is 440 Hz x 2^((v - 73) / 12), rounded.
    for (std::int64_t v = 15; v <= 66; ++v) {
        // Adding 0.5 before floor rounds to the nearest whole number. For 66 the exponent is
        // -7/12, giving about 293.7 and so 294.
        const auto hertz = static_cast<long long>(std::floor(440.0 * std::pow(2.0, (v - 73) / 12.0) + 0.5));
        EXPECT_EQ(FXF_294Hz(v), std::to_string(hertz) + " Hz") << v;
    }
}

TEST(FxFormatterTest, SemitoneFrequenciesUpTo25088Hertz) {
    // Values outside 0 to 139 read "0 Hz" here, not an empty text as in the scale above. Index 69
    // is 440 Hz, and twelve steps make an octave.
    expectLabels(FXF_25088HZ, {
        {kMin, "0 Hz"}, {-1, "0 Hz"}, {0, "8 Hz"}, {1, "8 Hz"}, {5, "11 Hz"}, {18, "24 Hz"},
        {30, "49 Hz"}, {31, "49 Hz"}, {32, "52 Hz"}, {33, "55 Hz"}, {69, "440 Hz"},
        {108, "4186 Hz"}, {127, "12544 Hz"}, {139, "25088 Hz"}, {140, "0 Hz"},
    });
}

TEST(FxFormatterTest, AmountsInTwelfths) {
    // Up to 109 the text is the value divided by 12 with its remainder, so 49 is "4 1/12". The
    // count starts afresh at 110, which is 10 and not 9 2/12: 121 is 10 + 11/12. Whole amounts
    // other than 0 keep a trailing space.
    expectLabels(FXF_DphA, {
        {-1, ""}, {0, "0"}, {1, "1/12"}, {11, "11/12"}, {12, "1 "}, {13, "1 1/12"}, {49, "4 1/12"},
        {107, "8 11/12"}, {108, "9 "}, {109, "9 1/12"}, {110, "10 "}, {111, "10 1/12"},
        {121, "10 11/12"}, {122, "11 "}, {123, "11 1/12"}, {133, "11 11/12"}, {134, ""},
    });
}

// Lists differ in where they start and end: LFOShape begins at 1, so its 0 is empty, while OffOn
// has no empty text and reads ON for the non-zero values tried, negative ones included.
TEST(FxFormatterTest, NamedChoices) {
    struct Case {
        Label label;
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {FXF_OffOn, 0, "OFF"}, {FXF_OffOn, 1, "ON"}, {FXF_OffOn, -1, "ON"}, {FXF_OffOn, kMax, "ON"},
        {FXF_BoothGate, -1, ""}, {FXF_BoothGate, 0, "Booth 1"}, {FXF_BoothGate, 3, "Gate 1"},
        {FXF_BoothGate, 7, "Room 3"}, {FXF_BoothGate, 8, "Chamber "}, {FXF_BoothGate, 9, "Plate 1"},
        {FXF_BoothGate, 13, "Hall 3"}, {FXF_BoothGate, 15, "Large 2"}, {FXF_BoothGate, 16, "Delay"},
        {FXF_BoothGate, 17, ""},
        {FXF_BoothLarge, 0, "Booth 1"}, {FXF_BoothLarge, 6, "Chamber 1"}, {FXF_BoothLarge, 8, "Chamber 3"},
        {FXF_BoothLarge, 14, "Hall 4"}, {FXF_BoothLarge, 18, "Large 4"}, {FXF_BoothLarge, 19, ""},
        {FXF_RoomDelay, 4, "Booth 5"}, {FXF_RoomDelay, 5, "Room 1"}, {FXF_RoomDelay, 11, "Plate 3"},
        {FXF_RoomDelay, 16, "Delay"}, {FXF_RoomDelay, 17, ""},
        {FXF_RoomDelay2, 7, "Chamber 2"}, {FXF_RoomDelay2, 8, "Plate 1"}, {FXF_RoomDelay2, 13, "Hall 5"},
        {FXF_RoomDelay2, 16, "Delay"}, {FXF_RoomDelay2, 17, ""},
        {FXF_LFOCfg, 0, "Dual 1 Tab"}, {FXF_LFOCfg, 2, "Link 2 Tab"}, {FXF_LFOCfg, 3, ""},
        {FXF_GateSC, 0, "L"}, {FXF_GateSC, 2, "(L+R)/2"}, {FXF_GateSC, 3, "(L-R)/2"}, {FXF_GateSC, 4, ""},
        {FXF_LFOMode, 0, "Flange"}, {FXF_LFOMode, 2, "Chor Trap"}, {FXF_LFOMode, 3, "Delay"},
        {FXF_LFOMode, 4, ""},
        {FXF_LFOShape, 0, ""}, {FXF_LFOShape, 1, "Sine"}, {FXF_LFOShape, 3, "Saw-"},
        {FXF_LFOShape, 6, "Expon"}, {FXF_LFOShape, 7, ""},
        {FXF_VibChor, -1, ""}, {FXF_VibChor, 0, "V 1"}, {FXF_VibChor, 3, "C 1"}, {FXF_VibChor, 5, "C 3"},
        {FXF_VibChor, 6, ""},
        {FXF_CabPst, 0, "Basic"}, {FXF_CabPst, 2, "2x12"}, {FXF_CabPst, 6, "Hot 2x12"},
        {FXF_CabPst, 7, "Hot 12"}, {FXF_CabPst, 8, ""},
        {FXF_FiltType, 0, "Lowpass"}, {FXF_FiltType, 1, "HighPass"}, {FXF_FiltType, 3, "Notch"},
        {FXF_FiltType, 4, ""},
        {FXF_RevEnv, -1, ""}, {FXF_RevEnv, 27, ""},
    };
    for (const Case& c : cases) {
        // The trace carries the value as well as the text, because many cases expect the same
        // empty string and could not be told apart otherwise.
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.value));
        EXPECT_EQ(c.label(c.value), c.text);
    }
}

// The 27 values count in threes: word by v / 9, rise by (v % 9) / 3, spread by v % 3. For 14 that
// is word 1, rise 2 and spread 3, so "SYM R2S3".
TEST(FxFormatterTest, ReverbEnvelopesNameWordRiseAndSpread) {
    const char* words[] = {"FWD", "SYM", "REV"};
    for (std::int64_t v = 0; v <= 26; ++v) {
        const std::string expected = std::string(words[v / 9]) + " R" + std::to_string(1 + (v % 9) / 3) + "S" +
                                     std::to_string(1 + v % 3);
        EXPECT_EQ(FXF_RevEnv(v), expected) << v;
    }
}

}  // namespace
}  // namespace fx_formatters_test
