#pragma once
// The program's MIDI connection to the platform, in place of the platform's MIDI classes.
//
// A client lists the system's MIDI sources and destinations, the program's own left out (told by
// their client names), makes one output port, input ports and two virtual ports. Each message
// handed to an input handler is one whole MIDI message (a SysEx message arrives whole, from F0 to
// F7, where the MIDI service allows), delivered on the event loop (platform::eventLoop().post) in
// arrival order; every kind of message is delivered, SysEx, clock and active sensing included. A
// handler is never called after its port is disconnected or destroyed, not even for messages that
// arrived before. Messages are byte buffers; an empty message is never sent.
//
// RtMidiClient reaches CoreMIDI, ALSA or JACK; LoopbackMidi connects endpoints inside one process
// for tests. With no MIDI service the client reports !available() with a status text, lists no
// endpoints, and its ports accept calls and do nothing, so the program runs off line.
//
// A client can also lose its service while the program runs (the JACK server stops): from then on
// it is off line in the same way, its ports included. Nothing tells the program of the loss but
// available() and status(), which may be asked at any time. reopen() asks whether the service
// answers again and, when it does, opens the client on it anew; the ports made before the loss
// stay off line for good, and the program makes new ones. An endpoint can go away
// too (a device unplugged, another program ending): it is no longer listed, and a port connected
// to it hears nothing and reaches nobody, even once an endpoint of the same id is listed again
// (the port's linkLost() tells so where the service says).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace platform {

using MidiMessage = ByteBuffer;
using MidiHandler = std::function<void(const MidiMessage&)>;

// What the platform tells about one endpoint.
struct MidiEndpoint {
    std::string model;                   // "" when the platform gives none
    std::string name;                    // the endpoint's own name
    std::vector<std::string> connected;  // names of devices connected to it, in order
    std::string id;                      // how the client finds it again (the platform's port name)
    // With RtMidi, model and name are the platform's port name split at its first ':' (JACK's
    // "client:port", ALSA's "client:port", without ALSA's changing "20:0" address), and connected
    // is always empty: RtMidi does not tell.
};

class MidiOutputPort {
public:
    virtual ~MidiOutputPort() = default;
    // Chooses the destination every send goes to; false when it is not there.
    virtual bool connect(const MidiEndpoint& destination) = 0;
    virtual void disconnect() = 0;
    virtual bool connected() const = 0;
    // Sends a message with its true length. Without a destination the call does nothing.
    virtual void send(const MidiMessage& message) = 0;
    // True while messages it was handed still wait for the service to take them.
    virtual bool holding() const { return false; }
    // True while the port is connected but the service has dropped its link to the endpoint, as
    // JACK does when the endpoint's port is unregistered, even if a port of the same name is
    // registered again since (its program ended and started again at once): the port then reaches
    // nobody until it connects again. False where the service does not tell. May ask the service.
    virtual bool linkLost() const { return false; }
};

class MidiInputPort {
public:
    virtual ~MidiInputPort() = default;
    // Connects the port to a source (disconnecting any other first); false when it is not there,
    // found by its id among the sources listed now.
    virtual bool connect(const MidiEndpoint& source) = 0;
    virtual void disconnect() = 0;
    virtual bool connected() const = 0;
    // True while the port is connected but the service has dropped its link to the endpoint, as
    // JACK does when the endpoint's port is unregistered, even if a port of the same name is
    // registered again since (its program ended and started again at once): the port then reaches
    // nobody until it connects again. False where the service does not tell. May ask the service.
    virtual bool linkLost() const { return false; }
};

// A source other programs can listen to: what is sent here reaches them.
class MidiVirtualSource {
public:
    virtual ~MidiVirtualSource() = default;
    virtual void send(const MidiMessage& message) = 0;
};

// A destination other programs can send to; its messages reach the handler given at creation.
class MidiVirtualDestination {
public:
    virtual ~MidiVirtualDestination() = default;
};

class MidiClient {
public:
    virtual ~MidiClient() = default;
    virtual bool available() const = 0;
    virtual std::string status() const = 0;  // "" when available, else why MIDI is off line
    // After a loss of the service: opens the client again when the service answers again; true
    // when the client is available now. Cheap enough to ask every second.
    virtual bool reopen() { return available(); }
    virtual std::vector<MidiEndpoint> sources() = 0;
    virtual std::vector<MidiEndpoint> destinations() = 0;
    virtual std::unique_ptr<MidiOutputPort> makeOutputPort(const std::string& name) = 0;
    virtual std::unique_ptr<MidiInputPort> makeInputPort(const std::string& name, MidiHandler handler) = 0;
    virtual std::unique_ptr<MidiVirtualSource> makeVirtualSource(const std::string& name) = 0;
    virtual std::unique_ptr<MidiVirtualDestination> makeVirtualDestination(const std::string& name,
                                                                          MidiHandler handler) = 0;
};

// Which MIDI service the RtMidi client uses; Automatic lets RtMidi choose.
enum class MidiApi { Automatic, CoreMidi, Alsa, Jack };

// Makes the RtMidi client for the program named clientName; never fails. Each of its ports is a
// client of the service with a fixed name made of clientName and the port's role (JACK keeps 32
// characters), so its ports have the same names at every start (rtmidi_client.h).
// Automatic takes the first service RtMidi was built with that answers, in RtMidi's order (CoreMIDI,
// ALSA, JACK). When none answers, the client is unavailable and its status begins
// "No MIDI service: " followed by each service's reason.
std::unique_ptr<MidiClient> makeRtMidiClient(const std::string& clientName, MidiApi api = MidiApi::Automatic);

// The MIDI client the program uses; tests install a LoopbackMidi.
MidiClient& midiClient();
void setMidiClient(std::unique_ptr<MidiClient> client);

}  // namespace platform
