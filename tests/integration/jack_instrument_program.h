#pragma once
// The simulated instrument as a program of its own on a JACK server, as the JACK tests' instrument
// programs run it: its ports offered under the instrument's names, served from a manual event loop
// (with the timers on the wall clock) until the editor sends MIDI Stop, the instrument goes away
// (its ports close then) or the patience runs out.
//
// It answers from its own thread, through the platform's MIDI client, or from inside the JACK
// process callback that took the message in (jack_callback_ports.h): so when the environment
// variable ZR5_INSTRUMENT_ANSWERS is "process-callback", unless the program says otherwise.

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "jack_callback_ports.h"
#include "manual_loop.h"
#include "platform/midi/midi_client.h"
#include "support/instrument_ports.h"

namespace jack_instrument {

inline const sim::Bytes kStop{0xFC};  // MIDI Stop: the instrument program ends

// The universal identity request: F0 7E device 06 01 F7.
bool isIdentityRequest(const sim::Bytes& m);

// Prints "instrument: <what>: passed" or "... FAILED" and answers ok.
bool check(bool ok, const char* what);

enum class AnswerFrom { OwnThread, ProcessCallback };
AnswerFrom answersFromEnvironment();

class Program {
public:
    explicit Program(AnswerFrom from = answersFromEnvironment());
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the JACK client and the instrument's ports; false (and says why) when JACK has no MIDI.
    bool start();
    // The program sets the instrument up between start() and serving, before the editor has found
    // its ports, and reads it after serving, when the process callback's ports have closed.
    sim::SimulatedInstrument& instrument();
    const std::vector<sim::Bytes>& received() { return instrument().received; }
    // Whether the editor asked who is there (the identity request came).
    bool askedWhoItIs() {
        const std::vector<sim::Bytes>& all = received();
        return std::any_of(all.begin(), all.end(), &isIdentityRequest);
    }

    // Serves until the last message received is MIDI Stop, the instrument has gone away or the
    // patience runs out, then runs what is still pending, closes the ports when answers come from
    // the process callback, and prints how many messages came and were answered. True when Stop
    // came or the instrument went away.
    bool serveUntilStop(std::chrono::seconds patience);

private:
    bool stopped();
    void closePorts();
    // The process callback's lock while it runs; no lock when answers come from this thread.
    std::unique_lock<std::mutex> hold();

    AnswerFrom from_;
    jack_editor::ManualLoop loop_;
    std::unique_ptr<platform::MidiClient> client_;
    std::unique_ptr<sim::InstrumentPorts> ports_;
    std::unique_ptr<JackCallbackPorts> callbackPorts_;
};

}  // namespace jack_instrument
