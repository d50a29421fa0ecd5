#pragma once
// What the grouped layer parameter control is set to for one layer parameter of a channel's
// program in edit: the parameter's range in the catalogue, the range that the values of a layer
// give some parameters instead, and the parameter's value in each layer up to the last one asked.
//
// Rules by parameter: most parameters give each layer's value; XPose (2) and Pitch Coarse (218)
// take their range from the layer's Timbre Shift (7); the aux sends (278, 279) take it from the
// layer's aux type (290, 291) and are read only while the layer's effect mode (280) is 1; the
// other effect parameters of a layer are read up to and including the first layer whose effect
// mode is 0 or 2 (0 or 1 for Use FX From Layer, 281). A parameter without a rule gives no value.

#include <array>
#include <cstdint>
#include <optional>

#include "codec/object_kinds.h"
#include "platform/dialogs/problem.h"

namespace GroupedMix {

struct ValueRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
    friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

struct MixPlan {
    ValueRange catalogue;                   // the parameter's range in the catalogue
    std::optional<ValueRange> layerRange;   // the range the last layer read gave; none: the catalogue's
    // The parameter's value in each layer read, by layer; none for a layer not read.
    std::array<std::optional<int>, ObjectKinds::kLayerSlots> cells{};
};

struct [[nodiscard]] MixReading {
    platform::Outcome outcome;  // why the reading was refused; ok when it was made
    MixPlan plan;               // empty when refused
};

// Reads parameter `parameter` of layers 0 to `last` of the program in edit of `channel`. Refuses,
// reading nothing, a channel outside 0..15 or without a program in edit, a last layer above 31 or
// a parameter outside 0..500. A last layer below 0 reads no layer.
MixReading ReadMix(int channel, int last, int parameter);

}  // namespace GroupedMix
