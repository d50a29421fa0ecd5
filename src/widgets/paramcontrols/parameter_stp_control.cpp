/*
 * Configures the shared canvas for setup parameters and opens the value picker for them. PopCnt
 * passes the control itself as the picker's target, and pickerDetails tells which Param it stands
 * for.
 */
#include "widgets/paramcontrols/parameter_stp_control.h"

#include <limits>

#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/pickers/picker_windows.h"

namespace Widgets {

namespace {

// The list index a control placed singly hands the picker: one that names no special list.
constexpr int kSingleControlIndex = std::numeric_limits<int>::min();

}  // namespace

// Starts from ParameterANY's look and overrides four flags, so any other change to the generic
// look reaches this control too.
ParamControls::Look ParameterSTP::setupLook() {
    ParamControls::Look look = ParameterANY::genericLook();
    look.ledPressRepaints = false;
    look.raisesMouseUp = false;
    look.silentKind = true;
    look.boldFirstRows = false;
    return look;
}

ParameterSTP::ParameterSTP(QWidget* parent) : LayerControlCanvas(setupLook(), parent) {}

void ParameterSTP::SetMinMax(int min, int max, bool redraw) {
    LayerControlModel::SetMinMax(min, max);
    if (redraw) reDraw(false);
}

bool ParameterSTP::PopCnt(int /*x*/, int /*y*/, QWidget* owner) {
    return CntCnt::PopCnt(this, *this, PickerOpener::SetupControl, CntType, ValueLabWidth,
                          arrayIndex.value_or(kSingleControlIndex), owner);
}

PickerTargetDetails ParameterSTP::pickerDetails() const {
    PickerTargetDetails details;
    details.param = Param;
    return details;
}

}  // namespace Widgets
