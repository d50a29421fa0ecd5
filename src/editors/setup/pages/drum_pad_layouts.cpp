#include "editors/setup/pages/drum_pad_layouts.h"

#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace Setup_MS_Module {

namespace {

constexpr int kDomain = New_SetupModule::kSetupDomain;
constexpr int kBackStyle = 1;
constexpr int kHiddenHeight = 24;
// The four switch slots kept for the instrument's own use: defined and placed, never shown, so
// never edited; they carry no address.
constexpr int kNoPart = -1;
constexpr bool kYes = true, kNo = false;

// slot, caption, min, max, formatter, part, left, line, width, height, visible, kind, value width,
// align, bevel, caption shown
constexpr PadControl kNoneControls[] = {
    {0, "Type", 0, 4, kTypeFormatter, 0, 5, 2, 100, kControlHeight, kYes, 0, 70, 1, kNo, kYes},
};

constexpr PadControl kNoteControls[] = {
    {1, "Zone", 0, 1, 65, 1, 130, 1, 140, kControlHeight, kYes, 0, 100, 1, kNo, kYes},
    {2, "Velocity", 0, 127, 64, 3, 290, 1, 100, kControlHeight, kYes, 5, 50, 1, kYes, kYes},
    {3, "KeyNums:", -1, 127, 1000, 2, 130, 2, 120, kControlHeight, kYes, 5, 50, 1, kYes, kYes},
};

// A chord key after the first: slot k (4..10) at address part k + 4, 60 wide from x 250.
constexpr PadControl chordKey(int k) {
    return {k, "KeyNums:", -1, 127, 1000, k + 4, 250 + 60 * (k - 4), 2, 60, kControlHeight, kYes, 5, 50, 1, kYes, kNo};
}
constexpr PadControl kChordControls[] = {
    {1, "Zone", 0, 1, 65, 5, 130, 1, 140, kControlHeight, kYes, 0, 100, 1, kNo, kYes},
    {2, "Velocity", 0, 127, 64, 6, 290, 1, 100, kControlHeight, kYes, 5, 50, 1, kYes, kYes},
    {3, "KeyNums:", -1, 127, 1000, 7, 130, 2, 120, kControlHeight, kYes, 5, 50, 1, kYes, kYes},
    chordKey(4), chordKey(5), chordKey(6), chordKey(7), chordKey(8), chordKey(9), chordKey(10),
};

constexpr PadControl kSwitchControls[] = {
    {1, "Entry State", -1, 1, 26, 21, 130, 1, 120, kControlHeight, kYes, 0, 60, 1, kYes, kYes},
    {2, "Exit State", -1, 1, 26, 22, 130, 2, 120, kControlHeight, kYes, 0, 60, 1, kYes, kYes},
    {12, "Destin. Type", 0, 1, 67, 27, 270, 2, 150, kControlHeight, kYes, 0, 80, 1, kNo, kYes},
    {3, "Switch Type", 0, 1, 25, 20, 270, 1, 150, kControlHeight, kYes, 0, 80, 1, kYes, kYes},
    {4, "ON Control", -1, 166, 68, 23, 430, 1, 210, kControlHeight, kYes, 0, 140, 1, kNo, kYes, true},
    {7, "ON Value", -1, 127, 37, 24, 650, 1, 105, kControlHeight, kYes, 5, 45, 1, kYes, kYes},
    {8, "OFF Control", -1, 166, 68, 25, 430, 2, 210, kControlHeight, kYes, 0, 140, 1, kNo, kYes, true},
    {11, "OFF Value", -1, 127, 37, 26, 650, 2, 105, kControlHeight, kYes, 5, 45, 1, kYes, kYes},
    {5, "on_subsystem", 0, 1, 0, kNoPart, 790, 2, 140, kHiddenHeight, kNo, 0, 100, 0, kNo, kYes},
    {6, "on_vp_index", 0, 1, 0, kNoPart, 930, 2, 140, kHiddenHeight, kNo, 0, 100, 0, kNo, kYes},
    {9, "off_subsystem", 0, 1, 0, kNoPart, 1070, 2, 140, kHiddenHeight, kNo, 0, 100, 0, kNo, kYes},
    {10, "off_vp_index", 0, 1, 0, kNoPart, 1210, 2, 140, kHiddenHeight, kNo, 0, 100, 0, kNo, kYes},
};

constexpr PadControl kRiffControls[] = {
    {1, "Entry State", -1, 1, 26, 31, 130, 1, 120, kControlHeight, kYes, 0, 60, 1, kYes, kYes},
    {2, "Exit State", -1, 1, 26, 32, 130, 2, 120, kControlHeight, kYes, 0, 60, 1, kYes, kYes},
    {3, "Trigger Mode", 0, 1, 66, 30, 270, 1, 150, kControlHeight, kYes, 0, 80, 1, kYes, kYes},
};

const PadLayout kLayouts[kPadTypes] = {
    {kNoneControls, 1}, {kNoteControls, 4}, {kChordControls, 11}, {kSwitchControls, 13}, {kRiffControls, 4},
};

void define(StSVirPRGCont& d, const PadControl& c, int pad, const ControlRange& range) {
    d.SetCont(PadParameter(pad, c.slot), c.caption, range.min, range.max, kDomain, kPadGroup, kPadSection, pad, c.part,
              range.formatter);
}

void place(StSVirPRGCont& d, const PadControl& c, int pad) {
    d.InitBounds(c.left, LineTop(pad, c.line), c.width, c.height, c.visible, kBackStyle);
}

// Definition, bounds, appearance; a control whose range follows the destination type takes its
// bounds first. The appearance comes last: it draws the caption into the picture the bounds made.
void apply(const PadControl& c, int pad) {
    StSVirPRGCont* d = New_SetupModule::setupControl(PadParameter(pad, c.slot));
    if (d == nullptr) return;
    ControlRange range{c.min, c.max, c.formatter};
    if (c.followsDestination) {
        range = SwitchControlRange(New_SetupModule::SetupValue(editState().CUR_Zone,
                                                               PadParameter(pad, kSwitchDestinationType)));
        place(*d, c, pad);
        define(*d, c, pad, range);
    } else {
        define(*d, c, pad, range);
        place(*d, c, pad);
    }
    d->InitApear(c.cntType, c.valueWidth, c.align, c.bevel, c.captionShown, 0);
}

}  // namespace

