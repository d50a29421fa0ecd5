/*
 * Describes the pitch-bend rows and the 25 controller blocks from two constant tables. The bend
 * table names each control by its index, while the controller table holds one form per row
 * position and is applied to every block, with the index computed by controllerControl. A final
 * pass changes only the group of the slider rows, so it has to follow the loop that describes them
 * as kControls.
 */
#include "params/tables/setup_controller_table.h"

#include "params/tables/setup_control_table.h"

namespace New_SetupModule {

namespace {

struct BendRow {
    int index;
    const char* caption;
    int min;
    int max;
    int param;
    int nrpnP;
};

// Indices and parameter numbers are spelled out because neither runs on: 5..9 are followed by 95
// and 96, and 3..7 by 34 and 35.
constexpr std::array<BendRow, 7> kBendRows = {{
    {5, "Bend Range Up ST", -1, 127, 17, 3},
    {6, "Bend Range Up CT", -1, 100, 36, 4},
    {7, "Aux Bend Range Up", 0, 127, 17, 5},
    {8, "Aux Bend Range Dn", 0, 127, 17, 6},
    {9, "Aux Bend 2 Range", 0, 127, 17, 7},
    {95, "Bend Range Dn ST", -1, 127, 17, 34},
    {96, "Bend Range Dn CT", -1, 100, 36, 35},
}};

struct ControllerRowForm {
    const char* caption;
    int min;
    int max;
    int param;
    int nrpnP;
};

// Row r of every controller block.
constexpr std::array<ControllerRowForm, kControllerRows> kRowForms = {{
    {"Destination", -1, kLastControllerDestination, 18, 0},
    {"Destin. Type", 0, 1, 67, 11},
    {"Scale", -300, 300, 19, 1},
    {"Offset", -128, 127, 0, 2},
    {"Entry", -1, 127, 37, 5},
    {"Exit", -1, 127, 37, 6},
    {"Curve", 1, 3, 14, 7},
}};

}  // namespace

void Initialize_STSSTPcontrols() {
    for (const BendRow& row : kBendRows) {
        controlAt(row.index).SetCont(row.index, row.caption, row.min, row.max, kSetupDomain, SetupGroup::kControls,
                                     0, 0, row.nrpnP, row.param);
    }
    for (int n = 0; n < kControllers; ++n) {
        for (int r = 0; r < kControllerRows; ++r) {
            const ControllerRowForm& form = kRowForms[static_cast<std::size_t>(r)];
            // Blocks lie ten apart though only seven rows are used: controller 4, row 2 gives 400
            // + 40 + 2 = 442.
            const int index = controllerControl(n, r);
            controlAt(index).SetCont(index, form.caption, form.min, form.max, kSetupDomain, SetupGroup::kControls,
                                     kControllerSection, n, form.nrpnP, form.param);
        }
    }
    for (const int n : kSliderControllers) {
        for (int r = 0; r < kControllerRows; ++r) {
            // The destination type row keeps kControls, so six rows of each slider block change
            // group.
            if (r != ControllerRow::kDestinationType) controlAt(controllerControl(n, r)).Group = SetupGroup::kSliders;
        }
    }
}

}  // namespace New_SetupModule
