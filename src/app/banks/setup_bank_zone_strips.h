#pragma once
// The setup bank panel's sixteen zone summary strips as the core and the MIDI set-up window's note
// timers reach them: the summary routines draw a zone on strip i and show or hide it, the note
// timers mark a played note on the strips of its channel and take the marks off again. Attached to
// the change hub while the panel exists.

#include <array>
#include <string>

#include "model/setup/setup_summary_values.h"
#include "ui/received_note_views.h"

class ZoneSummaryClass;

namespace app {

class SetupBankZoneStrips final : public SetupSummaryViews::ZoneStrips, public ReceivedNoteViews::ZoneSummaryNotes {
public:
    using Strips = std::array<ZoneSummaryClass*, SetupSummaryViews::kStrips>;
    explicit SetupBankZoneStrips(const Strips& strips);
    ~SetupBankZoneStrips() override;
    SetupBankZoneStrips(const SetupBankZoneStrips&) = delete;
    SetupBankZoneStrips& operator=(const SetupBankZoneStrips&) = delete;

    // SetupSummaryViews::ZoneStrips
    void SetZone(int strip, const std::array<int, 5>& values) override;
    std::string mProgName(int strip) const override;
    void setVisible(int strip, bool visible) override;

    // ReceivedNoteViews::ZoneSummaryNotes; a strip that is hidden has no channel (-1).
    int Chan(int zone) const override;
    void SetKeyNoteSm(int zone, int note, bool on) override;
    void ResetKeys(int zone) override;

private:
    ZoneSummaryClass* strip(int i) const;
    Strips strips_;
};

}  // namespace app
