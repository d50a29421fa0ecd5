#pragma once
// The views that show the zones of a stored setup chosen in the setup browser: the browser's sixteen
// zone summary strips and the spoken list's zone rows. ObjSetupClass::SetV_SetupSum fills them from
// the setup; the browser attaches its strips to the change hub while it is open (the strips answer
// the program names), and the spoken list listens (Listen) while it is open.

#include <array>
#include <functional>
#include <string>

#include "codec/object_kinds.h"
#include "model/core/change_hub.h"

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

// The zone rows Subject::SpokenZones carries.
struct ZoneRows {
    std::string setupName;
    ZoneNames names;
    int last = -1;
};
// The list hears the rows (ADD_ZONES), then takes the focus.
[[nodiscard]] Subscription Listen(SpokenZoneList& list);
void ShowSpokenZones(const std::string& setupName, const ZoneNames& names, int last);

// Shows zones 0..count - 1 (at most 16) of a setup named `setupName` in the open strips, from the
// zones' summary values, hides the other strips, and hands the spoken list the zone names.
void ShowZones(const std::string& setupName, int count, const std::function<std::array<int, 5>(int)>& zoneSumValues);

}  // namespace SetupSummaryViews

class ZR5SetupClass;

namespace Off_Line_Module {

// The same for the setup in edit, from the setup itself, without asking the instrument; nothing
// changes while it does not hold every zone it counts.
void SetV_SetupSum(const ZR5SetupClass& setup);

}  // namespace Off_Line_Module
