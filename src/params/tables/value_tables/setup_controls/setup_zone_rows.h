#pragma once
// The rows of the zone page layout, as data.

#include <array>

#include "params/tables/value_tables/setup_controls/setup_zone_table.h"

namespace New_SetupModule::ZoneRows {

// One control's place on the zone page. Shared by all rows: back style 0, caption shown, the
// control type of the row's look.
struct Place {
    int index;
    int left;
    int top;
    int width;
    int height;
    bool visible;
    int valueLabWidth;
    int align;
    bool hasBevel;
    int sliderSize;
};

extern const std::array<Place, kZoneParameters> kPlaces;

// The layout sets the bounds of the first 22 controls, then their appearance in a slightly
// different order, and places the input channel last.
inline constexpr int kPlacedLast = setup_parameters::kInputChannel;
extern const std::array<int, kZoneParameters - 1> kBoundsOrder;
extern const std::array<int, kZoneParameters - 1> kAppearanceOrder;

}  // namespace New_SetupModule::ZoneRows
