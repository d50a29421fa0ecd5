#pragma once
// The step pattern panel's tool bar as data: its buttons, the entries of the menus they open (each
// entry tagged with the code it is carried out by), the chord presets' interval cycles and the step
// function codes. Model::BarAction, ApplyChord and ApplyFunction (step_pattern_model.h) carry them
// out.

#include <span>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace StepPattern {

// The tool-bar buttons (ButF) by index.
inline constexpr int kModeButton = 0;       // " Mode": the drawing-mode menu
inline constexpr int kChordsButton = 1;     // "Chords": the chord menu (shift patterns only)
inline constexpr int kFunctionsButton = 2;  // "Functions": the step-function menu
inline constexpr int kFileButton = 3;       // "File": laid out hidden, no action
inline constexpr int kWriteButton = 4;      // "Write": the write-object dialog
inline constexpr int kKeysButton = 5;       // "Keys": toggles key entry, no menu

// The slider group's drawing modes (grmode), the tags of the mode menu.
inline constexpr int kSliderMode = 0;
inline constexpr int kFreeHandMode = 1;

// The step functions by code.
inline constexpr int kCopySteps = 0;
inline constexpr int kPasteSteps = 1;
inline constexpr int kReverse = 2;
inline constexpr int kInvert = 3;
inline constexpr int kRandomize = 4;
inline constexpr int kOctaveUp = 6;
inline constexpr int kOctaveDown = 7;
inline constexpr int kReset = 11;
inline constexpr int kOctave = 12;  // semitones the octave functions move a step

struct Chord {
    const char* name;            // its menu entry
    std::span<const int> cycle;  // semitones over the range's first value, repeated
};

// The chord presets by code (0 to 8).
std::span<const Chord> Chords();
// The interval cycle of a preset; {0} for a code outside the table.
std::span<const int> ChordCycle(int preset);

// The entries of the menu a tool-bar button opens, in order; none for a button without a menu.
std::vector<platform::MenuItem> MenuOf(int button);

}  // namespace StepPattern
