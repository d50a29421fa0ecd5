#pragma once
// The small rules the parameter controls' pointer and value code share: the knob drag mode of the
// preferences, a closed range test for hits, and the sign of a step.

#include "model/objects/edit_state.h"

namespace ParamControls {

// The preferences' knob drag mode (ControlFaceLook::KnobMode).
inline int knobMode() { return editState().Pref_Control[2]; }

// Whether v lies in low..high, both ends included.
inline bool within(int v, int low, int high) { return v >= low && v <= high; }

// 1, -1 or 0 by the sign of n.
inline int signOf(int n) { return n > 0 ? 1 : n < 0 ? -1 : 0; }

}  // namespace ParamControls
