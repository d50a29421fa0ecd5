#pragma once
// The simulated instrument as a program of its own on a JACK server, as the JACK tests' instrument
// programs run it: its ports offered under the instrument's names, served from a manual event loop
// (with the timers on the wall clock) until the editor sends MIDI Stop or the patience runs out.

#include <chrono>
#include <memory>
#include <vector>

#include "manual_loop.h"
#include "platform/midi_client.h"
#include "support/instrument_ports.h"

namespace jack_instrument {

inline const sim::Bytes kStop{0xFC};  // MIDI Stop: the instrument program ends

// The universal identity request: F0 7E device 06 01 F7.
bool isIdentityRequest(const sim::Bytes& m);

// Prints "instrument: <what>: passed" or "... FAILED" and answers ok.
bool check(bool ok, const char* what);

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the JACK client and the instrument's ports; false (and says why) when JACK has no MIDI.
    bool start();
    sim::SimulatedInstrument& instrument() { return ports_->instrument; }
    const std::vector<sim::Bytes>& received() const { return ports_->instrument.received; }

    // Serves until the last message received is MIDI Stop or the patience runs out, then runs what
    // is still pending and prints how many messages came and were answered. True when Stop came.
    bool serveUntilStop(std::chrono::seconds patience);

private:
    bool stopped() const;

    jack_editor::ManualLoop loop_;
    std::unique_ptr<platform::MidiClient> client_;
    std::unique_ptr<sim::InstrumentPorts> ports_;
};

}  // namespace jack_instrument
