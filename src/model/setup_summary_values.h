#pragma once
// The views that show the zones of a stored setup chosen in the setup browser: the browser's sixteen
// zone summary strips and the spoken list's zone rows. ObjSetupClass::SetV_SetupSum fills them from
// the setup; windows attach these views to the change hub while they are open.

#include <array>
#include <string>

#include "codec/object_kinds.h"

namespace SetupSummaryViews {

inline constexpr int kStrips = ObjectKinds::kZones;
using ZoneNames = std::array<std::string, kStrips>;

// The zone summary strips of the main window's setup browser (ZoneSum(0..15) of its SetupBank).
class ZoneStrips {
public:
    virtual ~ZoneStrips() = default;
    // Strip i draws a zone from its five summary values (ZoneSumValues) and resolves the program.
    virtual void SetZone(int strip, const std::array<int, 5>& values) = 0;
    // The name of the program that strip i shows since its last SetZone.
    virtual std::string mProgName(int strip) const = 0;
    virtual void setVisible(int strip, bool visible) = 0;
};

// The spoken list interface's zone rows.
class SpokenZoneList {
public:
    virtual ~SpokenZoneList() = default;
    // Replaces the zone rows: the setup's name, a name for each zone (empty past `last`), and the
    // index of the last zone (-1 for none).
    virtual void ADD_ZONES(const std::string& setupName, const ZoneNames& zoneNames, int last) = 0;
    virtual void SetControlFocus() {}
};

}  // namespace SetupSummaryViews
