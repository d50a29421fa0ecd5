#include "params/tables/value_tables/setup_controls/setup_zone_table.h"

#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

namespace New_SetupModule {

namespace {

// Every zone row, and no other row, has a place on the zone page.
constexpr bool placedExactly() {
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.place.exists() != (row.group == SetupGroup::kZone)) return false;
    }
    return true;
}
static_assert(placedExactly(), "a zone row needs its place on the zone page, and no other row has one");

constexpr int kPageBackStyle = 0;
constexpr bool kCaptionShown = true;

// A control's bounds and appearance touch that control alone, so the rows are placed one by one.
void place(const setup_parameters::SetupParameter& row) {
    const setup_parameters::PagePlace& p = row.place;
    StSVirPRGCont& control = controlAt(row.number);
    control.InitBounds(p.left, p.top, p.width, p.height, p.visible, kPageBackStyle);
    control.InitApear(lookOf(row.number), p.valueWidth, p.align, p.bevel, kCaptionShown, p.sliderSize);
}

}  // namespace

void Initialize_STSSTPzone() { describeGroup(SetupGroup::kZone); }

void Initialize_STSSTP_IF_zone() {
    for (const setup_parameters::SetupParameter& row : setup_parameters::kSetupParameters) {
        if (row.group == SetupGroup::kZone) place(row);
    }
}

}  // namespace New_SetupModule
