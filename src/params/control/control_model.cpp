/*
 * Turns a control's bounds and geometry into its scale and steps its value. scaleOf chooses by
 * shape and gets a slider's scale through sliderScale and scaleOver; setScale then copies the
 * result into a control's own fields. Nothing is kept between calls.
 */
#include "params/control/control_model.h"

namespace ControlModel {

float scaleOver(std::int64_t min, std::int64_t max, int travel) {
    if (travel <= 0) return 0.0F;
    // Both bounds become double before the subtraction, so a span too wide for a 64-bit integer
    // cannot overflow.
    return static_cast<float>((static_cast<double>(max) - static_cast<double>(min)) / travel);
}

float sliderScale(std::int64_t min, std::int64_t max, int zone, ShortStrip shortStrip) {
    // A strip of 143 pixels leaves 100 of travel, so 0..200 gives 2 units a pixel; at 43 pixels or
    // fewer, OnePixel gives 200 and NoScale gives 0.
    const int travel = zone - kSliderDeadLength;
    if (travel <= 0 && shortStrip == ShortStrip::OnePixel) return scaleOver(min, max, 1);
    return scaleOver(min, max, travel);
}

Scale scaleOf(Shape shape, std::int64_t min, std::int64_t max, const Geometry& geometry, ShortStrip shortStrip) {
    Scale s;
    s.min = min;
    s.max = max;
    s.offset = geometry.width / 2 - geometry.valueLabWidth / 2;
    switch (shape) {
        case Shape::Led:
            s.min = 0;
            s.max = 1;
            break;
        case Shape::Knob: s.range = static_cast<float>(static_cast<double>(max) - static_cast<double>(min)); break;
        case Shape::SliderV:
            s.sliderZone = geometry.height - geometry.knTop - kSliderVFoot;
            s.range = sliderScale(min, max, *s.sliderZone, shortStrip);
            break;
        case Shape::SliderH:
            s.sliderZone = geometry.sliderSize;
            s.range = sliderScale(min, max, *s.sliderZone, shortStrip);
            break;
        case Shape::Other: break;
    }
    return s;
}

void setScale(ScaleFields fields, const Scale& scale) {
    fields.min = static_cast<int>(scale.min);
    fields.max = static_cast<int>(scale.max);
    if (scale.range) fields.range = *scale.range;
    fields.offset = scale.offset;
    if (scale.sliderZone) fields.sliderZone = *scale.sliderZone;
}

std::optional<std::int64_t> stepped(std::int64_t value, std::int64_t step, std::int64_t min, std::int64_t max) {
    if (step == 0) return std::nullopt;
    std::int64_t v = 0;
    // The checked add comes before the bounds test, because a signed overflow would already be
    // undefined behaviour by the time accepts saw the sum.
    if (__builtin_add_overflow(value, step, &v)) return std::nullopt;
    if (!accepts(v, min, max)) return std::nullopt;
    return v;
}

}  // namespace ControlModel
