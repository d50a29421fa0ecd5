/*
 * Stores the control's value and answers whether to repaint; both writes end in SetValue.
 */
#include "widgets/paramcontrols/grouped_control_value.h"

bool GroupedControlValue::SetValue(std::int64_t v) {
    mValue = v;
    if (v < Min || v == nValue) return false;
    nValue = v;
    return true;
}

bool GroupedControlValue::writeValue(std::int64_t v) {
    mValue = v;
    return SetValue(v);
}

GroupedControlValue::Raised GroupedControlValue::writeValueQ(std::int64_t v) {
    if (v > Max) v = Max;
    if (v < Min) v = Min;
    mValue = v;
    // After the clamp to Min, SetValue answers false only when v is already the confirmed value.
    const bool repaint = SetValue(v);
    return {repaint, mValue};
}
