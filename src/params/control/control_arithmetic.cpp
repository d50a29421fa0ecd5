/*
 * Converts between a control's value and its pixels, angles and picture frames, without keeping
 * state. Drawing uses knobFrame, the thumb offsets and drawbarOffset; pointer input uses the
 * slider, angle and vertical-drag functions. The float called range has two meanings: value units
 * per pixel for sliders, the whole value span for knobs. Slider and vertical-drag results can lie
 * outside the parameter's limits.
 */
#include "params/control/control_arithmetic.h"

#include <array>
#include <cmath>
#include <limits>

#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"

namespace ControlArithmetic {

int clampToRange(int v, int min, int max) { return static_cast<int>(ControlModel::heldTo(v, min, max)); }

// NaN and out-of-range numbers are handled before the cast, because converting them to int is
// undefined behaviour.
int truncToInt(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (v <= lowest) return std::numeric_limits<int>::min();
    if (v >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(v));
}

float sliderRange(int min, int max, int zone) { return ControlModel::sliderScale(min, max, zone); }

// Each frame covers 4.5 degrees. With min 0 and range 127, value 64 gives about 146.1 degrees and
// frame 32; value 127 gives 290 degrees and frame 64.
int knobFrame(int value, int min, float range) {
    const double offset = static_cast<double>(value) - min;
    if (range == 0.0F) return offset > 0 ? kKnobFrames - 1 : 0;
    // The pointer angle in degrees, with the precision of the single-precision step s.
    const auto s = static_cast<float>(kKnobSweep / static_cast<double>(range));
    const auto angle = static_cast<float>(kKnobSweep - (static_cast<double>(range) - offset) * s);
    const double frame = std::trunc(angle / 4.5);
    // The negated test also sends NaN to frame 0.
    if (!(frame > 0)) return 0;
    if (frame > kKnobFrames - 1) return kKnobFrames - 1;
    return static_cast<int>(frame);
}

// Dividing by units per pixel yields pixels: value 64 from min 0 at range 0.5 lies 128 pixels in.
double thumbOffsetH(int value, int min, int max, float range) {
    if (range == 0.0F) return 0.0;
    return (static_cast<double>(clampToRange(value, min, max)) - min) / range;
}

double thumbOffsetV(int value, int min, int max, float range) {
    if (range == 0.0F) return 0.0;
    return (static_cast<double>(max) - clampToRange(value, min, max)) / range;
}

namespace {

// Whole pixels are taken first, then whole value steps: p 70.5 at range 0.5 gives 50 pixels and 25
// steps. Floor makes positions before the track negative, so one pixel before it gives -1.
int trackSteps(double p, float range) {
    const int t = truncToInt(p - 20.5);
    return truncToInt(std::floor(t * static_cast<double>(range)));
}

}  // namespace

int sliderValueH(double p, int min, float range) {
    return truncToInt(static_cast<double>(min) + trackSteps(p, range));
}

int sliderValueV(double p, int max, float range) {
    return truncToInt(static_cast<double>(max) - trackSteps(p, range));
}

std::optional<double> knobAngle(int x, int y, int c) {
    constexpr double degreesPerRadian = 57.295828;
    if (x == c) {
        if (y < c) return 180.0;
        if (y > c) return 0.0;
        return std::nullopt;
    }
    // Handled apart because the quotient below divides by y - c. The quadrant then picks the base
    // angle: with c 25, the point (35, 15) has t = -45 and gives 225.
    if (y == c) return x > c ? 270.0 : 90.0;
    const double t = std::atan(static_cast<double>(x - c) / (y - c)) * degreesPerRadian;
    if (x > c) return y < c ? 180.0 - t : 360.0 - t;
    return y > c ? -t : 180.0 - t;
}

// In the dead zone, angles below 35 give 0 and those above 325 give the full range. Angle 180 with
// range 127 gives 63.5, cut to 63.
int knobAngleOffset(double angle, float range) {
    double a = angle - 35.0;
    if (a < 0) a = 0;
    if (a > kKnobSweep) a = kKnobSweep;
    const float offset = static_cast<float>(a) * range / static_cast<float>(kKnobSweep);
    return truncToInt(offset);
}

int verticalKnobDivisor(int max) {
    if (max < 15) return 15;
    if (max < 60) return 2;
    return 1;
}

// Each axis is truncated on its own, so partial steps of the two never add up. With max 40 the
// divisor is 2: from 10, dx 5 and dy -7 give steps -2 and -3, hence 15.
int verticalKnobValue(int backValue, int dx, int dy, int max) {
    const double d = verticalKnobDivisor(max);
    const double steps = std::trunc(dy / d) + std::trunc(-dx / d);
    return truncToInt(backValue - steps);
}

float drawbarOffset(int value, int max) {
    static constexpr std::array<float, 9> kNinePositions{-3, -14, -25, -36, -46, -55, -67, -78, -91};
    if (max == 8) {
        if (value >= 0 && value <= 8) return kNinePositions[static_cast<std::size_t>(value)];
        return 0.0F;
    }
    if (max == 127) return static_cast<float>(-(3 + 0.72 * value));
    return 0.0F;
}

// Only the bottom rows fade: h 10, level 100, steps 3 and step 40 leave rows 0 to 6 at 100 and set
// rows 7, 8 and 9 to 140, 180 and 220.
std::vector<int> shadowRowLevels(int h, int level, int steps, int step) {
    std::vector<int> rows(static_cast<std::size_t>(h > 0 ? h : 0), level);
    // The loop's last pass reaches row h and beyond, so this bounds check must stay.
    const auto setRow = [&rows](int row, int value) {
        if (row >= 0 && row < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(row)] = value;
    };
    for (int i = 0; i <= steps; ++i) {
        level += step;
        if (level > 255) level = 255;
        setRow(h - steps + i, level);
        setRow(h - steps + i + 1, level);
    }
    return rows;
}

std::optional<std::string> pictureButtonFace(int domainType, int index, int value) {
    struct FaceRow {
        int domainType;
        int index;
        std::array<const char*, 3> faces;  // by value 0, 1, 2; nullptr: no face
    };
    using ParameterDomains::kLayer;
    using ParameterDomains::kProgramCommon;
    static constexpr std::array<FaceRow, 12> kFaces{{
        {kLayer, 275, {"Main", "Sub", nullptr}},
        {kLayer, 292, {"Post", "Pre", nullptr}},
        {kLayer, 293, {"Post", "Pre", nullptr}},
        {kLayer, 2, {"Auto", "Main", "Sub"}},
        {kLayer, 3, {"Prg", "Post", "Pre"}},
        {kProgramCommon, 83, {"Main", "Sub", nullptr}},
        {kProgramCommon, 95, {"Main", "Sub", nullptr}},
        {kProgramCommon, 107, {"Main", "Sub", nullptr}},
        {kProgramCommon, 186, {"Post", "Pre", nullptr}},
        {kProgramCommon, 187, {"Post", "Pre", nullptr}},
        {kProgramCommon, 2, {"Auto", "Main", "Sub"}},
        {kProgramCommon, 3, {"Prg", "Post", "Pre"}},
    }};
    if (value < 0 || value > 2) return std::nullopt;
    for (const FaceRow& row : kFaces) {
        if (row.domainType == domainType && row.index == index) {
            const char* face = row.faces[static_cast<std::size_t>(value)];
            // A two-state button has no face for value 2, and a std::string must not be built from
            // a null pointer.
            if (!face) return std::nullopt;
            return std::string(face);
        }
    }
    return std::nullopt;
}

int pickerWidth(int cntType, int valueLabWidth) {
    int width = 0;
    switch (cntType) {
        case StSVirPRGCont::kValueBox: width = valueLabWidth + 10; break;
        case StSVirPRGCont::kSliderH:
        case StSVirPRGCont::kKnob:
        case StSVirPRGCont::kSliderV:
        case StSVirPRGCont::kDragField:
        case StSVirPRGCont::kDrawbar: width = valueLabWidth + 40; break;
        default: break;
    }
    // A width under 50 becomes 100, not 50: a value box label of 30 makes 40 and returns 100,
    // while 40 makes 50 and stays. Control types not listed above also get 100.
    return width < 50 ? 100 : width;
}

}  // namespace ControlArithmetic
