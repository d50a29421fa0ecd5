#include "params/tables/value_tables/setup_controls/setup_zone_table.h"

#include <stdexcept>
#include <string>

#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"
#include "params/tables/value_tables/setup_controls/setup_zone_rows.h"

namespace New_SetupModule {

namespace {

constexpr int kPageBackStyle = 0;
constexpr bool kCaptionShown = true;

const ZoneRows::Place& placeOf(int index) {
    for (const ZoneRows::Place& place : ZoneRows::kPlaces) {
        if (place.index == index) return place;
    }
    throw std::logic_error("zone parameter " + std::to_string(index) + " has no place on the zone page");
}

void setBounds(int index) {
    const ZoneRows::Place& p = placeOf(index);
    controlAt(index).InitBounds(p.left, p.top, p.width, p.height, p.visible, kPageBackStyle);
}

void setAppearance(int index) {
    const ZoneRows::Place& p = placeOf(index);
    controlAt(index).InitApear(lookOf(index), p.valueLabWidth, p.align, p.hasBevel, kCaptionShown, p.sliderSize);
}

}  // namespace

void Initialize_STSSTPzone() { describeGroup(SetupGroup::kZone); }

void Initialize_STSSTP_IF_zone() {
    for (const int index : ZoneRows::kBoundsOrder) setBounds(index);
    for (const int index : ZoneRows::kAppearanceOrder) setAppearance(index);
    setBounds(ZoneRows::kPlacedLast);
    setAppearance(ZoneRows::kPlacedLast);
}

}  // namespace New_SetupModule
