/*
 * Turns plain row structs into calls on the controls they name. Bounds and appearance are separate
 * steps so that callers can run each over a whole group of rows, and applyPlace joins them for a
 * single row. Descriptors take one of two routes: applyDescriptor for complete rows, which carry
 * no address, and describe for parameters that have one.
 */
#include "params/tables/setup_row_forms.h"

#include "params/tables/setup_control_table.h"

namespace New_SetupModule {

void applyBounds(const SetupPlace& p) {
    controlAt(p.index).InitBounds(p.left, p.top, p.width, p.height, p.visible, p.backStyle);
}

void applyAppearance(const SetupPlace& p) {
    controlAt(p.index).InitApear(p.cntType, p.valueLabWidth, p.align, p.hasBevel, p.hasCaption, p.sliderSize);
}

void applyPlace(const SetupPlace& place) {
    applyBounds(place);
    applyAppearance(place);
}

void applyDescriptor(const SetupCompleteDescriptor& row) {
    controlAt(row.index).InitParams(row.index, row.caption, kSetupDomain, row.min, row.max, 0, kUnusedParamsArgument,
                                    0, row.param, row.group, kCompleteRowQpn);
}

// Drops the parameter's address, which a complete row has no field for.
SetupCompleteDescriptor completeDescriptor(const setup_parameters::SetupParameter& row) {
    return {row.number, row.name, row.range.min, row.range.max, row.text, row.group};
}

void describe(const setup_parameters::SetupParameter& row) {
    controlAt(row.number).SetCont(row.number, row.name, row.range.min, row.range.max, kSetupDomain, row.group,
                                  row.address.s, row.address.i, row.address.p, row.text);
}

// Scans the whole parameter table and describes matches in table order; a group without rows
// changes nothing.
void describeGroup(int group) {
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.group == group) describe(row);
    }
}

}  // namespace New_SetupModule
