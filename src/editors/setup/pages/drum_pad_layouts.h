#pragma once
// The layouts of a drum pad's twenty controls (setup parameters 4000 + 20p + k, k 0..19), one per
// pad type: none, note, chord, switch and riff. Applying a pad's layout defines each control the
// type names from the type's slot rows (model/setup/drum_pad_description.h: caption, range,
// formatter, address part), places it on the drum pad page and gives it its appearance, then hides
// the slots the type does not use. Slot 0, the pad type chooser, is laid out by the none layout
// only; the other types leave it as it is. The layouts keep no state: what they write lives in the
// shared setup controls until the pad's next layout.

#include <optional>
#include <span>

#include "model/setup/drum_pad_description.h"

namespace Setup_MS_Module {

using drum_pads::IsPadParameter;
using drum_pads::kFirstPadParameter;
using drum_pads::kLastPadParameter;
using drum_pads::kPadSection;
using drum_pads::kPadTypes;
using drum_pads::kPads;
using drum_pads::kSlotsPerPad;
using drum_pads::kSwitchDestinationType;
using drum_pads::kSwitchOffControl;
using drum_pads::kSwitchOnControl;
using drum_pads::kTypeFormatter;
using drum_pads::PadOf;
using drum_pads::PadParameter;
using drum_pads::PadType;
using drum_pads::PadTypeOf;
using drum_pads::SlotOf;
inline constexpr int kPadGroup = 45;

// Page geometry: the two lines of pad p, every shown control 20 high.
inline constexpr int kPadRowStep = 49;
inline constexpr int kLine1Top = 9, kLine2Top = 34;
inline constexpr int kControlHeight = 20;

// The place and appearance of one control of a layout, in the order its type's slot rows give.
struct PadControl {
    int slot;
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
};

// A type's layout: its controls in the order they are applied, and the first slot it hides (the
// slots from there to 19 are hidden).
struct PadLayout {
    std::span<const PadControl> controls;
    int firstHidden;
};
const PadLayout& LayoutOf(PadType type);

// The top of a line of pad p.
inline constexpr int LineTop(int pad, int line) { return kPadRowStep * pad + (line == 1 ? kLine1Top : kLine2Top); }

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
