#pragma once
// The layouts of a drum pad's twenty controls (setup parameters 4000 + 20p + k, k 0..19), one table
// per pad type: none, note, chord, switch and riff. Applying a pad's layout defines each control the
// type names (caption, range, formatter, address part), places it on the drum pad page and gives it
// its appearance, then hides the slots the type does not use. Slot 0, the pad type chooser, is laid
// out by the none layout only; the other types leave it as it is. The layouts keep no state: what
// they write lives in the shared setup controls until the pad's next layout.

#include <array>
#include <optional>
#include <span>

namespace Setup_MS_Module {

inline constexpr int kPads = 8;
inline constexpr int kSlotsPerPad = 20;
inline constexpr int kFirstPadParameter = 4000;
inline constexpr int kLastPadParameter = kFirstPadParameter + kPads * kSlotsPerPad - 1;  // 4159
inline constexpr int kPadGroup = 45;
inline constexpr int kPadSection = 7;
inline constexpr int kTypeFormatter = 121;

enum class PadType { None = 0, Note = 1, Chord = 2, Switch = 3, Riff = 4 };
inline constexpr int kPadTypes = 5;
// The slot of a switch pad's "Destin. Type", which chooses the range of its ON and OFF controls.
inline constexpr int kSwitchDestinationType = 12;
inline constexpr int kSwitchOnControl = 4, kSwitchOffControl = 8;

// Page geometry: the two lines of pad p, every shown control 20 high.
inline constexpr int kPadRowStep = 49;
inline constexpr int kLine1Top = 9, kLine2Top = 34;
inline constexpr int kControlHeight = 20;

// One control of a layout: its slot, definition, place and appearance. A control whose range
// follows the pad's destination type has `followsDestination` set; its min, max and formatter are
// then chosen when the layout is applied.
struct PadControl {
    int slot;
    const char* caption;
    int min, max;
    int formatter;
    int part;        // the address part NRPN_p
    int left;
    int line;        // 1 or 2
    int width;
    int height;
    bool visible;
    int cntType;     // 0 value field, 5 drag field
    int valueWidth;
    int align;
    bool bevel;
    bool captionShown;
    bool followsDestination = false;
};

// A type's layout: its controls in the order they are applied, and the first slot it hides (the
// slots from there to 19 are hidden).
struct PadLayout {
    std::span<const PadControl> controls;
    int firstHidden;
};
const PadLayout& LayoutOf(PadType type);
// The type of a stored value; none for one outside 0..4.
std::optional<PadType> PadTypeOf(int value);

// The range and formatter of a switch pad's ON and OFF controls for a destination type: 0
// ("Parameter") the drum pad parameters -1..166, otherwise the controller destinations -1..177.
struct ControlRange {
    int min, max, formatter;
};
ControlRange SwitchControlRange(int destinationType);

// The top of a line of pad p.
inline constexpr int LineTop(int pad, int line) { return kPadRowStep * pad + (line == 1 ? kLine1Top : kLine2Top); }
// The parameter of slot k of pad p, and the pad and slot of a pad parameter.
inline constexpr int PadParameter(int pad, int slot) { return kFirstPadParameter + kSlotsPerPad * pad + slot; }
inline constexpr bool IsPadParameter(int n) { return n >= kFirstPadParameter && n <= kLastPadParameter; }
inline constexpr int PadOf(int n) { return (n - kFirstPadParameter) / kSlotsPerPad; }
inline constexpr int SlotOf(int n) { return (n - kFirstPadParameter) % kSlotsPerPad; }

// Applies a type's layout to pad p (0..7; another pad is ignored). The switch layout reads the
// pad's "Destin. Type" in the current zone (editState().CUR_Zone).
void ApplyLayout(PadType type, int pad);
void SetMode_None(int pad);
void SetMode_Note(int pad);
void SetMode_Chord(int pad);
void SetMode_Switch(int pad);
void SetMode_Riff(int pad);

// After a pad's type (parameter n = 4000 + 20p) changed: applies the layout of the type stored for
// the current zone; a value outside 0..4 changes no layout. Answers the pad, or nothing for a
// number that is no pad type.
std::optional<int> Change_DrumPad_Type(int n);

}  // namespace Setup_MS_Module
