#pragma once
// What the faces of the drawn parameter controls share, whatever their family: the caption's font
// and colour, a knob's ticks and the places of its parts, a track's thickness, the pitch of a
// picture strip, an LED's place in its strip and the two ways a knob follows the mouse.

#include "params/control/control_picture.h"

namespace ControlFaceLook {

using Rgb = ControlPictures::Rgb;

inline constexpr int kCaptionFontSize = 11;
inline constexpr Rgb kCaptionColor = 0xCBCBCB;
inline constexpr Rgb kTickColor = 0xE0E0E0;
inline constexpr Rgb kCentreTickColor = 0xFFA74F;

inline constexpr int kKnobTop = 14;
inline constexpr int kKnobBoxTop = 63;
inline constexpr int kKnobLabelTop = 64;  // a knob's value label starts 64 pixels down
inline constexpr int kKnobTextBaseline = 74;
inline constexpr int kTrackThickness = 19;
inline constexpr int kFramePitch = 51;    // the pixels between two pictures of a control's strip
inline constexpr int kLedLeft = 19;       // an LED's x within its strip

enum KnobMode { kVerticalDrag = 0, kCircularDrag = 1 };

}  // namespace ControlFaceLook
