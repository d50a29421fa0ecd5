#pragma once
// The three MIDI inputs of the program.
//
// MIDIInPortInClass, the instrument input, hands every message it receives, untouched, to the
// inbound router (ZR5_MIDI_Module::SysexFilter). MIDIInPortKbdClass, the controller-keyboard input,
// and MIDIInVirtual, the virtual input other programs send to, are MIDI thru inputs towards the
// instrument (midi_thru_input.h), each with its own switches and its own SysEx gathering.
// Messages reach them on the event loop, one at a time, in arrival order.

#include <memory>
#include <string>

#include "midi/ports/midi_thru_input.h"
#include "platform/midi/midi_client.h"

namespace MIDI_OSX_Module {

// An input port of the main client, connected to at most one source at a time.
class ListeningPort {
public:
    bool connect(const platform::MidiEndpoint& source) { return port_ && port_->connect(source); }
    void disconnect() {
        if (port_) port_->disconnect();
    }
    bool connected() const { return port_ && port_->connected(); }
    bool linkLost() const { return port_ && port_->linkLost(); }

protected:
    void openPort(platform::MidiClient& client, platform::MidiHandler handler);

private:
    std::unique_ptr<platform::MidiInputPort> port_;
};

class MIDIInPortInClass : public ListeningPort {
public:
    // Makes the client's input port "inport" for this object.
    void open(platform::MidiClient& client);
    void Event_Read(const platform::ByteBuffer& packet);
};

class MIDIInPortKbdClass : public ListeningPort, public MIDI_Module::ThruInput {
public:
    MIDIInPortKbdClass();
    // Makes the client's input port "inport" for this object.
    void open(platform::MidiClient& client);
};

class MIDIInVirtual : public MIDI_Module::ThruInput {
public:
    MIDIInVirtual();
    // Makes the virtual destination named name, whose messages this object receives.
    void open(platform::MidiClient& client, const std::string& name);

private:
    std::unique_ptr<platform::MidiVirtualDestination> destination_;
};

}  // namespace MIDI_OSX_Module
