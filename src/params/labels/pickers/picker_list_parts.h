#pragma once
// The pieces both value pickers build their lists from: the opening's bounds and texts, the value
// walk that leaves out values without a caption, and the lists that do not walk a range (the other
// layers of the program in edit, the key maps and the programs of the store).

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "params/labels/pickers/picker_value_list.h"

namespace PickerLists {

// What a list builder leaves for the picker beside the rows: the lowest and highest value walked,
// the target's value and its text at opening. Escape puts OldValue back.
struct PickerOpening {
    PickerValueList rows;
    std::int64_t MinX = 0;
    std::int64_t MaxX = 0;
    std::int64_t OldValue = 0;
    std::string Caption;
};

// Lists every value from `first` to `last` (both included, in that order) whose caption is not
// empty, and stops once the list is full. Nothing when first > last. The values handed to `caption`
// stay within the int range, which every formatter takes.
template <class Caption>
void valueWalk(PickerValueList& rows, std::int64_t first, std::int64_t last, Caption&& caption) {
    first = std::max<std::int64_t>(first, INT_MIN);
    last = std::min<std::int64_t>(last, INT_MAX);
    for (std::int64_t v = first; v <= last; ++v) {
        std::string text = caption(static_cast<int>(v));
        if (text.empty()) continue;
        if (!rows.add(std::move(text), v)) return;
    }
}

// Adds a fixed row only when its value lies within min..max: a row the target would refuse is left
// out rather than offered.
void addInRange(PickerValueList& rows, const std::string& caption, std::int64_t value, std::int64_t min,
                std::int64_t max);

// Layer parameters whose values are envelope or ASR times, and those whose values are envelope levels:
// those the description shows as times (PEPASR) and as percentages (PEPPERCENT).
bool isEnvelopeTime(int parameter);
bool isEnvelopeLevel(int parameter);

// The value of "Alg Alt Input" that means no other layer.
inline constexpr std::int64_t kNoAltInput = 127;

// "NONE" (kNoAltInput, when min..max holds it), then the number y + 1 (value y) of every layer y of
// the program in edit of `channel` but `layer` itself. Nothing more for a channel without a program.
void addOtherLayers(PickerValueList& rows, int channel, int layer, std::int64_t min, std::int64_t max);

// The key maps of the store with ids 0 to 999 that hold data, twice: first by name alone, then as
// the id, two blanks and the name. The key-map parameters range over 0..999, so the store's higher
// ids are never listed. Nothing without a store.
void addKeyMaps(PickerValueList& rows);

// The stored programs with ids 1 to 2560 that hold data, as the id, one blank and the name.
void addPrograms(PickerValueList& rows);

// The program list as an opening: the programs, then MinX 1, MaxX the index of the last row (not
// the highest id), OldValue 1 and an empty Caption. Always true.
bool MakePrgNo(PickerOpening& opening);

// The song value that stands for no song ("0 NONE"), and the domain of the DSP block parameters.
inline constexpr std::int64_t kNoSong = 65535;
inline constexpr int kDspBlockDomain = 5;

}  // namespace PickerLists
