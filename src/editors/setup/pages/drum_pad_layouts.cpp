/*
 * Arranges the controls of a drum pad to suit the pad's type. A table for each type gives the
 * place and look of its slots, the drum_pads rows give captions and ranges, and apply() brings the
 * two together on one control. Change_DrumPad_Type is the entry for a changed parameter: it reads
 * the stored type and calls ApplyLayout, which sets up the slots in the table and hides those from
 * firstHidden on. Tables and rows are matched by index, so their order must agree.
 */
#include "editors/setup/pages/drum_pad_layouts.h"

#include <cstddef>

#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace Setup_MS_Module {

namespace {

constexpr int kDomain = New_SetupModule::kSetupDomain;
constexpr int kBackStyle = 1;
constexpr int kHiddenHeight = 24;
// The four switch slots kept for the instrument's own use are placed, never shown, so never edited.
constexpr bool kYes = true, kNo = false;

// slot, left, line, width, height, visible, kind, value width, align, bevel, caption shown
constexpr PadControl kNoneControls[] = {
    {0, 5, 2, 100, kControlHeight, kYes, 0, 70, 1, kNo, kYes},
};

constexpr PadControl kNoteControls[] = {
    {1, 130, 1, 140, kControlHeight, kYes, 0, 100, 1, kNo, kYes},
    {2, 290, 1, 100, kControlHeight, kYes, 5, 50, 1, kYes, kYes},
    {3, 130, 2, 120, kControlHeight, kYes, 5, 50, 1, kYes, kYes},
};

// A chord key after the first: slot k (4..10), 60 wide from x 250, its caption not shown.
constexpr PadControl chordKey(int k) { return {k, 250 + 60 * (k - 4), 2, 60, kControlHeight, kYes, 5, 50, 1, kYes, kNo}; }
// Slot 3 ends at 130 + 120 = 250, where chordKey(4) begins. Each further key moves 60 to the
// right: chordKey(5) is at 310 and chordKey(10) at 610, ending at 670.
constexpr PadControl kChordControls[] = {
    {1, 130, 1, 140, kControlHeight, kYes, 0, 100, 1, kNo, kYes},
    {2, 290, 1, 100, kControlHeight, kYes, 5, 50, 1, kYes, kYes},
    {3, 130, 2, 120, kControlHeight, kYes, 5, 50, 1, kYes, kYes},
    chordKey(4), chordKey(5), chordKey(6), chordKey(7), chordKey(8), chordKey(9), chordKey(10),
};

// The entries follow the order of the type's rows, not the slot numbers, which is why slot 12
// comes before slot 3. Hidden entries are still defined and given bounds like the others.
constexpr PadControl kSwitchControls[] = {
    {1, 130, 1, 120, kControlHeight, kYes, 0, 60, 1, kYes, kYes},
    {2, 130, 2, 120, kControlHeight, kYes, 0, 60, 1, kYes, kYes},
    {12, 270, 2, 150, kControlHeight, kYes, 0, 80, 1, kNo, kYes},
    {3, 270, 1, 150, kControlHeight, kYes, 0, 80, 1, kYes, kYes},
    {4, 430, 1, 210, kControlHeight, kYes, 0, 140, 1, kNo, kYes},
    {7, 650, 1, 105, kControlHeight, kYes, 5, 45, 1, kYes, kYes},
    {8, 430, 2, 210, kControlHeight, kYes, 0, 140, 1, kNo, kYes},
    {11, 650, 2, 105, kControlHeight, kYes, 5, 45, 1, kYes, kYes},
    {5, 790, 2, 140, kHiddenHeight, kNo, 0, 100, 0, kNo, kYes},
    {6, 930, 2, 140, kHiddenHeight, kNo, 0, 100, 0, kNo, kYes},
    {9, 1070, 2, 140, kHiddenHeight, kNo, 0, 100, 0, kNo, kYes},
    {10, 1210, 2, 140, kHiddenHeight, kNo, 0, 100, 0, kNo, kYes},
};

constexpr PadControl kRiffControls[] = {
    {1, 130, 1, 120, kControlHeight, kYes, 0, 60, 1, kYes, kYes},
    {2, 130, 2, 120, kControlHeight, kYes, 0, 60, 1, kYes, kYes},
    {3, 270, 1, 150, kControlHeight, kYes, 0, 80, 1, kYes, kYes},
};

// LayoutOf indexes this with the PadType value, so the entries must keep the order of that
// enumeration. The number is the first slot to hide, one above the highest slot in the table. Slot
// 0, which holds the type, appears in the first table alone and lies below each of these limits,
// so changing the layout never hides it.
const PadLayout kLayouts[kPadTypes] = {
    {kNoneControls, 1}, {kNoteControls, 4}, {kChordControls, 11}, {kSwitchControls, 13}, {kRiffControls, 4},
};

// Each layout places exactly the slots its type's rows name, in the rows' order.
template <std::size_t N>
constexpr bool placesTheRows(const PadControl (&controls)[N], PadType type) {
    const std::span<const drum_pads::SlotRow> rows = drum_pads::SlotsOf(type);
    // ApplyLayout reads rows[i] for each control without a bounds check, so a differing length has
    // to stop the build.
    if (rows.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (controls[i].slot != rows[i].slot) return false;
    }
    return true;
}
static_assert(placesTheRows(kNoneControls, PadType::None) && placesTheRows(kNoteControls, PadType::Note));
static_assert(placesTheRows(kChordControls, PadType::Chord) && placesTheRows(kSwitchControls, PadType::Switch));
static_assert(placesTheRows(kRiffControls, PadType::Riff));

// Range and formatter are passed apart from the row because a slot that follows the destination
// takes them from DestinationRangeOf instead.
void define(StSVirPRGCont& d, const drum_pads::SlotRow& row, int pad, drum_pads::Range range, int formatter) {
    d.SetCont(PadParameter(pad, row.slot), row.caption, range.min, range.max, kDomain, kPadGroup, kPadSection, pad,
              row.part, formatter);
}

void place(StSVirPRGCont& d, const PadControl& c, int pad) {
    // Only the top depends on the pad, so one table serves every pad.
    d.InitBounds(c.left, LineTop(pad, c.line), c.width, c.height, c.visible, kBackStyle);
}

// Definition, bounds, appearance; a control whose range follows the destination type takes its
// bounds first. The appearance comes last: it draws the caption into the picture the bounds made.
void apply(const PadControl& c, const drum_pads::SlotRow& row, int pad) {
    StSVirPRGCont* d = New_SetupModule::setupControl(PadParameter(pad, c.slot));
    if (d == nullptr) return;
    if (row.followsDestination) {
        // The range comes from the destination type stored for the same pad in the current zone,
        // so that value must be stored before the layout is applied.
        const drum_pads::DestinationRange range = drum_pads::DestinationRangeOf(
            New_SetupModule::SetupValue(editState().CUR_Zone, PadParameter(pad, kSwitchDestinationType)));
        place(*d, c, pad);
        define(*d, row, pad, range.range, range.formatter);
    } else {
        define(*d, row, pad, row.range, row.formatter);
        place(*d, c, pad);
    }
    d->InitApear(c.cntType, c.valueWidth, c.align, c.bevel, c.captionShown, 0);
}

}  // namespace

