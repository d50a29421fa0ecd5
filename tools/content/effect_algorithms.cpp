#include "effect_algorithms.h"

#include <stdexcept>

#include "effect_parameters.h"
#include "codec/decimal_text.h"

namespace content {

namespace {

// Id, name, category (the box type), offset of the parameters in words, parameters in box order.
constexpr EffectAlgorithm kAlgorithms[] = {
    {1, "Hall Reverb", "Rvrb", 1,
     {{"Wet/Dry", "Out Gain", "Room Type", "Reverb Time", "Pre Delay", "Diffusion", "Hall Size"}}},
    {2, "Chorus Reverb", "CRvb", 2,
     {{"Wet/Dry", "Out Gain", "Chorus Depth", "LFO Rate", "Decay Time", "Reverb Order", "Space"}}},
    {3, "Chorus Delay Verb", "CDRv", 1,
     {{"Wet/Dry", "Out Gain", "Delay Time", "Feedback", "Delay Chorus Order", "Space Type", "LFO Phase"}}},
    {4, "Gated Reverb", "GRvb", 0,
     {{"Wet/Dry", "Out Gain", "Gate Type", "Gate Time", "Sidechain", "Attack", "Release"}}},
    {5, "Stereo Delay", "Dly ", 2,
     {{"Wet/Dry", "Out Gain", "Delay L", "Delay R", "Depth", "Tempo", "Delay Beats", "Delay Select"}}},
    {6, "Delay Reverb", "DlyR", 1, {{"Wet/Dry", "Out Gain", "Delay Order", "Echo Time", "Plate Type", "Hold Time"}}},
    {7, "Stereo Chorus", "Chor", 1, {{"Wet/Dry", "Out Gain", "Rate", "Detune", "Width", "LFO Shape", "Vib/Chorus"}}},
    {8, "Flanger", "Flng", 0,
     {{"Wet/Dry", "Out Gain", "LFO Mode", "Mod Depth", "Rate Multiplier", "Phase Offset", "Wave"}}},
    {9, "Flange Delay", "FDly", 2,
     {{"Wet/Dry", "Out Gain", "Flange Delay Order", "Long Delay", "Feedback", "Swing"}}},
    {10, "Phaser", "Phsr", 1, {{"Wet/Dry", "Out Gain", "Stereo Phase", "Filter Mode", "Sweep", "LFO Depth", "Taps"}}},
    {11, "Compressor", "Cmpr", 1,
     {{"Out Gain", "Comp Ratio", "Attack Time", "Release Time", "Cut Level", "SC Mid Width", "Detect"}}},
    {12, "Distortion", "Dist", 0, {{"Wet/Dry", "Out Gain", "Drive", "Tone", "Dist Place", "Cabinet"}}},
    {13, "Tremolo", "Trem", 1, {{"Out Gain", "Beat Rate", "Depth", "LFO Config", "Channel"}}},
    {14, "Auto Panner", "Pan ", 1, {{"Out Gain", "LFO Rate", "Angle", "Mic Spacing", "Direction"}}},
    {15, "Rotary Speaker", "QH7a", 2, {{"Out Gain", "Speed", "Rotor", "Speaker Size", "Distance", "Balance"}}},
    {16, "Rotary Cabinet", "QH7b", 2, {{"Out Gain", "Speed", "Height", "Drive", "Vib/Chorus", "Mic Spacing"}}},
    {17, "Parametric EQ", "EQ  ", 0,
     {{"Out Gain", "Frequency", "Boost", "Resonance", "Band", "Low Frequency", "Enable"}}},
    {18, "Enhancer", "Enhc", 1, {{"Wet/Dry", "Out Gain", "Crossover", "Harmonics", "Contour", "In Gain"}}},
    {19, "Multi Filter", "Filt", 1, {{"Wet/Dry", "Out Gain", "Filter Type", "Cutoff", "Resonance", "Fade Rate"}}},
    {20, "Stimulator", "Stim", 0, {{"Out Gain", "Level", "Intensity", "Harmonic", "Tilt"}}},
    {21, "Ring Mod Reverb", "RMod", 1, {{"Wet/Dry", "Out Gain", "Mod Mode", "Pitch Shift", "Decay Rate"}}},
    {22, "Frequency Shifter", "Freq", 1, {{"Wet/Dry", "Out Gain", "Shift Factor", "Fine Tune", "Shift"}}},
    {23, "LFO Phaser", "PLFO", 2, {{"Out Gain", "LFO Shape", "LFO Phase", "Rate Multiplier", "Multiplier"}}},
    {24, "Guitar Room", "GLvb", 1, {{"Wet/Dry", "Out Gain", "Room Size", "Early Delay", "Slap Delay", "Cabinet"}}},
    {25, "Large Reverb", "Lvrb", 2, {{"Wet/Dry", "Out Gain", "Space Type", "Freeze Time", "Density", "Smear"}}},
    {26, "Stereo Imager", "Ster", 0, {{"Out Gain", "Width", "Spread", "Offset", "Outputs", "Source"}}},
    {27, "Chorus Delay", "CDly", 1, {{"Wet/Dry", "Out Gain", "Chorus Order", "Length", "Gap", "Chorus Depth"}}},
    {28, "Pitch Chorus", "PchC", 1, {{"Wet/Dry", "Out Gain", "Transpose", "Detune Fine", "Drift", "Interval"}}},
    {29, "Expander", "CmpX", 1, {{"Out Gain", "Expand Ratio", "Ratio", "Lookahead", "Hold Samples", "Slope"}}},
    {30, "Flange Reverb", "FRvb", 2, {{"Wet/Dry", "Out Gain", "Flange Reverb Order", "Size Scale", "Window", "Mix"}}},
    {31, "Pitcher", "Pchr", 1, {{"Wet/Dry", "Out Gain", "Pitch Shift", "Root Note", "Coarse", "Grain"}}},
    {32, "Guitar Amp", "Guit", 0, {{"Out Gain", "Drive", "Cabinet", "Trim", "Boost", "Scale"}}},
    {33, "Dist Chorus", "DstC", 1, {{"Wet/Dry", "Out Gain", "Drive", "Chorus Depth", "Flanger Order"}}},
    {34, "Reverb Compressor", "RvCm", 1, {{"Wet/Dry", "Out Gain", "Comp Order", "Comp Ratio", "Reverb Time"}}},
    {35, "Shaper", "Shpr", 0, {{"Wet/Dry", "Out Gain", "Warp", "Warp Amount", "Shaper Order"}}},
    {36, "Chaos", "Kaos", 1, {{"Wet/Dry", "Out Gain", "Spread X", "Stretch", "Short Time", "Delay Samples"}}},
    {37, "Pitch Flanger", "PchF", 1, {{"Wet/Dry", "Out Gain", "Pitch Order", "Pitch Shift", "Wobble"}}},
    {38, "Organ Rotor", "QH7 ", 2, {{"Out Gain", "Speed", "Rotor", "Vib/Chorus"}}},
    {39, "Room Reverb", "Rvr ", 1, {{"Wet/Dry", "Out Gain", "Space", "Early Pre Delay", "Cut Level", "Envelope"}}},
    {40, "Quantizer", "QntA", 0, {{"Out Gain", "Amount", "Multiplier", "In/Out"}}},
    {41, "Expanding Delay", "Expd", 1, {{"Wet/Dry", "Out Gain", "Delay", "Release", "Feedback"}}},
    {42, "Flange Delay Verb", "FDRv", 2, {{"Wet/Dry", "Out Gain", "Flange Delay Order", "Envelope", "Balance"}}},
    {43, "Flange Shaper", "FShp", 1, {{"Wet/Dry", "Out Gain", "Flange Shaper Order", "Wobble", "Rate"}}},
    {44, "Thru", "5   ", 0, {{"Level", "In/Out"}}},
};

constexpr std::size_t kNameLength = 20;
constexpr std::size_t kRecordLength = 45;
constexpr int kRawNegative = 65536;  // a negative value is stored as value + 65536

void appendWord(std::string& text, int value) {
    const int raw = value < 0 ? value + kRawNegative : value;
    text.push_back(static_cast<char>((raw >> 8) & 0xFF));
    text.push_back(static_cast<char>(raw & 0xFF));
}

std::string padded(std::string_view text, std::size_t length, char fill) {
    std::string field(text.substr(0, length));
    field.resize(length, fill);
    return field;
}

// The 45-byte definition record of a parameter: its name, its value set, and the depth set by which
// a modulation row moves it (plus or minus its whole range, shown as a plain number).
std::string parameterRecord(const EffectParameter& parameter) {
    std::string record(2, '\0');
    record += padded(parameter.name, kNameLength, ' ');
    appendWord(record, parameter.min);
    appendWord(record, parameter.max);
    appendWord(record, parameter.display);
    appendWord(record, parameter.unit);
    appendWord(record, 0);
    const int range = parameter.max - parameter.min;
    appendWord(record, -range);
    appendWord(record, range);
    appendWord(record, 0);
    appendWord(record, 0);
    record.resize(kRecordLength, '\0');
    return record;
}

}  // namespace

std::vector<std::string_view> EffectAlgorithm::parameterNames() const {
    std::vector<std::string_view> names;
    for (std::string_view name : parameters) {
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

std::span<const EffectAlgorithm> effectAlgorithms() { return kAlgorithms; }

const EffectAlgorithm& effectAlgorithm(int id) {
    for (const EffectAlgorithm& algorithm : kAlgorithms) {
        if (algorithm.id == id) return algorithm;
    }
    throw std::out_of_range("no effect algorithm " + std::to_string(id));
}

platform::ByteBuffer defaultBox(const EffectAlgorithm& algorithm) {
    const std::vector<std::string_view> names = algorithm.parameterNames();
    const int words = algorithm.offset + static_cast<int>(names.size()) + 1;
    std::string box(2, '\0');
    appendWord(box, algorithm.id);
    appendWord(box, words);
    for (int i = 0; i < algorithm.offset; ++i) appendWord(box, 0);
    for (std::string_view name : names) appendWord(box, effectParameter(name).initial);
    appendWord(box, 0);
    return platform::ByteBuffer::fromString(box);
}

std::string effectNameTable() {
    std::string table;
    for (const EffectAlgorithm& algorithm : kAlgorithms) {
        table += DecimalText::padded(algorithm.id, 5);
        table += padded(algorithm.name, kNameLength, ' ');
        table += ' ';
        table += DecimalText::padded(static_cast<long>(algorithm.parameterNames().size()), 2);
        table += DecimalText::padded(algorithm.offset, 2);
        table += padded(algorithm.category, 4, ' ');
    }
    return table;
}

std::string effectParameterTable() {
    std::string table;
    for (const EffectAlgorithm& algorithm : kAlgorithms) {
        const std::string id = DecimalText::padded(algorithm.id, 3);
        table += "<FXP" + id;
        for (std::string_view name : algorithm.parameterNames()) table += parameterRecord(effectParameter(name));
        table += ">FXP" + id;
    }
    return table;
}

}  // namespace content
