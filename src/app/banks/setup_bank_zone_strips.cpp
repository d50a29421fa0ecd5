/*
 * Passes summary and note calls, addressed by strip index, on to the zone strip widgets. Each call
 * looks its widget up through strip(), so an index out of range or an empty slot does nothing, or
 * yields an empty name or channel -1.
 */
#include "app/banks/setup_bank_zone_strips.h"

#include "editors/setup/zone/zone_summary_strip.h"
#include "model/core/window_views.h"

namespace app {

// Registers last, once strips_ is filled, so a caller that finds this view also finds its strips.
// The widgets are borrowed and not deleted here.
SetupBankZoneStrips::SetupBankZoneStrips(const Strips& strips) : strips_(strips) {
    WindowViews<SetupBankZoneStrips>::opened(*this);
}

SetupBankZoneStrips::~SetupBankZoneStrips() { WindowViews<SetupBankZoneStrips>::closed(*this); }

ZoneSummaryClass* SetupBankZoneStrips::strip(int i) const {
    return i >= 0 && i < SetupSummaryViews::kStrips ? strips_[static_cast<std::size_t>(i)] : nullptr;
}

void SetupBankZoneStrips::SetZone(int i, const std::array<int, 5>& values) {
    if (ZoneSummaryClass* s = strip(i)) s->SetZone(values);
}

std::string SetupBankZoneStrips::mProgName(int i) const {
    const ZoneSummaryClass* s = strip(i);
    return s != nullptr ? s->mProgName.toStdString() : std::string();
}

void SetupBankZoneStrips::setVisible(int i, bool visible) {
    if (ZoneSummaryClass* s = strip(i)) s->setVisible(visible);
}

int SetupBankZoneStrips::Chan(int zone) const {
    const ZoneSummaryClass* s = strip(zone);
    // isHidden() tells the strip's own state, so hiding only the panel around it does not turn the
    // channel into -1.
    return s != nullptr && !s->isHidden() ? s->Chan : -1;
}

void SetupBankZoneStrips::SetKeyNoteSm(int zone, int note, bool on) {
    if (ZoneSummaryClass* s = strip(zone)) s->SetKeyNoteSm(note, on);
}

void SetupBankZoneStrips::ResetKeys(int zone) {
    if (ZoneSummaryClass* s = strip(zone)) s->ResetKeys();
}

}  // namespace app
