#pragma once
// The notes received from the instrument as the windows show them: the display mode that says which
// window lights them (the MIDI transport's Accept_Note), and the queue of received note ons that the
// MIDI set-up window's note timer takes them from. A queued note is announced on the change hub as
// Subject::ReceivedNote.

#include <optional>


namespace ReceivedNotes {

// The display modes: no window lights received notes, the program common page's layer summary
// strip, the setup editor's zone panel strip, the main window's setup bank (its zone summaries).
inline constexpr int kNotesNowhere = 0;
inline constexpr int kNotesOnLayerSummary = 1;
inline constexpr int kNotesOnZonePanel = 2;
inline constexpr int kNotesOnSetupBrowser = 3;

[[nodiscard]] int NoteDisplay();
void SetNoteDisplay(int mode);

// A received note on: its channel (0..15) and note number.
struct Note {
    int channel = 0;
    int note = 0;
};
// Takes the oldest note of the queue; none when it is empty.
std::optional<Note> TakeQueuedNote();
// Empties the queue.
void ClearQueue();

}  // namespace ReceivedNotes
