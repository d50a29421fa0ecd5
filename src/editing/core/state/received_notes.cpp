/*
 * Reads and changes the display mode and note queue in the MIDI transport; no copy is kept here.
 */
#include "editing/core/state/received_notes.h"

#include "midi/ports/incoming_notes.h"
#include "midi/transport.h"

namespace ReceivedNotes {

int NoteDisplay() { return transport().Accept_Note; }

void SetNoteDisplay(int mode) { transport().Accept_Note = mode; }

// The pair is copied out before Remove() changes the live queue.
std::optional<Note> TakeQueuedNote() {
    ColClass& queue = transport().PRMC;
    if (queue.Count <= 0) return std::nullopt;
    const Note taken{queue.A[0], queue.B[0]};
    queue.Remove();
    return taken;
}

void ClearQueue() { transport().PRMC = ColClass(); }

}  // namespace ReceivedNotes
