#pragma once
// The colours and box heights every parameter control of this folder is laid out with.

#include "params/control/control_face_look.h"
#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace ParamControls {

inline constexpr Rgb kValueTextColor = 0xE8E8E8;       // value text of knobs and sliders
inline constexpr Rgb kValueFieldTextColor = 0xBBF3FD;  // value text of a value field
using ControlFaceLook::kCaptionColor;
inline constexpr int kValueFieldBoxHeight = 18;
inline constexpr int kSmallBoxHeight = 14;             // the value box under a knob or slider

}  // namespace ParamControls
