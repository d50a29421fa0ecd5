/*
 * Adds group editing to the shared layer control. SetGroups stores the starting point in values_,
 * and GroupChange later works out the layers' new values from it and the current mValue, so
 * SetGroups has to come first.
 */
#include "widgets/paramcontrols/parameter_laym.h"

#include <algorithm>
#include <limits>

#include "params/tables/descriptions/grouped_control_looks.h"

namespace Widgets {

namespace {

// Clamps before narrowing, so 3000000000 becomes 2147483647 instead of wrapping to a negative
// limit.
int toInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ParamControls::Look ParameterLAYM::groupedLook() {
    ParamControls::Look look;
    look.drawsCaption = false;
    look.valueFieldTop = 0;
    look.dragFieldTop = 0;
    look.ledHitFromPicture = true;
    look.repaintsOnFocusLoss = false;
    look.pickerSlot = ParamControls::PickerSlot::Grouped;
    return look;
}

ParameterLAYM::ParameterLAYM(QWidget* parent) : LayerControlCanvas(groupedLook(), parent) {}

void ParameterLAYM::SetGroups() { values_.SetGroups(mValue); }

void ParameterLAYM::GroupChange() { emit GroupChanged(values_.GroupChange(mValue, Min, Max)); }

void ParameterLAYM::SetMinMax(std::int64_t min, std::int64_t max, bool redraw) {
    LayerControlModel::SetMinMax(toInt(min), toInt(max));
    if (redraw) reDraw(false);
}

void ParameterLAYM::SetParLayControl() {
    // The look starts from the current settings and is copied back whole, so a field the table
    // leaves alone keeps its value.
    GroupedControlLooks::ControlLook look{CntType, HasBevel, ValueLabWidth};
    GroupedControlLooks::SetParLayControl(ParamType, look);
    CntType = look.CntType;
    HasBevel = look.HasBevel;
    ValueLabWidth = look.ValueLabWidth;
}

// Kind, bevel and width are bound to ParamType before Init, which would otherwise run with the old
// ones.
void ParameterLAYM::Open() {
    nValue = kNoConfirmedValue;
    SetParLayControl();
    Init();
}

}  // namespace Widgets
