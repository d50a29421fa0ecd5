#pragma once
// The arithmetic of the parameter control as pure functions: knob frames and angles, slider travel
// and thumb positions, drawbar offsets, the drawbar shadow, picture-button faces and picker widths.
// Every division is guarded: an empty range or a strip without travel never divides by zero.

#include <optional>
#include <string>
#include <vector>

#include "params/control/control_model.h"

namespace ControlArithmetic {

inline constexpr int kKnobFrames = 65;      // frames 0..64 of a knob film strip
inline constexpr int kKnobFrameSize = 50;   // each frame is 50 x 50 pixels ...
inline constexpr int kKnobFramePitch = 51;  // ... with a one-pixel gap
inline constexpr int kKnobSweep = 290;      // degrees from the lowest to the highest value

// v within min..max (min wins when the range is inverted).
int clampToRange(int v, int min, int max);

// A real number as an integer, truncated toward zero and kept within the integer range.
int truncToInt(double v);

// Value units per pixel of travel of a slider or drawbar strip `zone` pixels long; 0 when the strip
// has no travel (43 pixels or less).
float sliderRange(int min, int max, int zone);

// The film-strip frame 0..64 that shows value on a knob of lowest value min and span range. An empty
// span shows frame 0 at or below min and frame 64 above it.
int knobFrame(int value, int min, float range);

// Distance in pixels of a slider thumb from the start of its travel: from the left end for a
// horizontal slider (the lowest value there), from the top for a vertical one (the highest value
// there). The value is kept within min..max; a strip without travel keeps the thumb at the start.
double thumbOffsetH(int value, int min, int max, float range);
double thumbOffsetV(int value, int min, int max, float range);

// The value offset of the pointer at position p along a slider track (the track starts 20.5 pixels
// in): horizontal counts up from min, vertical down from max. Not clamped.
int sliderValueH(double p, int min, float range);
int sliderValueV(double p, int max, float range);

// Angle of the pointer around a knob centred at (c, c), in degrees clockwise from straight down;
// nothing at the centre itself, where it has no direction.
std::optional<double> knobAngle(int x, int y, int c);

// The value offset from min for a knob angle: the knob turns through 290 degrees starting 35 degrees
// from the bottom; the 70 degrees around the bottom are dead.
int knobAngleOffset(double angle, float range);

// Pixels of pointer movement per value step when a knob is dragged vertically.
int verticalKnobDivisor(int max);

// The value of a knob dragged vertically: moving up or to the right raises it.
int verticalKnobValue(int backValue, int dx, int dy, int max);

// Vertical offset of an organ drawbar picture for its value (0 where the range has no rule).
float drawbarOffset(int value, int max);

// Transparency of each row of a shadow picture h rows high (0 opaque, 255 fully transparent).
std::vector<int> shadowRowLevels(int h, int level, int steps, int step);

// The state name of a picture button ("Main", "Sub", "Pre", "Post", "Auto", "Prg"), or nothing for a
// domain, parameter or value that has no face.
std::optional<std::string> pictureButtonFace(int domainType, int index, int value);

// The width of the typed-entry value picker opened from a control.
int pickerWidth(int cntType, int valueLabWidth);

}  // namespace ControlArithmetic
