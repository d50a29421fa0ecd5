/*
 * Translates between organ parameters and virtual-parameter entries, and between the selector
 * index and its 0 to 127 value. Everything is computed from constant tables, with no state and no
 * required order of calls. The two selector functions form a pair: reading back a value that was
 * set gives the same index for 0 to 5.
 */
#include "params/tables/organ_virtual_entries.h"

#include <array>
#include <cstddef>
#include <utility>

namespace QH7_Module {

namespace {

// (organ parameter, virtual-parameter entry)
constexpr std::array<std::pair<int, int>, 18> kEntries = {{
    {72, 1}, {73, 3}, {74, 5}, {75, 6}, {76, 7}, {77, 8}, {78, 9}, {79, 10}, {80, 11},
    {9, 20}, {12, 21}, {43, 19}, {44, 18}, {45, 17}, {46, 16}, {68, 25}, {69, 26}, {70, 24},
}};

// The lowest value of selector indexes 1..5; 128 and above is index 0 again.
constexpr std::array<int, 5> kSelectorFloors = {22, 43, 64, 85, 106};
// Without this limit a value of 128 or more would pass all five floors and read as index 5.
constexpr int kSelectorCeiling = 128;
// Each value must lie in the range its index reads back from: 25 in 22 to 42, 50 in 43 to 63, 75
// in 64 to 84, 100 in 85 to 105 and 127 in 106 to 127. Change these and the floors together.
constexpr std::array<int, 5> kSelectorValues = {25, 50, 75, 100, 127};

}  // namespace

int VP_QH7_Map(int parameter) {
    for (const auto& [organ, entry] : kEntries) {
        if (organ == parameter) return entry;
    }
    // An unmapped parameter is reported by this marker and not by 0 or an exception, so callers
    // compare with it before using the result as an entry.
    return kNoEntry;
}

// The index is the number of floors the value has reached, which needs no upper limits in the
// table. 70 reaches 22, 43 and 64 and gives 3; 21 or a negative value reaches none and gives 0.
int VibChorSelect_get(int value) {
    if (value >= kSelectorCeiling) return 0;
    int index = 0;
    for (const int floor : kSelectorFloors) {
        if (value >= floor) ++index;
    }
    return index;
}

int VibChorSelect_set(int index) {
    if (index < 1 || index > static_cast<int>(kSelectorValues.size())) return 0;
    return kSelectorValues[static_cast<std::size_t>(index - 1)];
}

}  // namespace QH7_Module
