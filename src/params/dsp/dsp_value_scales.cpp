#include "params/dsp/dsp_value_scales.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "params/text/key_names.h"
#include "params/text/label_formatting.h"

namespace ALg_DSPModule {
namespace {

using LabelFormatting::fixedUnits;
using LabelFormatting::Segment;
using LabelFormatting::segmentNumber;

// Filter frequencies in whole hertz of keys 12..139 (values -48..79): equal temperament with key 69
// at 440 Hz, rounded half up.
constexpr int kLowestFrequencyValue = -48;
constexpr int kFrequencies[128] = {
    16,    17,    18,    19,    21,    22,    23,    24,    26,    28,    29,    31,
    33,    35,    37,    39,    41,    44,    46,    49,    52,    55,    58,    62,
    65,    69,    73,    78,    82,    87,    92,    98,    104,   110,   117,   123,
    131,   139,   147,   156,   165,   175,   185,   196,   208,   220,   233,   247,
    262,   277,   294,   311,   330,   349,   370,   392,   415,   440,   466,   494,
    523,   554,   587,   622,   659,   698,   740,   784,   831,   880,   932,   988,
    1047,  1109,  1175,  1245,  1319,  1397,  1480,  1568,  1661,  1760,  1865,  1976,
    2093,  2217,  2349,  2489,  2637,  2794,  2960,  3136,  3322,  3520,  3729,  3951,
    4186,  4435,  4699,  4978,  5274,  5588,  5920,  6272,  6645,  7040,  7459,  7902,
    8372,  8870,  9397,  9956,  10548, 11175, 11840, 12544, 13290, 14080, 14917, 15804,
    16744, 17740, 18795, 19912, 21096, 22351, 23680, 25088,
};

// Bandwidths in thousandths of an octave: values 0..24 from the instrument's table, then linear runs.
constexpr std::int64_t kBandwidths[25] = {10, 10, 11, 13, 14, 15, 15, 16, 18, 19, 20, 21, 24,
                                          25, 28, 30, 31, 34, 35, 38, 40, 41, 44, 45, 48};
constexpr Segment kBandwidthSegments[] = {
    {25, 34, 50, 5}, {35, 44, 100, 10}, {45, 59, 200, 20}, {60, 150, 500, 50},
};

// Octave depths in hundredths, by the magnitude of the value.
constexpr Segment kOctaveDepths[] = {
    {0, 9, 0, 1}, {10, 54, 10, 2}, {55, 74, 100, 5}, {75, 105, 200, 10},
};

// Cents, by the magnitude of the value.
constexpr Segment kCentSteps[] = {
    {0, 12, 0, 2},       {13, 13, 27, 0},     {14, 19, 30, 5},      {20, 23, 60, 10},
    {24, 25, 100, 20},   {26, 32, 150, 50},   {33, 124, 500, 100},  {125, 127, 10000, 400},
};

// Shaper amounts in thousandths over the stored byte read as signed: 2..127 and on through
// -127..-17 (-128 has a text of its own).
constexpr Segment kShaperAmounts[] = {
    {2, 98, 15, 5}, {99, 127, 500, 10}, {-127, -108, 800, 10}, {-107, -58, 1000, 20}, {-57, -17, 2000, 50},
};
constexpr int kShaperAmountTop = -128;

// Shaper depths in thousandths, by the magnitude of the value.
constexpr Segment kShaperDepths[] = {
    {0, 39, 0, 5}, {40, 69, 200, 10}, {70, 94, 500, 20}, {95, 125, 1000, 100},
};

std::int64_t magnitude(int value) { return value < 0 ? -static_cast<std::int64_t>(value) : value; }

std::string sign(int value, std::string_view minus) { return value < 0 ? std::string(minus) : std::string(); }

// A count of hundredths or thousandths written with that many decimals.
std::string fixed(std::int64_t units, int decimals) { return fixedUnits(static_cast<std::uint64_t>(units), decimals); }

}  // namespace

std::string Fun_BP_Frq(int value) {
    const std::int64_t index = static_cast<std::int64_t>(value) - kLowestFrequencyValue;
    const int hertz = index >= 0 && index < 128 ? kFrequencies[static_cast<std::size_t>(index)] : 0;
    return Key_Piano_Module::KEYLIST(static_cast<std::int64_t>(value) + 60) + " " + std::to_string(hertz) + " Hz";
}

std::string Fun_BPW(int value) {
    std::int64_t thousandths = 0;
    if (value >= 0 && value < 25) {
        thousandths = kBandwidths[static_cast<std::size_t>(value)];
    } else {
        segmentNumber(kBandwidthSegments, value, thousandths);
    }
    return fixed(thousandths, 3) + " Oct";
}

std::string Fun_BP_OctK(int value) { return sign(value, "-") + fixed(2 * magnitude(value), 3) + " Oct/k"; }

std::string Fun_BP_OctV(int value) {
    std::int64_t hundredths = 0;
    if (!segmentNumber(kOctaveDepths, magnitude(value), hundredths)) return {};
    return sign(value, "-") + fixed(hundredths, 2) + " Oct";
}

std::string Fun_DBKey(int value) { return sign(value, "- ") + fixed(2 * magnitude(value), 2) + " dB/key"; }

// The sign of the value selects the mode; a bipolar start counts its keys down from 128.
std::string Fun_KStart(int value) {
    if (value >= 0) return Key_Piano_Module::KEYLIST(value) + " UniP";
    return Key_Piano_Module::KEYLIST(static_cast<std::int64_t>(value) + 129) + " BiP";
}

std::string Fun_LPN_KtCt(int value) { return std::to_string(2 * static_cast<std::int64_t>(value)) + " ct/key"; }

std::string Fun_LPN_VtCt(int value) {
    std::int64_t cents = 0;
    if (!segmentNumber(kCentSteps, magnitude(value), cents)) return {};
    return sign(value, "- ") + std::to_string(cents) + " ct";
}

std::string Fun_ShapAmt(int value) {
    if (value == kShaperAmountTop) return "0.79";
    std::int64_t thousandths = 0;
    if (!segmentNumber(kShaperAmounts, value, thousandths)) return "0.005";
    return fixed(thousandths, 3);
}

std::string Fun_ShapKt(int value) {
    std::string digits = std::to_string(magnitude(value));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return (value < 0 ? "- 0." : "0.") + digits + "x/key";
}

std::string Fun_ShapV(int value) {
    std::int64_t thousandths = 0;
    if (!segmentNumber(kShaperDepths, magnitude(value), thousandths)) return {};
    return sign(value, "- ") + fixed(thousandths, 3);
}

std::string Fun_Wrap_DB(int value) { return sign(value, "- ") + fixed(25 * magnitude(value), 2) + " dB"; }

}  // namespace ALg_DSPModule
