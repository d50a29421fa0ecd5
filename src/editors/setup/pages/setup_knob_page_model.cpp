/*
 * Turns a group number into the 35 setup control numbers of its knobs and into row headings, with
 * the group held to the valid range in both.
 */
#include "editors/setup/pages/setup_knob_page_model.h"

#include <algorithm>
#include <cstddef>

#include "params/tables/value_tables/setup_controls/setup_controller_table.h"

namespace SetupKnobPage {

int heldGroup(int group) { return std::clamp(group, 0, kGroups - 1); }

int KnobBase(int knob) {
    const auto& controllers = New_SetupModule::kKnobControllers;
    // Knobs count from 1 and the table from 0, so the range is checked before knob - 1 becomes an
    // unsigned index.
    if (knob < 1 || knob > static_cast<int>(controllers.size())) return -1;
    return New_SetupModule::controllerControl(controllers[static_cast<std::size_t>(knob - 1)], 0);
}

std::array<int, kListed> GroupList(int group) {
    std::array<int, kListed> list{};
    const int first = kKnobsPerGroup * heldGroup(group) + 1;
    for (int j = 0; j < kKnobsPerGroup; ++j) {
        for (int p = 0; p < kRowsPerKnob; ++p) {
            // Group 1 starts at knob 6, so j = 2, p = 3 fills slot 17 with KnobBase(8) + 3.
            list[static_cast<std::size_t>(kRowsPerKnob * j + p)] = KnobBase(first + j) + p;
        }
    }
    return list;
}

std::string RowHeading(int group, int row) {
    return "Knob " + std::to_string(kKnobsPerGroup * heldGroup(group) + row + 1);
}

}  // namespace SetupKnobPage
