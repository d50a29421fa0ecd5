#include "params/labels/master_scale_labels.h"

#include <cmath>
#include <span>
#include <string_view>

#include "codec/midi_codec.h"
#include "params/text/label_formatting.h"

namespace ZR5_Labels_Module {
namespace {

using LabelFormatting::fixedUnits;
using LabelFormatting::listed;
using LabelFormatting::Segment;
using LabelFormatting::segmentNumber;

constexpr std::string_view kMasterDestinations[] = {
    "LOCAL", "MIDI", "MIDI+LOCAL", "USB_MIDI", "USB_MIDI+LOCAL", "USB_MIDI MIDI", "USB_MIDI+MIDI+LOCAL",
};

constexpr std::string_view kDigitalOutputs[] = {
    "44.1 KHz", "48 KHz", "88.2 KHz", "96 KHz", "176.4 KHz", "192 KHz",
    "EXT 20-60 K", "EXT 60-120 K", "EXT 120-220 K", "MUTED",
};

constexpr std::string_view kPressureMaps[] = {
    "1 Linear", "2 Easy", "3 Easier", "4 Easiest", "5 Hard", "6 Harder", "7 Hardest",
};

constexpr std::string_view kVelocityMaps[] = {
    "1 Linear", "2 Light 1", "3 Light 2", "4 Light 3", "5 Hard 1",
    "6 Hard 2", "7 Hard 3",  "8 Piano Touch", "9 Easy Touch", "10 GM Receive",
};

// Short times in tenths of a millisecond.
constexpr Segment kMasterShortTimes[] = {{0, 99, 0, 1}, {100, 189, 100, 10}, {190, 255, 1000, 20}};

// Long times in milliseconds.
constexpr Segment kLongTimes[] = {
    {0, 59, 0, 1},        {60, 104, 60, 2},       {105, 174, 150, 5},
    {175, 224, 500, 10},  {225, 244, 1000, 50},   {245, 255, 2000, 100},
};

// Frequencies below the note scale: values -11..-1 in hertz, and -28..-12 all at the lowest.
constexpr std::int64_t kLowFrequencies[] = {8, 9, 9, 10, 11, 11, 12, 13, 13, 14, 15};
constexpr std::int64_t kFirstListedFrequency = -11;
constexpr std::int64_t kFirstLowestFrequency = -28;
using MIDI_codec_Module::kHighestNote;

// Ratios in tenths, up to 84; 85..89 are fixed texts.
constexpr Segment kRatios[] = {{0, 39, 10, 1}, {40, 64, 50, 2}, {65, 84, 100, 5}};
constexpr std::string_view kHighRatios[] = {"20.0:1", "30.0:1", "50.0:1", "100.0:1", "INF"};
constexpr std::int64_t kFirstHighRatio = 85;

// Band widths: 0..24 fixed texts, then thousandths.
constexpr std::string_view kNarrowWidths[] = {
    "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018",
    "0.019", "0.020", "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034",
    "0.035", "0.038", "0.040", "0.041", "0.044", "0.045", "0.048",
};
constexpr Segment kWidths[] = {{25, 34, 50, 5}, {35, 44, 100, 10}, {45, 59, 200, 20}, {60, 151, 500, 50}};

// The entry of a list whose first entry stands for value `first`; empty outside the list.
std::string listedFrom(std::span<const std::string_view> list, std::int64_t first, std::int64_t value) {
    if (value < first) return {};
    return listed(list, value - first);
}

// A scale number in units of 10^-decimals (whole numbers for 0) with a suffix; empty outside the
// scale. Every scale here starts at 0 or above and grows.
std::string scaled(std::span<const Segment> scale, std::int64_t value, int decimals, std::string_view suffix) {
    std::int64_t units = 0;
    if (!segmentNumber(scale, value, units)) return {};
    const std::string number = decimals == 0 ? LabelFormatting::decimal(units)
                                             : fixedUnits(static_cast<std::uint64_t>(units), decimals);
    return number + std::string(suffix);
}

// Whole hertz: note value v + 12 tempered from A = 440 Hz, the lists below the scale, else 0.
std::int64_t hertz(std::int64_t value) {
    if (value >= 0 && value <= kHighestNote) {
        return std::llround(440.0 * std::exp2(static_cast<double>(value - 57) / 12.0));
    }
    if (value >= kFirstListedFrequency && value < 0) {
        return kLowFrequencies[static_cast<std::size_t>(value - kFirstListedFrequency)];
    }
    if (value >= kFirstLowestFrequency && value < kFirstListedFrequency) return kLowFrequencies[0];
    return 0;
}

}  // namespace

std::string MSF_Destin(std::int64_t value) { return listedFrom(kMasterDestinations, 1, value); }
std::string MSF_DigiOut(std::int64_t value) { return listed(kDigitalOutputs, value); }
std::string MSF_PressMap(std::int64_t value) { return listedFrom(kPressureMaps, 1, value); }
std::string MSF_VeloMap(std::int64_t value) { return listedFrom(kVelocityMaps, 1, value); }

std::string SCE_228ms(std::int64_t value) { return scaled(kMasterShortTimes, value, 1, " mS"); }
std::string SCE_3000ms(std::int64_t value) { return scaled(kLongTimes, value, 0, " mS"); }

std::string SCE_25088_Frq(std::int64_t value) { return LabelFormatting::decimal(hertz(value)) + " Hz"; }

std::string SCE_EQRatio(std::int64_t value) {
    if (value >= kFirstHighRatio) return listedFrom(kHighRatios, kFirstHighRatio, value);
    return scaled(kRatios, value, 1, ":1");
}

std::string SCE_EQWidth(std::int64_t value) {
    if (value >= 0 && value < static_cast<std::int64_t>(std::size(kNarrowWidths))) {
        return listed(kNarrowWidths, value);
    }
    return scaled(kWidths, value, 3, "");
}

}  // namespace ZR5_Labels_Module
