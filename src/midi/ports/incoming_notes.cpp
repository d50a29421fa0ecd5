/*
 * Keeps received notes in arrival order in three parallel arrays, where one index across A, B and
 * C is one triple.
 */
#include "midi/ports/incoming_notes.h"

#include "midi/ports/port_state.h"
#include "model/core/change_hub.h"

void ColClass::Add(int a, int b, int c) {
    if (Count >= kRoom) return;
    A[static_cast<std::size_t>(Count)] = a;
    B[static_cast<std::size_t>(Count)] = b;
    C[static_cast<std::size_t>(Count)] = c;
    ++Count;
}

void ColClass::Remove() {
    if (Count == 0) return;
    // Shifts the rest down so the front stays at index 0: with Count 3, entries 1 and 2 move to 0
    // and 1.
    for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(Count); ++i) {
        A[i] = A[i + 1];
        B[i] = B[i + 1];
        C[i] = C[i + 1];
    }
    --Count;
}

namespace ZR5_MIDI_Module {

void Accept_NT(int channel, int note, int velocity) {
    // Queued first, so a subscriber finds the note already there.
    portState().PRMC.Add(channel, note, velocity);
    changeHub().notify({Subject::ReceivedNote});
}

}  // namespace ZR5_MIDI_Module
