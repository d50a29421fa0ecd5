/*
 * Looks up the entry that controls an organ parameter, and converts between the vibrato/chorus
 * selector and its entry value.
 */
#include "params/tables/descriptions/organ_virtual_entries.h"

#include <array>
#include <cstddef>

namespace QH7_Module {

namespace {

// The lowest value of selector indexes 1..5; 128 and above is index 0 again.
constexpr std::array<int, 5> kSelectorFloors = {22, 43, 64, 85, 106};
constexpr int kSelectorCeiling = 128;
constexpr std::array<int, 5> kSelectorValues = {25, 50, 75, 100, 127};

}  // namespace

int VP_QH7_Map(int parameter) {
    const organ_parameters::OrganParameter* p = organ_parameters::find(parameter);
    return p != nullptr && p->entry.exists() ? p->entry.slot : kNoEntry;
}

// Counts the floors reached: 50 passes 22 and 43, so it gives 2, and VibChorSelect_set(2) is 50
// again. Negative values give 0.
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
