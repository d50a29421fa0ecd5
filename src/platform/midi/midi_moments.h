#pragma once
// The order of the run's MIDI traffic, as one count: every message received takes the next moment
// as it arrives (in the thread the MIDI library delivers it in, before it waits for the event
// loop), and every message sent to the instrument takes one as it is handed to its port. So the
// program knows from one source what came before what: an answer that arrived before a request
// was sent cannot be its answer, and a message that arrives again right after itself, nothing
// having been sent or received between the two, is a copy of it (a doubled route: a MIDI loop, a
// merger, a port connected twice), not a second answer.

#include <cstdint>

namespace platform {

using MidiMoment = std::uint64_t;  // 0: not known (a message not received through a port)

// Takes the next moment (any thread).
MidiMoment nextMidiMoment();
// The last moment taken so far: a request sent just now took it or an earlier one.
MidiMoment lastMidiMoment();

// The moment of the received message being handled now (main thread), 0 outside its handling.
MidiMoment incomingMoment();

// While it exists, incomingMoment() answers `moment`; scopes nest.
class IncomingMoment {
public:
    explicit IncomingMoment(MidiMoment moment);
    ~IncomingMoment();
    IncomingMoment(const IncomingMoment&) = delete;
    IncomingMoment& operator=(const IncomingMoment&) = delete;

private:
    MidiMoment outer_;
};

// Whether the message being handled can answer something sent at `sent` (lastMidiMoment() then):
// it arrived after it, or its arrival is not known.
bool arrivedAfter(MidiMoment sent);

}  // namespace platform
