#pragma once
// The parameters that the effect algorithms are made of: a name, the two codes by which the value
// labels show the value (display type and unit type), the range and the value of a new box.

#include <span>
#include <string_view>

namespace content {

struct EffectParameter {
    std::string_view name;  // at most 20 characters, unique among the parameters
    int display;
    int unit;
    int min;
    int max;
    int initial;
};

std::span<const EffectParameter> effectParameters();
// The parameter of that name; throws std::out_of_range for an unknown name.
const EffectParameter& effectParameter(std::string_view name);

}  // namespace content
