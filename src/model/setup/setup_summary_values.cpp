#include "model/setup/setup_summary_values.h"

#include <algorithm>

#include "model/core/change_hub.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"

using SetupSummaryViews::SpokenZoneList;
using SetupSummaryViews::ZoneStrips;

Subscription SetupSummaryViews::Listen(SpokenZoneList& list) {
    return changeHub().subscribe({Subject::SpokenZones}, [&list](const Change&) {
        const ZoneRows* rows = Passing<ZoneRows>::current();
        if (rows == nullptr) return;
        list.ADD_ZONES(rows->setupName, rows->names, rows->last);
        list.SetControlFocus();
    });
}

void SetupSummaryViews::ShowSpokenZones(const std::string& setupName, const ZoneNames& names, int last) {
    if (!changeHub().isSubscribed(Subject::SpokenZones)) return;
    const ZoneRows rows{setupName, names, last};
    const Passing<ZoneRows> held(rows);
    changeHub().notify({Subject::SpokenZones});
}

void SetupSummaryViews::ShowZones(const std::string& setupName, int count,
                                  const std::function<std::array<int, 5>(int)>& zoneSumValues) {
    SetupSummaryViews::ZoneNames names;
    const int last = std::clamp(count, 0, SetupSummaryViews::kStrips) - 1;
    auto* strips = changeHub().view<ZoneStrips>();
    if (strips != nullptr) {
        for (int i = 0; i <= last; ++i) {
            strips->SetZone(i, zoneSumValues(i));
            strips->setVisible(i, true);
            names[static_cast<std::size_t>(i)] = strips->mProgName(i);
        }
        for (int j = last + 1; j < SetupSummaryViews::kStrips; ++j) strips->setVisible(j, false);
    }
    ShowSpokenZones(setupName, names, last);
}

void ObjSetupClass::SetV_SetupSum() const {
    SetupSummaryViews::ShowZones(Name(), FUN_Zone_Count(), [this](int zone) { return ZoneSumValues(zone); });
}

// A setup in edit that does not hold each zone it counts (zones not yet received, as after the
// setup page had only its first zone read) has no summary of its own to show: the strips and the
// spoken zone list keep what they showed (the instrument's summary of it), rather than showing
// the missing zones as zeros.
void Off_Line_Module::SetV_SetupSum(const ZR5SetupClass& setup) {
    const int last = std::clamp(setup.NoOfZones.get(), 0, SetupSummaryViews::kStrips) - 1;
    for (int zone = 0; zone <= last; ++zone) {
        if (!setup.HoldsZone(zone)) return;
    }
    SetupSummaryViews::ShowZones(setup.SetupName(), setup.NoOfZones,
                                 [&setup](int zone) { return setup.ZoneSumValues(zone); });
}
