/*
 * Passes received notes to the strips of two editor windows without keeping a pointer to either
 * strip. Each StripNotes view calls its finder function on every note or reset, and a null result
 * drops the call. The views can therefore stay attached while the windows come and go.
 */
#include "app/composition/note_strips.h"

#include "editors/program/common/layer_summary_panel.h"
#include "editors/program/common/program_common_window.h"
#include "editors/setup/setup_editor_window.h"
#include "editors/setup/zone/setup_zone_page.h"
#include "model/core/change_hub.h"
#include "ui/received_note_views.h"
#include "widgets/panels/note_indicator.h"

namespace app {

namespace {

NoteIndClass* layerSummaryStrip() {
    // The existence test comes first, so PrgCOMM() is called only for a window that is already
    // there.
    if (!PrgCOMMExists() || !PrgCOMM().isVisible()) return nullptr;
    return PrgCOMM().LSUM()->NoteInd();
}

NoteIndClass* zonePanelStrip() {
    if (!SetupWinExists() || !SetupWin().isVisible()) return nullptr;
    // The zone panel may be of another type; the cast then gives null and the note is dropped.
    auto* zone = dynamic_cast<SetupEditor::SetupZoneCon*>(SetupWin().ZonePanel());
    return zone != nullptr ? zone->NoteInd() : nullptr;
}

// A strip view over the strip `open` finds, if its window is open.
template <class View, NoteIndClass* (*open)()>
class StripNotes final : public View {
public:
    void set_Left(int note) override {
        if (NoteIndClass* strip = open()) strip->set_Left(note);
    }
    void Reset() override {
        if (NoteIndClass* strip = open()) strip->Reset();
    }
};

}  // namespace

void attachNoteStrips() {
    static StripNotes<ReceivedNoteViews::LayerSummaryNotes, &layerSummaryStrip> layerSummary;
    static StripNotes<ReceivedNoteViews::ZonePanelNotes, &zonePanelStrip> zonePanel;
    changeHub().attach<ReceivedNoteViews::LayerSummaryNotes>(&layerSummary);
    changeHub().attach<ReceivedNoteViews::ZonePanelNotes>(&zonePanel);
}

}  // namespace app
