/*
 * Maps the slider rows to setup control numbers and label texts, and builds the page's 54-slot
 * list from them.
 */
#include "editors/setup/pages/setup_sliders_page_model.h"

#include <cstddef>

#include "model/setup/setup_parameter_description.h"

namespace SetupSlidersPage {

namespace {
constexpr std::array<const char*, kRows> kLabels{"Slider A", "Slider B", "Slider C", "Slider D", "Slider E",
                                                 "Slider F", "Slider G", "Slider H", "Slider I"};
}  // namespace

int RowBase(int row) {
    // The range check comes first because the row indexes the controller table directly.
    if (row < 0 || row >= kRows) return -1;
    return setup_parameters::controllerControl(setup_parameters::kSliderControllers[static_cast<std::size_t>(row)], 0);
}

std::array<int, kListed> SlidersList() {
    std::array<int, kListed> list{};
    std::size_t slot = 0;
    for (int r = 0; r < kRows; ++r) {
        // c.row skips controller row 1, so slot and offset differ: slider B's "Offset" is slot 6 +
        // 2 = 8 and holds RowBase(1) + 3.
        for (const Column& c : kColumnsOfRow) list[slot++] = RowBase(r) + c.row;
    }
    return list;
}

const char* RowLabel(int row) { return row >= 0 && row < kRows ? kLabels[static_cast<std::size_t>(row)] : ""; }

}  // namespace SetupSlidersPage