const PadLayout& LayoutOf(PadType type) { return kLayouts[static_cast<int>(type)]; }

std::optional<PadType> PadTypeOf(int value) {
    if (value < 0 || value >= kPadTypes) return std::nullopt;
    return static_cast<PadType>(value);
}

ControlRange SwitchControlRange(int destinationType) {
    if (destinationType == 0) return {-1, 166, 68};
    return {-1, 177, 18};
}

void ApplyLayout(PadType type, int pad) {
    if (pad < 0 || pad >= kPads) return;
    const PadLayout& layout = LayoutOf(type);
    for (const PadControl& c : layout.controls) apply(c, pad);
    for (int k = layout.firstHidden; k < kSlotsPerPad; ++k) {
        if (StSVirPRGCont* d = New_SetupModule::setupControl(PadParameter(pad, k))) d->Visible = false;
    }
}

void SetMode_None(int pad) { ApplyLayout(PadType::None, pad); }
void SetMode_Note(int pad) { ApplyLayout(PadType::Note, pad); }
void SetMode_Chord(int pad) { ApplyLayout(PadType::Chord, pad); }
void SetMode_Switch(int pad) { ApplyLayout(PadType::Switch, pad); }
void SetMode_Riff(int pad) { ApplyLayout(PadType::Riff, pad); }

std::optional<int> Change_DrumPad_Type(int n) {
    if (!IsPadParameter(n) || SlotOf(n) != 0) return std::nullopt;
    const int pad = PadOf(n);
    if (const std::optional<PadType> type = PadTypeOf(New_SetupModule::SetupValue(editState().CUR_Zone, n))) {
        ApplyLayout(*type, pad);
    }
    return pad;
}

}  // namespace Setup_MS_Module
