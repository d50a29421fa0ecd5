/*
 * Applies table rows to the controls that already exist under their indexes. Each function here
 * makes one kind of call on controlAt(index), so that the tables can choose their own order of
 * passes. Places lead to InitBounds and InitApear, complete rows to InitParams, and setup
 * parameter rows to SetCont.
 */
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace New_SetupModule {

namespace {
// A look's value is the control type it names.
constexpr bool isType(setup_parameters::Look look, int cntType) { return static_cast<int>(look) == cntType; }
using L = setup_parameters::Look;
// lookOf casts a look straight to a control type, so renumbering either side must stop the build
// here.
static_assert(isType(L::Field, StSVirPRGCont::kValueBox) && isType(L::Led, StSVirPRGCont::kLed));
static_assert(isType(L::SliderH, StSVirPRGCont::kSliderH) && isType(L::Knob, StSVirPRGCont::kKnob));
static_assert(isType(L::SliderV, StSVirPRGCont::kSliderV) && isType(L::Drag, StSVirPRGCont::kDragField));
}  // namespace

int lookOf(int index) { return static_cast<int>(setup_parameters::at(index).look); }

void applyBounds(const SetupPlace& p) {
    controlAt(p.index).InitBounds(p.left, p.top, p.width, p.height, p.visible, p.backStyle);
}

void applyAppearance(const SetupPlace& p) {
    // kLook needs a setup parameter with this index for lookOf to find; the EQ bar's places name
    // kValueBox and skip the lookup.
    const int cntType = p.cntType == kLook ? lookOf(p.index) : p.cntType;
    controlAt(p.index).InitApear(cntType, p.valueLabWidth, p.align, p.hasBevel, p.hasCaption, p.sliderSize);
}

void applyPlace(const SetupPlace& place) {
    applyBounds(place);
    applyAppearance(place);
}

void applyDescriptor(const SetupCompleteDescriptor& row) {
    controlAt(row.index).InitParams(row.index, row.caption, kSetupDomain, row.min, row.max, 0, kUnusedParamsArgument,
                                    0, row.param, row.group, kCompleteRowQpn);
}

SetupCompleteDescriptor completeDescriptor(const setup_parameters::SetupParameter& row) {
    return {row.number, row.name, row.range.min, row.range.max, row.text, row.group};
}

void describe(const setup_parameters::SetupParameter& row) {
    // Unlike applyDescriptor, this also passes on the row's address (s, i, p).
    controlAt(row.number).SetCont(row.number, row.name, row.range.min, row.range.max, kSetupDomain, row.group,
                                  row.address.s, row.address.i, row.address.p, row.text);
}

void describeGroup(int group) {
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        // A group without rows changes nothing.
        if (row.group == group) describe(row);
    }
}

}  // namespace New_SetupModule
