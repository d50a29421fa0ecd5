// Effect times, delays and tempos.
#include "params/effects/fx_time_formatters.h"

#include <string_view>

#include "params/effects/fx_number_text.h"
#include "params/text/label_formatting.h"

namespace FX_Fun_Module {
namespace {

using namespace FxNumberText;
using LabelFormatting::decimal;
using LabelFormatting::listed;
using LabelFormatting::magnitude;

// A tempo of 0 does not set a tempo of its own: the effect follows the system tempo.
constexpr std::string_view kSystemTempo = "System";

// Seconds in tenths.
constexpr Piece kD100SPieces[] = {
    {0, 99, 0, 1, k0_0},
    {100, 189, 100, 10, k00_0},
    {190, 500, 1000, 10, k000_0},
};
// Steps of 0.2 up to 9.8 at 49, then steps of 2 from 10.0 at 50. Each piece starts one index after
// the one before it, as a gap would leave an index with an empty text.
constexpr Piece kD100ASPieces[] = {
    {0, 49, 0, 2, k0_0},
    {50, 189, 100, 20, k00_0},
};

// Seconds and milliseconds in hundredths; a value below the first piece follows the last line.
constexpr Piece k2150secPieces[] = {
    {0, 49, 0, 1, k0_00},
    {50, 139, 50, 5, k0_00},
    {140, 209, 500, 10, k0_00},
    {210, kNoEnd, 1200, 50, k0_00},
};
// The last piece has no end, so a value of 0 or more is found in some piece and the fallback to
// the last line serves negative values alone.
constexpr Piece kD22msdPieces[] = {
    {0, 25, 0, 1, k0_00},
    {26, 69, 60, 10, k0_00},
    {70, 104, 500, 20, k0_00},
    {105, kNoEnd, 1200, 100, k0_00},
};

// Milliseconds in tenths; a value below the first piece follows the last line.
constexpr Piece kD230mSPieces[] = {
    {0, 99, 0, 1, k0_0},
    {100, 189, 100, 10, k00_0},
    {190, kNoEnd, 1000, 20, k000_0},
};

// Whole milliseconds.
constexpr Piece kD620mSPieces[] = {
    {0, 98, 0, 1, kWhole},
    {99, 123, 100, 2, kWhole},
    {124, 193, 150, 5, kWhole},
    {194, 300, 500, 10, kWhole},
};
// Each start continues the scale: 29 shows 58 and 30 shows 60, 47 shows 145 and 48 shows 150, 82
// shows 490 and 83 shows 500. Changing a step or a first index moves the values after it, so the
// next start has to be checked too.
constexpr Piece kD620AmSPieces[] = {
    {0, 29, 0, 2, kWhole},
    {30, 47, 60, 5, kWhole},
    {48, 82, 150, 10, kWhole},
    {83, 300, 500, 30, kWhole},
};

// Milliseconds in tenths.
constexpr Piece kD720mSPieces[] = {
    {0, 59, 0, 1, k0_0},          {60, 79, 60, 2, k0_0},        {80, 119, 100, 10, k00_0},
    {120, 144, 500, 20, k00_0},   {145, 184, 1000, 50, k00_0},  {185, 300, 3000, 100, k00_0},
};
constexpr std::int64_t kD720AmSLast = 300;

// Milliseconds by magnitude: in tenths, and in hundredths.
constexpr Piece kS200mSPieces[] = {
    {0, 49, 0, 2, k0_0},
    {50, 94, 100, 20, k00_0},
    {95, 200, 1000, 40, k00_0},
};
// The pattern changes at 100, where the numbers reach 10.00. The last index, 224, shows 4000 + 104
// x 500 hundredths, "560.00".
constexpr Piece kR60SPieces[] = {
    {0, 49, 0, 2, k0_00},          {50, 89, 100, 10, k0_00},      {90, 99, 500, 50, k0_00},
    {100, 109, 1000, 100, k00_00}, {110, 119, 2000, 200, k00_00}, {120, 224, 4000, 500, k00_00},
};

// A plain scale in tenths that ends in "INF".
constexpr Piece kR30Pieces[] = {
    {0, 19, 0, 1, k0_0},  {20, 29, 20, 2, k0_0},  {30, 38, 40, 5, k0_0},
    {39, 39, 90, 0, k0_0}, {40, 44, 100, 50, k00_0},
};
// One past the last index of kR30Pieces, whose 44 shows "30.0".
constexpr std::int64_t kR30Infinite = 45;

// Delay lengths: each range counts `perBeat` values to a beat, each value `resolution` 24ths.
struct BeatRange {
    // perBeat x resolution must be 24 in each range, so that the remainder, times the resolution,
    // counts 24ths and stays below a whole beat.
    std::int64_t first;
    std::int64_t last;
    std::int64_t wholeAtFirst;
    std::int64_t perBeat;
    std::int64_t resolution;
};
// Longer delays get coarser steps, and wholeAtFirst carries on from the range before: 119 is 4
// 23/24 and 120 is 5, 167 is 8 22/24 and 168 is 9, 227 is 18 20/24 and 228 is 19.
constexpr BeatRange kBeatRanges[] = {
    {0, 119, 0, 24, 1},
    {120, 167, 5, 12, 2},
    {168, 227, 9, 6, 4},
    {228, 254, 19, 2, 12},
};

constexpr std::string_view kDelaySelection[] = {"OFF", "A", "B", "C", "D"};

// Leaves out whichever part is zero. With both zero it would write "0/24 bts", which is why
// FXF_DlyTime answers 0 before it gets here.
std::string beatsText(std::int64_t whole, std::int64_t numerator) {
    if (whole == 0) return decimal(numerator) + "/24 bts";
    if (numerator == 0) return decimal(whole) + " bts";
    return decimal(whole) + " " + decimal(numerator) + "/24 bts";
}

}  // namespace

// The sign is written apart from the magnitude, so -25 gives "-100 mS".
std::string FXF_D500mS(std::int64_t value) {
    return minusIfNegative(value) + scaled(0, 4, magnitude(value), kWhole) + " mS";
}

std::string FXF_D5000mS(std::int64_t value) {
    return minusIfNegative(value) + scaled(0, 20, magnitude(value), kWhole) + " mS";
}

std::string FXF_25mS(std::int64_t value) { return scaled(0, 1, magnitude(value), k0_0) + " mS"; }

std::string FXF_D20mS(std::int64_t value) {
    return minusIfNegative(value) + scaled(0, 2, magnitude(value), k0_0) + " mS";
}

std::string FXF_BMP(std::int64_t value) {
    // Tested first, since 0 would otherwise read as a tempo of its own. Other values are written
    // as they stand, with no range check.
    if (value == 0) return std::string(kSystemTempo);
    return decimal(value) + " bpm";
}

// withUnit keeps the unit from standing alone: where no piece holds the value, as for 501 here,
// the whole text is empty.
std::string FXF_D100S(std::int64_t value) { return withUnit(pieceText(kD100SPieces, value), " Sec"); }
std::string FXF_D100AS(std::int64_t value) { return withUnit(pieceText(kD100ASPieces, value), " Sec"); }
// These three never give an empty text. A value below 0 continues the last line downwards and
// shows its magnitude without a sign, so -1 reads "93.50 Sec" here.
std::string FXF_2150sec(std::int64_t value) { return pieceTextOrLast(k2150secPieces, value) + " Sec"; }
std::string FXF_D22msd(std::int64_t value) { return pieceTextOrLast(kD22msdPieces, value) + " mS"; }
std::string FXF_D230mS(std::int64_t value) { return pieceTextOrLast(kD230mSPieces, value) + " mS"; }
std::string FXF_D620mS(std::int64_t value) { return withUnit(pieceText(kD620mSPieces, value), " mS"); }
std::string FXF_D620AmS(std::int64_t value) { return withUnit(pieceText(kD620AmSPieces, value), " mS"); }
std::string FXF_D720mS(std::int64_t value) { return withUnit(pieceText(kD720mSPieces, value), " mS"); }

std::string FXF_D720AmS(std::int64_t value) {
    // kDecadeSteps runs on without bound, so the upper limit has to be set here; 300 shows "4540.0
    // mS". Negative values need no test, as no piece holds them.
    if (value > kD720AmSLast) return {};
    return withUnit(pieceText(kDecadeSteps, value), " mS");
}

std::string FXF_S200mS(std::int64_t value) {
    const auto number = magnitudeText(kS200mSPieces, value);
    // Tested before the sign is written, so a value beyond 200 in either direction gives an empty
    // text and not a lone "-".
    if (!number) return {};
    return minusIfNegative(value) + *number + " mS";
}

std::string FXF_R60S(std::int64_t value) {
    return minusIfNegative(value) + withUnit(magnitudeText(kR60SPieces, value), " mS");
}

std::string FXF_R30inf(std::int64_t value) {
    // No piece holds this index, so it needs its own answer; 46 and up, and negative values, fall
    // through to the empty text.
    if (value == kR30Infinite) return "INF";
    return pieceText(kR30Pieces, value).value_or("");
}

std::string FXF_DlyTime(std::int64_t value) {
    if (value == 0) return "0 bts";
    for (const BeatRange& range : kBeatRanges) {
        if (value < range.first || value > range.last) continue;
        const std::int64_t steps = value - range.first;
        // Quotient and remainder of the steps give whole beats and 24ths. Value 200 is 32 steps
        // into the range from 168: 32 / 6 adds 5 beats to 9, and the remainder 2 x 4 makes 8, "14
        // 8/24 bts".
        return beatsText(range.wholeAtFirst + steps / range.perBeat, (steps % range.perBeat) * range.resolution);
    }
    return {};
}

std::string FXF_DlySel(std::int64_t value) { return listed(kDelaySelection, value); }

}  // namespace FX_Fun_Module
