/*
 * Passes note changes to the layer summary's strip, looking the strip up afresh for each call. No
 * pointer to the page is kept, so the page may be closed or remade between two notes.
 */
#include "app/layer_summary_notes.h"

#include "editors/program/layer_summary_panel.h"
#include "editors/program/program_common_window.h"
#include "model/change_hub.h"
#include "ui/received_note_views.h"
#include "widgets/note_indicator.h"

namespace app {

namespace {

NoteIndClass* openStrip() {
    // Existence is tested before PrgCOMM() is called. A page that exists but is hidden also gives
    // null, and the callers then do nothing.
    if (!PrgCOMMExists() || !PrgCOMM().isVisible()) return nullptr;
    return PrgCOMM().LSUM()->NoteInd();
}

class LayerSummaryNotesApp final : public ZR5_MIDI_Module::LayerSummaryNotes {
public:
    void set_Left(int note) override {
        if (NoteIndClass* strip = openStrip()) strip->set_Left(note);
    }
    void Reset() override {
        if (NoteIndClass* strip = openStrip()) strip->Reset();
    }
};

}  // namespace

void attachLayerSummaryNotes() {
    static LayerSummaryNotesApp notes;
    changeHub().attach<ZR5_MIDI_Module::LayerSummaryNotes>(&notes);
}

}  // namespace app
