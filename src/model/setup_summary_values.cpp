#include "model/setup_summary_values.h"

#include <algorithm>

#include "model/change_hub.h"
#include "model/stored_setup.h"

using SetupSummaryViews::SpokenZoneList;
using SetupSummaryViews::ZoneStrips;

void ObjSetupClass::SetV_SetupSum() const {
    SetupSummaryViews::ZoneNames names;
    const int last = std::min(FUN_Zone_Count(), SetupSummaryViews::kStrips) - 1;
    auto* strips = changeHub().view<ZoneStrips>();
    if (strips != nullptr) {
        for (int i = 0; i <= last; ++i) {
            strips->SetZone(i, ZoneSumValues(i));
            strips->setVisible(i, true);
            names[static_cast<std::size_t>(i)] = strips->mProgName(i);
        }
        for (int j = last + 1; j < SetupSummaryViews::kStrips; ++j) strips->setVisible(j, false);
    }
    if (auto* spoken = changeHub().view<SpokenZoneList>()) {
        spoken->ADD_ZONES(Name(), names, last);
        spoken->SetControlFocus();
    }
}
