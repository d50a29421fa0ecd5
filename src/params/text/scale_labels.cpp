#include "params/text/scale_labels.h"

#include <string_view>

#include "params/text/label_formatting.h"

namespace ZR5_Labels_Module {
namespace {

using LabelFormatting::fixedPoint;
using LabelFormatting::fixedUnits;
using LabelFormatting::magnitude;
using LabelFormatting::Segment;
using LabelFormatting::segmentNumber;

// Delay times in thousandths of a second.
constexpr Segment kDelaySegments[] = {
    {0, 25, 0, 2},         {26, 35, 55, 5},       {36, 55, 110, 10},
    {56, 90, 320, 20},     {91, 170, 1050, 50},   {171, 220, 5100, 100},
    {221, 230, 10200, 200}, {231, 254, 12500, 500}, {255, 255, 25000, 0},
};

// Envelope and ASR times in hundredths of a second, from value 3 on (0..2 have fixed texts).
constexpr std::string_view kShortTimes[] = {"0 s", "0.002 s", "0.005 s"};
constexpr Segment kTimeSegments[] = {
    {3, 3, 1, 0},          {4, 102, 2, 2},        {103, 178, 200, 4},    {179, 228, 510, 10},
    {229, 238, 1050, 50},  {239, 248, 1600, 100}, {249, 255, 3000, 500},
};

// LFO rates in hundredths; the values -1..-4 are note values.
constexpr std::string_view kNoteValues[] = {"1/4 nt", "1/8 nt", "1/8 tr", "1/16 nt"};
constexpr Segment kRateSegments[] = {
    {0, 19, 0, 1}, {20, 35, 20, 5}, {36, 125, 100, 10}, {126, 175, 1000, 20}, {176, 200, 2000, 50},
};

// Portamento rates in tenths of a key per second.
constexpr Segment kPortamentoSegments[] = {
    {0, 20, 10, 2},        {21, 22, 53, 3},         {23, 31, 60, 5},       {32, 47, 110, 10},
    {48, 59, 280, 20},     {60, 61, 530, 30},       {62, 70, 600, 50},     {71, 86, 1100, 100},
    {87, 98, 2800, 200},   {99, 100, 5300, 300},    {101, 109, 6000, 500}, {110, 125, 11000, 1000},
    {126, 127, 28000, 2000},
};

// Pitch key tracking in cents per key, by the magnitude of the value.
constexpr Segment kKeyTrackSegments[] = {
    {0, 8, 0, 5},       {9, 33, 42, 2},      {34, 53, 91, 1},       {54, 77, 112, 2},
    {78, 86, 160, 5},   {87, 96, 220, 20},   {97, 112, 450, 50},    {113, 116, 1300, 100},
    {117, 120, 1800, 200},
};

// Pitch amounts in cents. The negative half is looked up by magnitude in its own table up to 117;
// from 118 on both halves agree.
constexpr Segment kVelTrackPositive[] = {
    {0, 19, 0, 1},        {20, 34, 22, 2},       {35, 45, 55, 5},      {46, 55, 110, 10},
    {56, 65, 220, 20},    {66, 77, 450, 50},     {78, 117, 1100, 100}, {118, 118, 5300, 0},
    {119, 121, 5500, 500}, {122, 122, 6700, 0},  {123, 123, 7200, 0},
};
constexpr Segment kVelTrackNegative[] = {
    {1, 19, 1, 1},      {20, 34, 20, 2},     {35, 44, 50, 5},       {45, 54, 100, 10},
    {55, 64, 200, 20},  {65, 76, 400, 50},   {77, 117, 1000, 100},
};

// Envelope-control factors: mantissas in tenths, scaled by a power of ten per 25 values.
constexpr std::int64_t kFactorMantissas[] = {10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 25, 27, 30,
                                             33, 36, 40, 43, 47, 50, 55, 61, 67, 73, 80, 90};
constexpr std::int64_t kFactorRange = 43;

std::string sign(std::int64_t value, std::string_view minus) {
    return value < 0 ? std::string(minus) : std::string();
}

}  // namespace

std::string PEP2MinMax(std::int64_t value) {
    std::int64_t ms = 0;
    segmentNumber(kDelaySegments, value, ms);
    return fixedUnits(static_cast<std::uint64_t>(ms), 3) + "s";
}

std::string PEPASR(std::int64_t value) {
    if (value >= 0 && value <= 2) return std::string(kShortTimes[value]);
    std::int64_t hundredths = 0;
    segmentNumber(kTimeSegments, value, hundredths);
    return fixedUnits(static_cast<std::uint64_t>(hundredths), 2) + "s";
}

std::string PEPLFOMinMax(std::int64_t value) {
    if (value >= -4 && value <= -1) return std::string(kNoteValues[-value - 1]);
    std::int64_t hundredths = 0;
    segmentNumber(kRateSegments, value, hundredths);
    return fixedUnits(static_cast<std::uint64_t>(hundredths), 2) + " H";
}

std::string PEPPORTO(std::int64_t value) {
    std::int64_t tenths = 0;
    if (!segmentNumber(kPortamentoSegments, value, tenths)) return {};
    return fixedUnits(static_cast<std::uint64_t>(tenths), 1) + " Key/s";
}

std::string PEP1KeyTrk(std::int64_t value) {
    if (value < -120 || value > 120) return {};
    std::int64_t cents = 0;
    segmentNumber(kKeyTrackSegments, value < 0 ? -value : value, cents);
    // The top of the positive half is written without a blank before the unit.
    const char* unit = value >= 113 ? "ct/key" : " ct/key";
    return sign(value, "-") + std::to_string(cents) + unit;
}

std::string PEP1VelTrk(std::int64_t value) {
    if (value < -123 || value > 123) return {};
    std::int64_t cents = 0;
    if (value >= 0 || !segmentNumber(kVelTrackNegative, -value, cents)) {
        segmentNumber(kVelTrackPositive, value < 0 ? -value : value, cents);
    }
    return sign(value, "-") + std::to_string(cents) + " ct";
}

std::string PEPEnvCntAdj(std::int64_t value) {
    if (value < -kFactorRange || value > kFactorRange) return {};
    // q = floor(value / 25); the mantissa index is value - 25q.
    const std::int64_t q = value >= 0 ? value / 25 : -((-value + 24) / 25);
    const std::int64_t tenths = kFactorMantissas[value - 25 * q];
    std::int64_t thousandths = tenths * 100;
    for (std::int64_t i = 0; i < q; ++i) thousandths *= 10;
    for (std::int64_t i = 0; i > q; --i) thousandths /= 10;
    return fixedUnits(static_cast<std::uint64_t>(thousandths), 3) + " x";
}

// Magnitude m times 0.2, in tenths: m / 5 whole and (m mod 5) * 2 tenths.
std::string PEPEnvDBAdj(std::int64_t value) {
    const std::uint64_t m = magnitude(value);
    return sign(value, "- ") + fixedPoint(m / 5, (m % 5) * 2, 1) + " dB";
}

// Magnitude m times 0.02, in hundredths: m / 50 whole and (m mod 50) * 2 hundredths.
std::string PEPEnvDBKey(std::int64_t value) {
    const std::uint64_t m = magnitude(value);
    return sign(value, "- ") + fixedPoint(m / 50, (m % 50) * 2, 2) + " dB";
}

std::string PEPLevKeyTrk(std::int64_t value) {
    const std::uint64_t m = magnitude(value);
    return sign(value, "-") + fixedPoint(m / 50, (m % 50) * 2, 2) + " dB/key";
}

std::string PEP_L10Hz(std::int64_t value) {
    if (value < -100 || value > 100) return {};
    return sign(value, "-") + fixedUnits(magnitude(value) * 10, 2) + " Hz";
}

}  // namespace ZR5_Labels_Module
