// The ticks of the six timers the MIDI set-up window hosts for the whole program.
#include <string>

#include "editing/core/instrument/midi_port_choices.h"
#include "editing/core/state/received_notes.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/speech/speech_now.h"
#include "ui/midi_setup/key_piano.h"
#include "ui/midi_setup/midi_setup_model.h"
#include "ui/received_note_views.h"

namespace MidiSetup {

namespace {

template <class View>
void stripNote(int note) {
    if (auto* view = changeHub().view<View>()) view->set_Left(note);
}

template <class View>
void stripReset() {
    if (auto* view = changeHub().view<View>()) view->Reset();
}

}  // namespace

void MIDI_IO_Model::TimerConn_Action() {
    // Only the first character is tested: a status text beginning with a capital N blinks and
    // keeps the timer running, any other text ends the blinking.
    if (StatC.text.rfind('N', 0) == 0) {
        StatC.visible = !StatC.visible;
        tell();
        if (DeviceList_Changed()) DisplayDevices();
        return;
    }
    // The last tick may have left the text hidden, so it is made visible before the timer stops.
    StatC.colour = kWhite;
    StatC.bold = false;
    StatC.visible = true;
    timerConn_->setMode(platform::Timer::Mode::Off);
    tell();
}

void MIDI_IO_Model::SearchForIF_Action() { MidiPortChoices::SearchInstrumentPorts(); }

void MIDI_IO_Model::TimerNTO_Action() {
    using namespace ReceivedNotes;
    // One tick empties the whole queue; the loop ends when no note is left to take.
    while (const std::optional<Note> taken = TakeQueuedNote()) {
        const int ch = taken->channel;
        const int note = taken->note;
        switch (NoteDisplay()) {
            case kNotesOnLayerSummary:
                // A note on another channel is not drawn here, but it is still announced after the
                // switch.
                if (ch == editState().CUR_CHANNEL) {
                    stripNote<ReceivedNoteViews::LayerSummaryNotes>(note);
                    // Arms TimerNT_Action for one tick, which clears the display again.
                    timerNT_->setMode(platform::Timer::Mode::Single);
                }
                break;
            case kNotesOnZonePanel:
                stripNote<ReceivedNoteViews::ZonePanelNotes>(note);
                timerNT_->setMode(platform::Timer::Mode::Single);
                break;
            case kNotesOnSetupBrowser:
                // Every zone on the note's channel lights up: if zones 0 and 5 are both on channel
                // 3, a note on channel 3 shows in both.
                if (auto* strips = changeHub().view<ReceivedNoteViews::ZoneSummaryNotes>())
                    for (int zone = 0; zone < 16; ++zone)
                        if (strips->Chan(zone) == ch) strips->SetKeyNoteSm(zone, note, true);
                timerNT_->setMode(platform::Timer::Mode::Single);
                break;
            default:
                break;
        }
        changeHub().notify({Subject::PlayedNote, ch, kAny, note});
    }
}

void MIDI_IO_Model::TimerNT_Action() {
    using namespace ReceivedNotes;
    // The display is looked up afresh at the tick, so the view in use now is the one cleared.
    switch (NoteDisplay()) {
        case kNotesOnLayerSummary: stripReset<ReceivedNoteViews::LayerSummaryNotes>(); break;
        case kNotesOnZonePanel: stripReset<ReceivedNoteViews::ZonePanelNotes>(); break;
        case kNotesOnSetupBrowser:
            if (auto* strips = changeHub().view<ReceivedNoteViews::ZoneSummaryNotes>())
                for (int zone = 0; zone < 16; ++zone) strips->ResetKeys(zone);
            break;
        default: break;
    }
}

void MIDI_IO_Model::TimerNote_Action() {
    bool anyHeld = false;
    // Key releases are found by polling. If keys 4 and 7 sound and only 7 is still held, key 4
    // gets its Note Off and the timer runs on; once 7 is up too, that tick releases it and stops
    // the timer.
    for (int code = 0; code <= kLastReleaseKey; ++code) {
        if (Key_Piano_Module::KeyHeld(code)) {
            anyHeld = true;
        } else if (Key_Piano_Module::keyPiano().notes_key[static_cast<std::size_t>(code)]) {
            Key_Piano_Module::Trigger_Note_OFF(code);
        }
    }
    if (!anyHeld) timerNote_->setMode(platform::Timer::Mode::Off);
}

void MIDI_IO_Model::SpeakTmr_Action() {
    // The text is read when the timer fires, so what stands in SpeakText by then is spoken.
    Speech_Module::SpeakNow(editState().SpeakText);
}

}  // namespace MidiSetup
