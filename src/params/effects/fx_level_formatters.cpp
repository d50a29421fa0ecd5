// Effect levels, rates of level change, percentages and ratios.
#include "params/effects/fx_formatters.h"

#include <string_view>

#include "params/effects/fx_number_text.h"
#include "params/text/label_formatting.h"

namespace FX_Fun_Module {
namespace {

using namespace FxNumberText;
using LabelFormatting::decimal;

// LFO depth in percent and level rates in dB/s, in tenths.
constexpr Piece kDepthPieces[] = {
    {0, 99, 0, 1, k0_0},
    {100, 189, 100, 10, k00_0},
    {190, kNoEnd, 1000, 20, k000_0},
};

// Level rates up to 300 dB/s, in tenths; a negative value follows the last line.
constexpr Piece kRate300Pieces[] = {
    {0, 59, 0, 1, k0_0},       {60, 79, 60, 2, k0_0},       {80, 119, 100, 10, k0_0},
    {120, 144, 500, 20, k0_0}, {145, kNoEnd, 1000, 50, k0_0},
};

constexpr std::int64_t kD300DBSLast = 300;
constexpr std::int64_t kPlain1000Last = 125;

// Percentages in tenths.
constexpr Piece kDphBPieces[] = {
    {0, 49, 0, 2, k0_0},
    {50, 94, 100, 20, k0_0},
    {95, kNoEnd, 1000, 40, k0_0},
};

// Compressor ratios in tenths. The 85..86 piece steps by 0.1, so 86 shows "20.1:1" (the master
// compressor's ratio scale shows 30.0 there).
constexpr Piece kCompRatioPieces[] = {
    {0, 39, 10, 1, k0_0},      {40, 64, 50, 2, k0_0},     {65, 84, 100, 5, k00_0},
    {85, 86, 200, 1, k00_0},   {87, 87, 500, 0, k00_0},   {88, 88, 1000, 0, k00_0},
};
constexpr std::int64_t kCompRatioInfinite = 89;

// Ratios 1 + 0.2 per index, in tenths.
constexpr Piece kCompRatioMPieces[] = {
    {0, 49, 10, 2, k0_0},
    {50, kNoEnd, 110, 2, k00_0},
};

// Side-chain mid widths: the first 25 values as the instrument lists them, then pieces in thousandths.
constexpr std::string_view kMidWidthTexts[] = {
    "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018",
    "0.019", "0.020", "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034",
    "0.035", "0.038", "0.040", "0.041", "0.044", "0.045", "0.048",
};
constexpr Piece kMidWidthPieces[] = {
    {25, 34, 50, 5, k0_000},
    {35, 44, 100, 10, k0_000},
    {45, 59, 200, 20, k0_000},
    {60, kNoEnd, 500, 50, k0_000},
};

// Gains in tenths of a decibel by magnitude: half decibels up to 127 (and down to -95), whole
// decibels from -96 down, -128 "OFF".
constexpr Piece kHalfDecibelPieces[] = {
    {0, 19, 0, 5, k0_0},
    {20, 127, 100, 5, k00_0},
};
constexpr Piece kWholeDecibelsBelow = {96, 127, 480, 10, k00_0};
constexpr std::int64_t kGainOff = -128;
constexpr std::int64_t kGainLowestHalf = -95;
constexpr std::int64_t kGainHighest = 127;

std::string boundedDecades(std::int64_t value, std::int64_t last, std::string_view unit) {
    if (value > last) return {};
    return withUnit(pieceText(kDecadeSteps, value), unit);
}

}  // namespace

std::string FXF_DB(std::int64_t value) { return decimal(value) + " dB"; }
std::string FXF_PerCent(std::int64_t value) { return decimal(value) + "%"; }
std::string FXF_WetDry(std::int64_t value) { return decimal(value) + "% Wet"; }

std::string FXF_LFODepth(std::int64_t value) { return withUnit(pieceText(kDepthPieces, value), "%"); }
std::string FXF_D230dbs(std::int64_t value) { return withUnit(pieceText(kDepthPieces, value), " dB/s"); }

std::string FXF_300db(std::int64_t value) { return pieceTextOrLast(kRate300Pieces, value) + " dB/s"; }

std::string FXF_D300DBS(std::int64_t value) { return boundedDecades(value, kD300DBSLast, " dB/s"); }
std::string FXF_1000(std::int64_t value) { return boundedDecades(value, kPlain1000Last, ""); }

std::string FXF_DphB(std::int64_t value) { return withUnit(pieceText(kDphBPieces, value), "%"); }

std::string FXF_CompRatio(std::int64_t value) {
    if (value == kCompRatioInfinite) return "INF";
    return withUnit(pieceText(kCompRatioPieces, value), ":1");
}

std::string FXF_CompRatioM(std::int64_t value) {
    return *magnitudeText(kCompRatioMPieces, value) + ":1";
}

std::string FXF_CmpSCMidW(std::int64_t value) {
    if (value >= 0 && value < static_cast<std::int64_t>(std::size(kMidWidthTexts))) {
        return std::string(kMidWidthTexts[value]);
    }
    return pieceText(kMidWidthPieces, value).value_or("");
}

std::string FXF_Gain(std::int64_t value) {
    if (value == kGainOff) return "OFF";
    if (value < kGainOff || value > kGainHighest) return {};
    if (value < kGainLowestHalf) return "-" + lineText(kWholeDecibelsBelow, -value) + " dB";
    return minusIfNegative(value) + *magnitudeText(kHalfDecibelPieces, value) + " dB";
}

}  // namespace FX_Fun_Module
