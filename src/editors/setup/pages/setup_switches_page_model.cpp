/*
 * Builds the 28-slot control lists of both switch pages through BandList, and the program switch
 * titles.
 */
#include "editors/setup/pages/setup_switches_page_model.h"

#include <cstddef>

#include "params/tables/value_tables/setup_controls/setup_switch_table.h"

namespace SetupSwitchPages {

SlotList BandList(const std::array<int, kBands>& switches) {
    SlotList list{};
    std::size_t s = 0;
    for (const int sw : switches) {
        // Stops at row 6, so s ends at 4 * 7 = 28 and fills the list exactly.
        for (int k = 0; k < kRowsPerBand; ++k) list[s++] = New_SetupModule::switchControl(sw, k);
    }
    return list;
}

SlotList SwitchesList() { return BandList(kSwitchesInSlotOrder); }

// Not a clamp: 2 gives group 0, not 1.
int heldGroup(int group) { return group == 1 ? 1 : 0; }

SlotList ProgramSwitchesList(int group) {
    const int first = kFirstProgramSwitch + kBands * heldGroup(group);
    // Group 1 starts four switches after group 0, giving 12, 13, 14 and 15.
    return BandList({first, first + 1, first + 2, first + 3});
}

std::string ProgramSwitchTitle(int group, int band) {
    return "Program Sw.  " + std::to_string(heldGroup(group) * kBands + band + 1);
}

}  // namespace SetupSwitchPages
