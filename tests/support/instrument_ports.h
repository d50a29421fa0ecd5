#pragma once
// Plugs a simulated instrument into a MIDI client, as a USB instrument shows up on a computer: a
// source the editor listens to and a destination the editor sends to, under the instrument's port
// names. Whatever reaches the destination goes to the instrument; its answers leave at the source.
// With a LoopbackMidi the instrument lives in the test process; with an RtMidi client on a JACK
// server it is a program of its own.

#include <memory>
#include <string>

#include "platform/midi/midi_client.h"
#include "support/simulated_instrument.h"

namespace sim {

inline constexpr const char* kInstrumentClient = "Velmarin ZR5N";
inline constexpr const char* kInstrumentOutput = "MIDI Out";  // what the instrument sends
inline constexpr const char* kInstrumentInput = "MIDI In";    // what the instrument receives

// "client:port", the name under which the editor lists a port of the instrument.
std::string instrumentPortName(const std::string& port);

// The MIDI settings file of an earlier run that chose the instrument's two ports, every switch off.
inline std::string instrumentPortChoice() {
    std::string text = "0\n0\n0\n" + instrumentPortName(kInstrumentOutput) + "\n\n" + instrumentPortName(kInstrumentInput) + "\n";
    for (int line = 7; line <= 24; ++line) text += "off\n";
    return text;
}

class InstrumentPorts {
public:
    // The client's virtual ports carry the instrument; the client is not owned and must outlive
    // this object.
    explicit InstrumentPorts(platform::MidiClient& client);
    InstrumentPorts(const InstrumentPorts&) = delete;
    InstrumentPorts& operator=(const InstrumentPorts&) = delete;

    // The instrument leaves the network: both ports close.
    void close();
    // From now on the instrument's going away (FaultAction::GoAway) also closes both ports, as a
    // device unplugged or an instrument program that quits: its endpoints leave the listing, so
    // that the editor's connection check finds them gone. They close through the event loop,
    // once the message being handled has been let go of.
    void closeWhenGone();

    SimulatedInstrument instrument;

private:
    std::unique_ptr<platform::MidiVirtualSource> output_;
    std::unique_ptr<platform::MidiVirtualDestination> input_;
};

}  // namespace sim
