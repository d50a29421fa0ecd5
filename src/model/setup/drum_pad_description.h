#pragma once
// The drum pads of a setup zone: eight pads of twenty values each, setup parameters 4000 + 20p + k
// (pad p 0..7, slot k 0..19), kept in the zone's row of the setup values. Slot 0 is the pad's type;
// each type uses its own slots, and this table gives each slot a type uses its caption, range,
// value-label code and the third part of its zone parameter-change address (the first is the drum
// pad section, the second the pad). The drum pad page lays out a pad's controls from these rows;
// the zone values hold a pad value to the range its pad's type in that zone gives it.
//
// A switch pad's ON and OFF controls follow its "Destin. Type" (slot 12): 0 ("Parameter") the drum
// pad parameters -1..166, otherwise the controller destinations -1..177.

#include <optional>
#include <span>

#include "model/parameters/parameter_facts.h"

namespace drum_pads {

using parameter_facts::Range;

inline constexpr int kPads = 8;
inline constexpr int kSlotsPerPad = 20;
inline constexpr int kFirstPadParameter = 4000;
inline constexpr int kLastPadParameter = kFirstPadParameter + kPads * kSlotsPerPad - 1;  // 4159
inline constexpr int kPadSection = 7;  // the first part of a pad value's address
inline constexpr int kTypeFormatter = 121;

enum class PadType { None = 0, Note = 1, Chord = 2, Switch = 3, Riff = 4 };
inline constexpr int kPadTypes = 5;
inline constexpr int kTypeSlot = 0;
// The slot of a switch pad's "Destin. Type", which chooses the range of its ON and OFF controls.
inline constexpr int kSwitchDestinationType = 12;
inline constexpr int kSwitchOnControl = 4, kSwitchOffControl = 8;

// The parameter of slot k of pad p, and the pad and slot of a pad parameter.
constexpr int PadParameter(int pad, int slot) { return kFirstPadParameter + kSlotsPerPad * pad + slot; }
constexpr bool IsPadParameter(int n) { return n >= kFirstPadParameter && n <= kLastPadParameter; }
constexpr int PadOf(int n) { return (n - kFirstPadParameter) / kSlotsPerPad; }
constexpr int SlotOf(int n) { return (n - kFirstPadParameter) % kSlotsPerPad; }

// The type of a stored value; none for one outside 0..4.
constexpr std::optional<PadType> PadTypeOf(int value) {
    if (value < 0 || value >= kPadTypes) return std::nullopt;
    return static_cast<PadType>(value);
}

// One slot a type uses. A slot whose range follows the destination type has `followsDestination`
// set; its range and value-label code are then DestinationRangeOf's.
struct SlotRow {
    int slot;
    const char* caption;
    Range range;
    int formatter;
    int part;  // the address part NRPN_p; kNoPart for a slot kept for the instrument's own use
    bool followsDestination = false;
};

// The four switch slots kept for the instrument's own use carry no address.
inline constexpr int kNoPart = -1;

// The range and value-label code of a switch pad's ON and OFF controls for a destination type.
struct DestinationRange {
    Range range;
    int formatter;
};
constexpr DestinationRange DestinationRangeOf(int destinationType) {
    if (destinationType == 0) return {{-1, 166}, 68};
    return {{-1, 177}, 18};
}

namespace rows {

constexpr SlotRow kNone[] = {
    {kTypeSlot, "Type", {0, kPadTypes - 1}, kTypeFormatter, 0},
};

constexpr SlotRow kNote[] = {
    {1, "Zone", {0, 1}, 65, 1},
    {2, "Velocity", {0, 127}, 64, 3},
    {3, "KeyNums:", {-1, 127}, 1000, 2},
};

// A chord key after the first: slot k (4..10) at address part k + 4.
constexpr SlotRow chordKey(int k) { return {k, "KeyNums:", {-1, 127}, 1000, k + 4}; }
constexpr SlotRow kChord[] = {
    {1, "Zone", {0, 1}, 65, 5},
    {2, "Velocity", {0, 127}, 64, 6},
    {3, "KeyNums:", {-1, 127}, 1000, 7},
    chordKey(4), chordKey(5), chordKey(6), chordKey(7), chordKey(8), chordKey(9), chordKey(10),
};

constexpr SlotRow kSwitch[] = {
    {1, "Entry State", {-1, 1}, 26, 21},
    {2, "Exit State", {-1, 1}, 26, 22},
    {kSwitchDestinationType, "Destin. Type", {0, 1}, 67, 27},
    {3, "Switch Type", {0, 1}, 25, 20},
    {kSwitchOnControl, "ON Control", DestinationRangeOf(0).range, DestinationRangeOf(0).formatter, 23, true},
    {7, "ON Value", {-1, 127}, 37, 24},
    {kSwitchOffControl, "OFF Control", DestinationRangeOf(0).range, DestinationRangeOf(0).formatter, 25, true},
    {11, "OFF Value", {-1, 127}, 37, 26},
    {5, "on_subsystem", {0, 1}, 0, kNoPart},
    {6, "on_vp_index", {0, 1}, 0, kNoPart},
    {9, "off_subsystem", {0, 1}, 0, kNoPart},
    {10, "off_vp_index", {0, 1}, 0, kNoPart},
};

constexpr SlotRow kRiff[] = {
    {1, "Entry State", {-1, 1}, 26, 31},
    {2, "Exit State", {-1, 1}, 26, 32},
    {3, "Trigger Mode", {0, 1}, 66, 30},
};

}  // namespace rows

// The slots of a type, in the order its layout applies them.
constexpr std::span<const SlotRow> SlotsOf(PadType type) {
    switch (type) {
        case PadType::None: return rows::kNone;
        case PadType::Note: return rows::kNote;
        case PadType::Chord: return rows::kChord;
        case PadType::Switch: return rows::kSwitch;
        case PadType::Riff: return rows::kRiff;
    }
    return {};
}

// The row of slot k in a type; nullptr for a slot the type does not use.
constexpr const SlotRow* SlotRowOf(PadType type, int slot) {
    for (const SlotRow& row : SlotsOf(type)) {
        if (row.slot == slot) return &row;
    }
    return nullptr;
}

// The range of a slot's row, a switch pad's ON and OFF controls by the destination type.
constexpr Range RangeOf(const SlotRow& row, int destinationType) {
    return row.followsDestination ? DestinationRangeOf(destinationType).range : row.range;
}

// Whether a type uses slot k; the slots no type uses (13..19) hold no value.
constexpr bool IsPadValue(int n) {
    if (!IsPadParameter(n)) return false;
    for (int t = 0; t < kPadTypes; ++t) {
        if (SlotRowOf(static_cast<PadType>(t), SlotOf(n)) != nullptr) return true;
    }
    return false;
}

// The values slot k may hold whatever its pad's type: every range a type gives it, the destination
// ranges with them; nothing for a slot no type uses. A slot the pad's type does not use keeps what
// any other type may have left in it.
constexpr std::optional<Range> WidestRange(int slot) {
    std::optional<Range> widest;
    const auto widen = [&widest](Range r) {
        widest = widest ? Range{r.min < widest->min ? r.min : widest->min, r.max > widest->max ? r.max : widest->max} : r;
    };
    for (int t = 0; t < kPadTypes; ++t) {
        const SlotRow* row = SlotRowOf(static_cast<PadType>(t), slot);
        if (row == nullptr) continue;
        widen(RangeOf(*row, 0));
        widen(RangeOf(*row, 1));
    }
    return widest;
}

// The range of slot k of a pad whose type value and destination type value are given: the type's
// row's, or for a type value outside 0..4 or a slot the type does not use, WidestRange.
constexpr std::optional<Range> PadRange(int slot, int typeValue, int destinationType) {
    if (const std::optional<PadType> type = PadTypeOf(typeValue)) {
        if (const SlotRow* row = SlotRowOf(*type, slot)) return RangeOf(*row, destinationType);
    }
    return WidestRange(slot);
}

}  // namespace drum_pads
