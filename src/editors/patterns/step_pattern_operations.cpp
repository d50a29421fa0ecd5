/*
 * Carries out the step pattern tool bar: a button gives a menu, the chosen entry's tag comes back
 * as a code, and the code selects a draw mode, a chord or a step function. Chords and functions
 * work on the range held by the slider group, read through the View at each call. Most functions
 * write through Model::SetValue, while the octave moves go to the slider group and return through
 * its ValueChanged.
 */
#include "editors/patterns/step_pattern_operations.h"

#include <algorithm>
#include <array>
#include <optional>

#include "editing/core/views/object_write_dialog.h"
#include "editors/patterns/step_pattern_model.h"
#include "model/core/name_fields.h"

namespace StepPattern {

namespace {

// Intervals are semitones above the range's first value. Each cycle starts with 0 and none is
// negative, so a chord never falls below its base; none may be empty, as ApplyChord takes a
// remainder by the cycle's size.
constexpr std::array kBasic{0, 4};
constexpr std::array kMajor{0, 4, 7};
constexpr std::array kMinor{0, 3, 7};
constexpr std::array kMajorWide{0, 7, 12, 16, 19};
constexpr std::array kMinorWide{0, 7, 12, 15, 19};
constexpr std::array kMajor7{0, 4, 7, 10};
constexpr std::array kMinor7{0, 3, 7, 10};
constexpr std::array kMajor7Wide{0, 7, 10, 12, 16, 19};
constexpr std::array kMinor7Wide{0, 7, 10, 12, 15, 19};
constexpr std::array kUnison{0};

const std::array<Chord, 9> kChords{{
    {"Basic", kBasic},
    {"Major", kMajor},
    {"Minor", kMinor},
    {"Major(2)", kMajorWide},
    {"Minor(2)", kMinorWide},
    {"Major 7", kMajor7},
    {"Minor 7", kMinor7},
    {"Major 7 (2)", kMajor7Wide},
    {"Minor 7 (2)", kMinor7Wide},
}};

const std::vector<platform::MenuItem> kModeMenu{{.text = "Silder", .tag = kSliderMode},
                                                {.text = "Free Hand", .tag = kFreeHandMode}};

const std::vector<platform::MenuItem> kFunctionMenu{
    {.text = "Reset", .tag = kReset},         {.text = "Copy steps", .tag = kCopySteps},
    {.text = "Paste steps", .tag = kPasteSteps}, {.text = "Reverse", .tag = kReverse},
    {.text = "Invert", .tag = kInvert},       {.text = "Randomize", .tag = kRandomize},
    {.text = "Octave Up", .tag = kOctaveUp},  {.text = "Octave Down", .tag = kOctaveDown},
};

// The tag is the index in kChords, which is also the preset code ChordCycle expects, so reordering
// the table changes both together.
std::vector<platform::MenuItem> chordMenu() {
    std::vector<platform::MenuItem> items;
    for (std::size_t i = 0; i < kChords.size(); ++i) items.push_back({.text = kChords[i].name, .tag = static_cast<int>(i)});
    return items;
}

// The name the write dialog proposes: the 20-byte form without its NUL pad.
std::string proposedName(const std::string& name) { return MacModule::WithoutPad(name); }

int cell(const Steps& steps, int step) { return steps[static_cast<std::size_t>(step)]; }

}  // namespace

std::span<const Chord> Chords() { return kChords; }

std::span<const int> ChordCycle(int preset) {
    if (preset < 0 || preset >= static_cast<int>(kChords.size())) return kUnison;
    return kChords[static_cast<std::size_t>(preset)].cycle;
}

std::vector<platform::MenuItem> MenuOf(int button) {
    switch (button) {
        case kModeButton: return kModeMenu;
        case kChordsButton: return chordMenu();
        case kFunctionsButton: return kFunctionMenu;
        default: return {};
    }
}

// File and Keys have no menu, so they end at the empty list. A menu closed without a choice
// changes nothing, and only Functions can reach the default case.
void Model::BarAction(int button) {
    if (button == kWriteButton) return writePattern();
    const std::vector<platform::MenuItem> items = MenuOf(button);
    if (items.empty()) return;
    const std::optional<int> chosen = platform::dialogs().popupMenu(items);
    if (!chosen) return;
    switch (button) {
        case kModeButton: return view_.SetDrawMode(*chosen);
        case kChordsButton: return ApplyChord(*chosen);
        default: return ApplyFunction(*chosen);
    }
}

void Model::writePattern() {
    // Rendering comes first because it also brings nameX_ to its 20-byte form, from which
    // proposedName then strips the pad.
    const platform::ByteBuffer bytes = RenderPattern();
    ObjectWrite::ShowMe(pnx_, patType_, 0, bytes, proposedName(nameX_));
}

void Model::ApplyChord(int preset) {
    const int from = rangeFrom();
    const int to = rangeTo();
    if (from > to) return;
    const std::span<const int> cycle = ChordCycle(preset);
    const int base = cell(stepVal_, from);
    const int max = view_.SliderMax();
    // The first step is the base and is not rewritten. With base 20, Max 24 and Major over six
    // steps, the result is 20, 24, 20 (27 is too high), 20, 24, 20.
    for (int k = from + 1; k <= to; ++k) {
        const int target = base + cycle[static_cast<std::size_t>(k - from) % cycle.size()];
        SetValue(k, target > max ? base : target);
    }
}

void Model::ApplyFunction(int function) {
    // The copy keeps Reverse from reading steps it has already overwritten: over steps 2 to 5,
    // step 2 takes the old 5 and step 5 the old 2. Copy takes the whole array whatever the range;
    // Paste puts values back at their own step numbers, inside the range only.
    const Steps start = stepVal_;
    if (function == kCopySteps) {
        copyST_ = start;
        return;
    }
    if (function == kOctaveUp) return octave(start, kOctave);
    if (function == kOctaveDown) return octave(start, -kOctave);
    const int from = rangeFrom();
    const int to = rangeTo();
    const int min = view_.SliderMin();
    const int max = view_.SliderMax();
    for (int s = from; s <= to; ++s) {
        switch (function) {
            case kReset: SetValue(s, 0); break;
            case kPasteSteps: SetValue(s, cell(copyST_, s)); break;
            case kReverse: SetValue(s, cell(start, from + to - s)); break;
            case kInvert: SetValue(s, -cell(start, s)); break;
            case kRandomize: SetValue(s, random_(min, max)); break;
            default: return;
        }
    }
}

// Octave Up leaves a step whose move would pass Max as it is, Octave Down one that would pass Min;
// the slider group moves the others (held to its bounds) and hands each new value back through its
// ValueChanged. So Octave Up gives an off step a value (-128 becomes -116), as the up button does.
// Invert turns an off step (-128) into 128, which is stored as the off byte 0x80 again.
void Model::octave(const Steps& start, int delta) {
    const int min = view_.SliderMin();
    const int max = view_.SliderMax();
    for (int s = rangeFrom(); s <= rangeTo(); ++s) {
        const int moved = cell(start, s) + delta;
        // With Min -127, Octave Down moves -115 to -127 but leaves -116 alone.
        if (delta > 0 ? moved <= max : moved >= min) view_.IncrementSlider(s, delta);
    }
}

// The range comes from the sliders less one and can be -1 for a pattern of no steps; holding it to
// the array's steps keeps every index valid.
int Model::rangeFrom() const { return std::max(view_.RangeFrom(), 0); }

int Model::rangeTo() const { return std::min(view_.RangeTo(), kMaxSteps - 1); }

}  // namespace StepPattern
