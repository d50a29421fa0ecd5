#pragma once
// What the drawn value controls share: the contextual click, the wheel step of the preferences, and
// guarded scale arithmetic. A scale of value units per pixel can be zero, negative or not finite
// when the bounds are equal or crossed or the control is too short; a position taken through such a
// scale would be an undefined float-to-int conversion, so the controls ask scaleUsable() first.

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/objects/edit_state.h"
#include "widgets/controls/contextual_click.h"

namespace Widgets {

// The wheel's vertical delta as the controls count it: positive when turned toward the user.
inline int controlWheelDelta(const QWheelEvent& event) {
    return -event.angleDelta().y();
}

// The step of one wheel notch for that delta: the wheel-direction preference (1 or -1) toward the
// delta's sign; 0 for a zero delta.
inline int wheelStep(int deltaY) {
    const int d = editState().Pref_Control[0];
    return deltaY < 0 ? -d : deltaY > 0 ? d : 0;
}

// A scale through which positions can be computed: finite and above zero.
inline bool scaleUsable(float scale) {
    return std::isfinite(scale) && scale > 0.0f;
}

// The integer part of x toward zero, held to the int range (NaN gives 0).
inline int truncToInt(double x) {
    if (std::isnan(x)) return 0;
    return static_cast<int>(std::clamp(std::trunc(x), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The floor of x, held to the int range (NaN gives 0).
inline int floorToInt(double x) {
    return truncToInt(std::floor(x));
}

}  // namespace Widgets
