/*
 * Numbers MIDI traffic from one atomic count that threads can share, while the moment of the
 * message being handled sits in a plain variable that scopes set and put back.
 */
#include "platform/midi/midi_moments.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<MidiMoment>& counter() {
    static std::atomic<MidiMoment> moments{0};
    return moments;
}

MidiMoment handled = 0;  // main thread only

}  // namespace

// fetch_add gives the count before the addition, so the first moment is 1 and 0 stays free for
// "not known".
MidiMoment nextMidiMoment() { return counter().fetch_add(1) + 1; }

MidiMoment lastMidiMoment() { return counter().load(); }

MidiMoment incomingMoment() { return handled; }

IncomingMoment::IncomingMoment(MidiMoment moment) : outer_(handled) { handled = moment; }

IncomingMoment::~IncomingMoment() { handled = outer_; }

bool arrivedAfter(MidiMoment sent) {
    const MidiMoment arrived = incomingMoment();
    return arrived == 0 || arrived > sent;
}

}  // namespace platform
