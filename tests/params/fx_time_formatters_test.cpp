// Effect times, delays and tempos: each segment's first and last value, the first and last value of
// a formatter, a value past each end, the sign rules and the 64-bit ends of the unbounded rules.

#include "params/effects/fx_time_formatters.h"

#include <gtest/gtest.h>

#include "support/label_cases.h"

#include <cstdint>

namespace fx_time_formatters_test {
namespace {

using namespace FX_Fun_Module;
using test_support::expectLabels;
using test_support::kMax;
using test_support::kMin;

TEST(FxTimeFormatterTest, SingleRulesWithoutBound) {
    expectLabels(FXF_D500mS, {{125, "500 mS"}, {-1, "-4 mS"}, {0, "0 mS"}});
    // Each step is worth 20 mS. The lowest 64-bit value times 20 does not fit 64 bits, yet every
    // digit has to appear, so the product needs more room than that type gives.
    expectLabels(FXF_D5000mS, {{250, "5000 mS"}, {-2, "-40 mS"}, {kMin, "-184467440737095516160 mS"}});
    // Tenths of the value with the sign dropped: -3 gives "0.3 mS", whereas the neighbouring rules
    // keep the minus.
    expectLabels(FXF_25mS, {{250, "25.0 mS"}, {-3, "0.3 mS"}, {0, "0.0 mS"}});
    expectLabels(FXF_D20mS, {{-1, "-0.2 mS"}, {0, "0.0 mS"}, {100, "20.0 mS"}});
}

TEST(FxTimeFormatterTest, TempoShowsItsOwnTextForZero) {
    expectLabels(FXF_BMP, {{0, "System"}, {1, "1 bpm"}, {120, "120 bpm"}, {300, "300 bpm"}, {-1, "-1 bpm"}});
}

TEST(FxTimeFormatterTest, SecondScales) {
    // Tenths up to 99, then whole seconds from 10.0: 189 gives 10 + 89 = 99, and 500 gives 100 +
    // 310 = 410.
    expectLabels(FXF_D100S, {
        {-1, ""}, {0, "0.0 Sec"}, {99, "9.9 Sec"}, {100, "10.0 Sec"}, {189, "99.0 Sec"},
        {190, "100.0 Sec"}, {500, "410.0 Sec"}, {501, ""},
    });
    expectLabels(FXF_D100AS, {
        {-1, ""}, {0, "0.0 Sec"}, {49, "9.8 Sec"}, {50, "10.0 Sec"}, {189, "288.0 Sec"}, {190, ""},
    });
    // Values below 0 follow the last line and show its magnitude: 12 + 0.5 x (v - 210).
    expectLabels(FXF_2150sec, {
        {0, "0.00 Sec"}, {49, "0.49 Sec"}, {50, "0.50 Sec"}, {139, "4.95 Sec"}, {140, "5.00 Sec"},
        {209, "11.90 Sec"}, {210, "12.00 Sec"}, {229, "21.50 Sec"}, {-1, "93.50 Sec"},
        {kMin, "4611686018427387997.00 Sec"},
    });
}

TEST(FxTimeFormatterTest, MillisecondScalesThatRunOn) {
    // The step widens from segment to segment, and the text jumps from 0.25 to 0.60 between 25 and
    // 26. Below 0 the last segment applies without its sign: 12 + (-1 - 105) = -94, shown as
    // "94.00 mS".
    expectLabels(FXF_D22msd, {
        {0, "0.00 mS"}, {25, "0.25 mS"}, {26, "0.60 mS"}, {69, "4.90 mS"}, {70, "5.00 mS"},
        {104, "11.80 mS"}, {105, "12.00 mS"}, {115, "22.00 mS"}, {-1, "94.00 mS"},
    });
    expectLabels(FXF_D230mS, {
        {0, "0.0 mS"}, {99, "9.9 mS"}, {100, "10.0 mS"}, {189, "99.0 mS"}, {190, "100.0 mS"},
        {300, "320.0 mS"}, {-1, "282.0 mS"},
    });
}

TEST(FxTimeFormatterTest, MillisecondScalesUpTo300) {
    expectLabels(FXF_D620mS, {
        {-1, ""}, {0, "0 mS"}, {98, "98 mS"}, {99, "100 mS"}, {123, "148 mS"}, {124, "150 mS"},
        {193, "495 mS"}, {194, "500 mS"}, {300, "1560 mS"}, {301, ""},
    });
    // Reaches longer times than FXF_D620mS over the same 0 to 300, as the last segment climbs by
    // 30: 500 + 30 x (300 - 83) = 7010.
    expectLabels(FXF_D620AmS, {
        {-1, ""}, {0, "0 mS"}, {29, "58 mS"}, {30, "60 mS"}, {47, "145 mS"}, {48, "150 mS"},
        {82, "490 mS"}, {83, "500 mS"}, {300, "7010 mS"}, {301, ""},
    });
    expectLabels(FXF_D720mS, {
        {-1, ""}, {0, "0.0 mS"}, {59, "5.9 mS"}, {60, "6.0 mS"}, {79, "9.8 mS"}, {80, "10.0 mS"},
        {119, "49.0 mS"}, {120, "50.0 mS"}, {144, "98.0 mS"}, {145, "100.0 mS"}, {184, "295.0 mS"},
        {185, "300.0 mS"}, {300, "1450.0 mS"}, {301, ""},
    });
    expectLabels(FXF_D720AmS, {
        {-1, ""}, {0, "0.0 mS"}, {29, "5.8 mS"}, {30, "6.0 mS"}, {37, "9.5 mS"}, {38, "10.0 mS"},
        {57, "48.0 mS"}, {58, "50.0 mS"}, {67, "95.0 mS"}, {68, "100.0 mS"}, {87, "290.0 mS"},
        {88, "300.0 mS"}, {300, "4540.0 mS"}, {301, ""},
    });
}

TEST(FxTimeFormatterTest, SignedTimesPutTheSignTogetherDifferently) {
    // The magnitude picks the segment and the sign goes in front only when there is a text, so 201
    // and -201 both give nothing.
    expectLabels(FXF_S200mS, {
        {0, "0.0 mS"}, {-1, "-0.2 mS"}, {49, "9.8 mS"}, {50, "10.0 mS"}, {94, "98.0 mS"},
        {-95, "-100.0 mS"}, {200, "520.0 mS"}, {201, ""}, {-201, ""}, {kMin, ""},
    });
    // Here the minus is added whether or not the magnitude has a text, so -225 gives a lone "-"
    // where 225 gives nothing. The lowest 64-bit value ends the same way.
    expectLabels(FXF_R60S, {
        {0, "0.00 mS"}, {-1, "-0.02 mS"}, {49, "0.98 mS"}, {50, "1.00 mS"}, {89, "4.90 mS"},
        {90, "5.00 mS"}, {99, "9.50 mS"}, {100, "10.00 mS"}, {109, "19.00 mS"}, {110, "20.00 mS"},
        {119, "38.00 mS"}, {120, "40.00 mS"}, {224, "560.00 mS"}, {225, ""}, {-225, "-"}, {kMin, "-"},
    });
}

TEST(FxTimeFormatterTest, ScaleEndingInInfinity) {
    // The last numeric value is 44, which gives 10 + 5 x 4 = 30.0; 45 alone reads "INF", and 46
    // has no text.
    expectLabels(FXF_R30inf, {
        {-1, ""}, {0, "0.0"}, {19, "1.9"}, {20, "2.0"}, {29, "3.8"}, {30, "4.0"}, {38, "8.0"},
        {39, "9.0"}, {40, "10.0"}, {44, "30.0"}, {45, "INF"}, {46, ""},
    });
}

TEST(FxTimeFormatterTest, DelayLengthsInBeatsAndTwentyFourths) {
    // Steps are 1/24 beat up to 120, then 2/24, then 4/24 from 168 and 12/24 from 228. So 229
    // gives "19 12/24 bts", with the fraction left unreduced, and 254 gives 19 + 26 x 12/24 = 32.
    expectLabels(FXF_DlyTime, {
        {-1, ""}, {0, "0 bts"}, {1, "1/24 bts"}, {23, "23/24 bts"}, {24, "1 bts"}, {25, "1 1/24 bts"},
        {47, "1 23/24 bts"}, {119, "4 23/24 bts"}, {120, "5 bts"}, {121, "5 2/24 bts"},
        {131, "5 22/24 bts"}, {167, "8 22/24 bts"}, {168, "9 bts"}, {169, "9 4/24 bts"},
        {173, "9 20/24 bts"}, {227, "18 20/24 bts"}, {228, "19 bts"}, {229, "19 12/24 bts"},
        {253, "31 12/24 bts"}, {254, "32 bts"}, {255, ""}, {kMax, ""},
    });
}

TEST(FxTimeFormatterTest, DelaySelection) {
    expectLabels(FXF_DlySel, {{-1, ""}, {0, "OFF"}, {1, "A"}, {4, "D"}, {5, ""}});
}

}  // namespace
}  // namespace fx_time_formatters_test
