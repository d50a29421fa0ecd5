/*
 * Turns a raw organ parameter value into the text shown for it. Let_QH7_Label picks a formatter by
 * value-text code: word lists go through named, which guards the index, and numbers with decimals
 * go through fixed, which works on whole tenths, hundredths or thousandths. Of the formatters
 * here, only leakage and frequency compute in floating point. The code holds nothing but
 * constants, so calls may come in any order.
 */
#include "params/labels/organ_mode_labels.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "model/parameters/organ_parameter_description.h"
#include "params/text/scale_labels.h"

namespace QH7_Module {

namespace {

using organ_parameters::ValueText;

// A code no organ parameter carries: decibels in half steps.
constexpr int kHalfDecibels = 19;

std::string str(long long v) { return std::to_string(v); }

// "-" before a negative magnitude, then `units` / `per` with `decimals` decimals.
std::string fixed(long long units, int per, int decimals) {
    // The sign is taken off here and written from `units` below, because a whole part of 0 cannot
    // carry it: fixed(-5, 10, 1) must read "-0.5".
    const long long m = std::llabs(units);
    // The remainder brings no leading zeros; unpadded, fixed(5, 1000, 3) would read "0.5" instead
    // of "0.005".
    std::string fraction = str(m % per);
    while (static_cast<int>(fraction.size()) < decimals) fraction.insert(fraction.begin(), '0');
    return (units < 0 ? "-" : "") + str(m / per) + "." + fraction;
}

// The text of list entry `value`, or the empty text outside the list.
std::string named(std::span<const char* const> names, int value) {
    // Tested while still signed: a negative value cast to size_t would become a huge index.
    if (value < 0 || value >= static_cast<int>(names.size())) return "";
    return names[static_cast<std::size_t>(value)];
}

// In this list and those below the position is the parameter value, so inserting or reordering
// entries changes the text of existing values.
constexpr std::array<const char*, 6> kLeakModes{"None", "Type A", "Type X", "Type Y", "Type Z", "Type R"};
constexpr std::array<const char*, 2> kSlowFast{"Slow", "Fast"};
constexpr std::array<const char*, 4> kPedalModes{"None", "Sustain", "Sostenuto", "Soft"};
constexpr std::array<const char*, 4> kOrganMaps{"Equal", "Vorn's", "Lum's", "Tarn's"};
constexpr std::array<const char*, 4> kWheelVolumeMaps{"Equal", "Bright", "Mellow", "Junky"};
constexpr std::array<const char*, 2> kSoftLoud{"Soft", "Loud"};
constexpr std::array<const char*, 2> kLowHigh{"Low", "High"};
constexpr std::array<const char*, 3> kNoteAttacks{"Normal", "Hard", "Perc Hard"};
constexpr std::array<const char*, 2> kDrawbarModes{"PRESET", "LIVE"};
constexpr std::array<const char*, 2> kDrawbarSteps{"1 - 127", "0 - 8"};

// Vibrato 1 to 3 for 0..2, chorus 1 to 3 for 3..5.
constexpr int kVibratos = 3;
constexpr int kSelections = 6;
std::string vibratoChorus(int v) {
    if (v < 0 || v >= kSelections) return "";
    // Both halves count from 1: 2 gives "Vib 3", 3 gives "Chr 1".
    return v < kVibratos ? "Vib " + str(v + 1) : "Chr " + str(v - kVibratos + 1);
}

// v x 1.51 x 0.5 taken to single precision and cut towards zero, less 96.
std::string leakage(int v) {
    // 100 gives 75.5, cut to 75, hence "-21 dB". The step through float matters: it can lift a
    // product a hair below a whole number onto it before the cut.
    const int b = static_cast<int>(static_cast<float>(v * 1.51 * 0.5));
    return str(static_cast<long long>(b) - 96) + " dB";
}

// Half decibels (c = v / 2): c with one decimal from 0 to 999, otherwise its shortest text.
std::string halfDecibels(int v) {
    const long long c2 = v;
    // Half decibels times 5 are tenths: 5 gives 25, "2.5 dB". Whole values keep their decimal only
    // in this range: 4 reads "2.0 dB", -4 reads "-2 dB".
    if (c2 >= 0 && c2 <= 2 * 999) return fixed(c2 * 5, 10, 1) + " dB";
    if (c2 % 2 == 0) return str(c2 / 2) + " dB";
    return fixed(c2 * 5, 10, 1) + " dB";
}

// An attenuation of v / 2 - 96 dB: "0 dB" at 0, "-" and one decimal below it (down to -999 dB), and
// the empty text above 0 or below -999 dB.
std::string attenuation(int v) {
    // Counts half decibels from the value 192: 191 is -1 and reads "-0.5 dB", 0 is -192 and reads
    // "-96.0 dB".
    const long long c2 = static_cast<long long>(v) - 2 * 96;
    if (c2 == 0) return "0 dB";
    if (c2 < 0 && c2 >= -2 * 999) return fixed(c2 * 5, 10, 1) + " dB";
    return "";
}

// The click decay: 0.005 s per step from 0.005 s at 0.
std::string clickDecay(int v) { return fixed((static_cast<long long>(v) + 1) * 5, 1000, 3) + " s"; }

std::string barChoice(int v) { return v == 0 ? " None" : " DrawBar  " + str(v); }

}  // namespace

std::string QH7_25088_Frq(int value) {
    constexpr int kLastNote = 127;
    constexpr int kA440Value = 57;
    long long f = 0;
    // Twelve steps make an octave, so 45 gives 220. The floor does the rounding; llround only
    // converts a number that is already whole.
    if (value >= 0 && value <= kLastNote) f = std::llround(std::floor(440.0 * std::exp2((value - kA440Value) / 12.0) + 0.5));
    return str(f) + " Hz";
}

std::string QH7_01_510s(int value) {
    const long long v = value;
    // The two scales meet at 2 hundredths: 1 and 2 both read "0.02 s", 3 reads "0.04 s".
    const long long hundredths = v == 0 || v == 1 ? 1 + v : 2 * v - 2;
    return fixed(hundredths, 100, 2) + " s";
}

std::string Let_QH7_Label(int /*channel*/, int code, int value) {
    const long long v = value;
    if (code == kHalfDecibels) return halfDecibels(value);
    switch (static_cast<ValueText>(code)) {
        case ValueText::Decimal: return str(v);
        case ValueText::EqGain: return ZR5_Labels_Module::PEPEnvDBAdj(v);
        case ValueText::EqFrequency: return QH7_25088_Frq(value);
        case ValueText::EqWidth: return str(2 * v) + " ST";
        case ValueText::Leakage: return leakage(value);
        case ValueText::LeakMode: return named(kLeakModes, value);
        case ValueText::SlowFast: return named(kSlowFast, value);
        case ValueText::VibratoChorus: return vibratoChorus(value);
        case ValueText::Decibels: return str(v) + " dB";
        case ValueText::PedalMode: return named(kPedalModes, value);
        case ValueText::Semitones: return str(v) + " ST";
        case ValueText::OrganMap: return named(kOrganMaps, value);
        case ValueText::WheelVolumeMap: return named(kWheelVolumeMaps, value);
        case ValueText::SoftLoud: return named(kSoftLoud, value);
        case ValueText::LowHigh: return named(kLowHigh, value);
        case ValueText::Percent: return str(v) + " %";
        case ValueText::TenthDecibels: return fixed(v, 10, 1) + " dB";
        case ValueText::DecayTime: return QH7_01_510s(value);
        case ValueText::BarChoice: return barChoice(value);
        case ValueText::ClickDecay: return clickDecay(value);
        case ValueText::NoteAttack: return named(kNoteAttacks, value);
        case ValueText::DrawbarMode: return named(kDrawbarModes, value);
        case ValueText::DrawbarSteps: return named(kDrawbarSteps, value);
        case ValueText::Level: return attenuation(value);
        case ValueText::UpsideDown: return "";
        case ValueText::OffOn: return value == 0 ? "OFF" : "ON";
        case ValueText::None: return "";
    }
    return "";
}

}  // namespace QH7_Module
