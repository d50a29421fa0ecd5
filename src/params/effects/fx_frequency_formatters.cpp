// Effect frequencies and pitch amounts: rates in hertz, semitone frequency tables and cents.
#include "params/effects/fx_formatters.h"

#include <cmath>
#include <string_view>

#include "params/effects/fx_number_text.h"
#include "params/text/label_formatting.h"

namespace FX_Fun_Module {
namespace {

using namespace FxNumberText;
using LabelFormatting::decimal;
using LabelFormatting::magnitude;

constexpr std::int64_t kL10HzLast = 127;

// Fine pitch in hundredths of a cent; the 8..54 piece starts one step of 0.01 above 0.07.
constexpr Piece kCT5Pieces[] = {
    {0, 7, 0, 1, k0_00},
    {8, 54, 8, 2, k0_00},
    {55, 74, 100, 5, k0_00},
    {75, kNoEnd, 200, 10, k0_00},
};

// Pitch in tenths of a cent.
constexpr Piece kCT100100Pieces[] = {
    {0, 49, 0, 1, k0_0},
    {50, 189, 100, 20, k00_0},
};

// Pitch in whole cents by magnitude. At 127 the effect scale shows 12800 (the layer pitch scale of
// the same instrument shows 10800 there).
constexpr Piece kCentPieces[] = {
    {0, 12, 0, 2, kWhole},         {13, 13, 27, 0, kWhole},       {14, 19, 30, 5, kWhole},
    {20, 23, 60, 10, kWhole},      {24, 25, 100, 20, kWhole},     {26, 32, 150, 50, kWhole},
    {33, 124, 500, 100, kWhole},   {125, 125, 10000, 0, kWhole},  {126, 126, 10400, 0, kWhole},
    {127, 127, 12800, 0, kWhole},
};

// Low frequencies in whole hertz: equal-tempered semitones with 440 Hz at index 73, rounded, the
// lowest indices as plain numbers.
constexpr Piece kLowHertzPieces[] = {
    {0, 19, 0, 1, kWhole},   {20, 23, 21, 1, kWhole},  {24, 25, 26, 2, kWhole},
    {26, 26, 29, 0, kWhole}, {27, 32, 31, 2, kWhole},
};
constexpr std::int64_t kLowHertzListFirst = 33;
constexpr std::int64_t kLowHertzList[] = {
    44,  46,  49,  52,  55,  58,  62,  65,  69,  73,  78,  82,  87,  92,  98,  104, 110,
    117, 123, 131, 139, 147, 156, 165, 175, 185, 196, 208, 220, 233, 247, 262, 277, 294,
};

// Frequencies in whole hertz: the lowest indices from the list, then equal-tempered semitones with
// 440 Hz at index 69 (index 31 continues the semitone rule and shows 49 Hz).
constexpr std::int64_t kSemitoneList[] = {
    8,  8,  9,  9,  10, 11, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21,
    22, 23, 24, 26, 28, 29, 31, 33, 35, 37, 39, 41, 44, 46, 49,
};
constexpr std::int64_t kSemitoneLast = 139;
constexpr std::int64_t kA440Index = 69;

std::int64_t semitoneHertz(std::int64_t index) {
    return static_cast<std::int64_t>(
        std::floor(440.0 * std::pow(2.0, static_cast<double>(index - kA440Index) / 12.0) + 0.5));
}

}  // namespace

std::string FXF_CT01_1(std::int64_t value) { return decimal(value) + " ct"; }

std::string FXF_510Hz(std::int64_t value) {
    return minusIfNegative(value) + scaled(0, 2, magnitude(value), k0_00) + " Hz";
}

std::string FXF_1020ct(std::int64_t value) {
    return minusIfNegative(value) + scaled(0, 4, magnitude(value), k0_00) + " Ct";
}

std::string FXF_L10Hz(std::int64_t value) {
    if (value > kL10HzLast) return {};
    return withUnit(pieceText(kHundredthSteps, value), " Hz");
}

std::string FXF_CT5(std::int64_t value) { return withUnit(pieceText(kCT5Pieces, value), " ct"); }

std::string FXF_CT100100(std::int64_t value) { return withUnit(pieceText(kCT100100Pieces, value), " ct"); }

std::string FXF_5400ct(std::int64_t value) {
    return minusIfNegative(value) + withUnit(magnitudeText(kCentPieces, value), " ct");
}

std::string FXF_294Hz(std::int64_t value) {
    const std::int64_t listEnd = kLowHertzListFirst + static_cast<std::int64_t>(std::size(kLowHertzList));
    if (value >= kLowHertzListFirst && value < listEnd) {
        return decimal(kLowHertzList[value - kLowHertzListFirst]) + " Hz";
    }
    return withUnit(pieceText(kLowHertzPieces, value), " Hz");
}

std::string FXF_25088HZ(std::int64_t value) {
    if (value < 0 || value > kSemitoneLast) return "0 Hz";
    if (value < static_cast<std::int64_t>(std::size(kSemitoneList))) return decimal(kSemitoneList[value]) + " Hz";
    return decimal(semitoneHertz(value)) + " Hz";
}

}  // namespace FX_Fun_Module
