#pragma once
// The range arithmetic every drawn value control shares, whatever it looks like: the bounds it holds
// (an LED holds 0..1), the scale of its knob or slider strip, a step that stays within the bounds, a
// value a control accepts, a value held to its bounds. The controls keep their own fields and looks
// and take these results; nothing here knows a picture or a widget.

#include <cstdint>
#include <optional>

namespace ControlModel {

// The shapes the range arithmetic tells apart; every other look keeps the bounds it is given and
// has no scale.
enum class Shape { Led, Knob, SliderV, SliderH, Other };

// The shape of a control type number, as every family numbers them: 1 an LED, 2 a horizontal
// slider, 3 a knob, 4 a vertical slider and 77 a drawbar (a vertical slider to the arithmetic).
constexpr Shape shapeOf(int cntType) {
    switch (cntType) {
        case 1: return Shape::Led;
        case 2: return Shape::SliderH;
        case 3: return Shape::Knob;
        case 4:
        case 77: return Shape::SliderV;
        default: return Shape::Other;
    }
}

// What a slider strip too short for travel scales by: nothing (the thumb stays at the start and
// drags find no value), or the whole span over one pixel, so that the scale stays finite.
enum class ShortStrip { NoScale, OnePixel };

// The parts of a control's geometry its range arithmetic reads.
struct Geometry {
    int width = 0;          // of the control
    int height = 0;
    int knTop = 0;          // top of the knob or slider strip
    int sliderSize = 0;     // length of a horizontal slider strip
    int valueLabWidth = 0;  // width of the value box
};

inline constexpr int kSliderVFoot = 16;     // pixels of a vertical slider below its strip
inline constexpr int kSliderDeadLength = 43;  // pixels of a slider strip that are no travel

// What SetMinMax leaves in a control.
struct Scale {
    std::int64_t min = 0;
    std::int64_t max = 0;
    // Knob: the span; slider: value units per pixel of travel. Other shapes keep theirs.
    std::optional<float> range;
    std::optional<int> sliderZone;   // the strip's length, for a slider; other shapes keep theirs
    int offset = 0;                  // left edge of the value box centred in the control
};

Scale scaleOf(Shape shape, std::int64_t min, std::int64_t max, const Geometry& geometry,
              ShortStrip shortStrip = ShortStrip::NoScale);

// The fields of a control with integer bounds, set from a scale (Range and SliderZone only where
// the scale has them).
struct ScaleFields {
    int& min;
    int& max;
    float& range;
    int& offset;
    int& sliderZone;
};
void setScale(ScaleFields fields, const Scale& scale);

// Value units per pixel of `travel` pixels of a strip; 0 when the strip has no travel.
float scaleOver(std::int64_t min, std::int64_t max, int travel);

// Value units per pixel of a slider strip `zone` pixels long (43 of them are no travel).
float sliderScale(std::int64_t min, std::int64_t max, int zone, ShortStrip shortStrip = ShortStrip::NoScale);

// value + step, when the step is not 0 and the result lies within min..max; nothing otherwise (also
// when the sum leaves the integer range, which lies past either end of every range).
std::optional<std::int64_t> stepped(std::int64_t value, std::int64_t step, std::int64_t min, std::int64_t max);

// Whether v lies within min..max (nothing does when the bounds are crossed).
constexpr bool accepts(std::int64_t v, std::int64_t min, std::int64_t max) { return v >= min && v <= max; }

// v within min..max; min wins when the bounds are crossed.
constexpr std::int64_t heldTo(std::int64_t v, std::int64_t min, std::int64_t max) {
    if (v > max) v = max;
    if (v < min) v = min;
    return v;
}

}  // namespace ControlModel