// The cast is not range-checked; callers must pass one of the enumerators, as PadTypeOf does for
// stored values by returning an empty optional when there is no match.
const PadLayout& LayoutOf(PadType type) { return kLayouts[static_cast<int>(type)]; }

void ApplyLayout(PadType type, int pad) {
    if (pad < 0 || pad >= kPads) return;
    const PadLayout& layout = LayoutOf(type);
    const std::span<const drum_pads::SlotRow> rows = drum_pads::SlotsOf(type);
    for (std::size_t i = 0; i < layout.controls.size(); ++i) apply(layout.controls[i], rows[i], pad);
    // For a Note pad this hides slot 4 and up. Only the visible flag changes, so a slot left over
    // from a longer layout keeps its definition and bounds until a layout places it again.
    for (int k = layout.firstHidden; k < kSlotsPerPad; ++k) {
        if (StSVirPRGCont* d = New_SetupModule::setupControl(PadParameter(pad, k))) d->Visible = false;
    }
}

void SetMode_None(int pad) { ApplyLayout(PadType::None, pad); }
void SetMode_Note(int pad) { ApplyLayout(PadType::Note, pad); }
void SetMode_Chord(int pad) { ApplyLayout(PadType::Chord, pad); }
void SetMode_Switch(int pad) { ApplyLayout(PadType::Switch, pad); }
void SetMode_Riff(int pad) { ApplyLayout(PadType::Riff, pad); }

// Gives the pad number when n is slot 0 of a pad, and nothing for other parameters. The type is
// read from the current zone's stored values, so the new one must be there already. A stored value
// that names no type leaves the layout as it was, yet the pad is still returned.
std::optional<int> Change_DrumPad_Type(int n) {
    if (!IsPadParameter(n) || SlotOf(n) != 0) return std::nullopt;
    const int pad = PadOf(n);
    if (const std::optional<PadType> type = PadTypeOf(New_SetupModule::SetupValue(editState().CUR_Zone, n))) {
        ApplyLayout(*type, pad);
    }
    return pad;
}

}  // namespace Setup_MS_Module
