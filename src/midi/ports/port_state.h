#pragma once
// The ports' part of the MIDI layer's run state (midi/transport.h): the program's connections to the
// platform's MIDI services, the chosen endpoints and the settings-file switches. The files of
// midi/ports reach it through portState(); the rest of the program through transport(), which holds
// it.
//
// Members keep the names the modules gave them; the comments say which module reads them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi/ports/incoming_notes.h"
#include "midi/ports/midi_input_ports.h"
#include "midi/ports/midi_status.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/route_copies.h"
#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"
#include "platform/held_part.h"
#include "platform/midi/midi_client.h"

struct PortState {
    // MIDI_OSX_Module: the program's connections to the platform's MIDI services.
    platform::MidiClient* client = nullptr;                          // the platform's client; null before start-up
    std::unique_ptr<platform::MidiOutputPort> outport;                // "outport": every send goes here
    std::unique_ptr<MIDI_OSX_Module::MIDIInPortInClass> MIDIOSXPortIN;    // the instrument input
    std::unique_ptr<MIDI_OSX_Module::MIDIInPortKbdClass> MIDIOSXPortKbd;  // the controller-keyboard input
    std::unique_ptr<platform::MidiVirtualSource> CSourceVI;           // the virtual output
    std::unique_ptr<MIDI_OSX_Module::MIDIInVirtual> outportVIR;       // the virtual input
    std::optional<platform::MidiEndpoint> currentDest;                // the instrument destination
    std::optional<platform::MidiEndpoint> currentSource;              // the instrument source
    std::optional<platform::MidiEndpoint> currentSourceKBD;           // the keyboard source
    std::vector<platform::MidiEndpoint> realDestinations;             // entry k = destination k of the last listing
    std::vector<platform::MidiEndpoint> realSources;                  // entry k = source k of the last listing

    // MIDI_Module, port selection. The name tables are 1-based (cell k+1 names endpoint k of the
    // listing; cell 0 is not used); cells above the count may hold names of an earlier listing.
    int MIDIPORT_OUT_COUNT = 0;  // destinations at the last listing
    int MIDIPORT_IN_COUNT = 0;   // sources at the last listing
    MIDI_Module::PortNameTable MIDIPORT_OUT_NAME{};
    MIDI_Module::PortNameTable MIDIPORT_IN_NAME{};
    // Positions (from 0) of the chosen endpoints in the current listing; -1 = none.
    int MIDI_OUT_NUMBER = 0;  // the instrument destination
    int MIDI_IN_NUMBER = 0;   // the instrument source
    int MIDI_KBD_NUMBER = 0;  // the controller-keyboard source
    // Display names of the chosen endpoints as they were when activated; "" = none.
    std::string MIDI_OUT_STRING;
    std::string MIDI_IN_STRING;
    std::string MIDI_KBD_STRING;

    // MIDI_Module, the on/off switches of the MIDI settings file. Each starts the run off; only the
    // settings file sets them. Switches marked "kept" are read and written back, and nothing else
    // uses them.
    bool MI_ClockOn = false;    // pass system messages from the instrument input to the router (other platform's path)
    bool MI_Update = false;     // kept
    bool VF_SysexOn = false;    // SysEx from the virtual input to the instrument, and copies of sent SysEx to the virtual output
    bool VF_CCOn = false;       // controllers from the virtual input to the instrument
    bool VF_ClockOn = false;    // system messages F1..FF from the virtual input to the instrument
    bool VF_NoteOn = false;     // notes from the virtual input to the instrument
    bool VF_PRGOn = false;      // program changes from the virtual input to the instrument
    bool VFO_CCOn = false;      // copies of sent controllers and program changes to the virtual output
    bool VFO_ClockOn = false;   // copies of sent system messages to the virtual output
    bool VFO_NoteOn = false;    // copies of sent notes to the virtual output
    bool VFO_SysexOn = false;   // kept
    bool MC_CCOn = false;       // kept
    bool MC_PrgOn = false;      // kept
    bool MC_ClockOn = false;    // kept
    bool MC_NoteOn = false;     // kept
    bool MC_SysexOn = false;    // SysEx from the controller keyboard to the instrument
    bool VFO_MIDIINOn = false;  // kept
    bool VF_Update = false;     // kept

    // MIDI_Module: the last message handed to Send_sysex whose hand-over returned normally.
    platform::ByteBuffer SysexSend;

    // The queue of incoming note ons that the MIDI set-up window lights (announced as Subject::ReceivedNote).
    ColClass PRMC;

    // MIDI_Module: true when the settings file could not be read at start; it is then left as it is
    // at shut-down.
    bool settingsFileUnreadable = false;

    // MIDI_OSX_Module: the timer of the connection checks while they run, and the status line
    // they told the listener last.
    std::unique_ptr<platform::Timer> connectionChecks;
    std::string lastMidiStatus;

    // The calls the ports make into the protocol above them, set by the transport (midi/transport.cpp)
    // when it is made: the inbound router, which reads every unit of the instrument input
    // (ZR5_MIDI_Module::RouteInbound), and the identity request the connection checks send when a
    // port of the instrument comes back (MIDI_Module::POLL), and the end of every transfer under
    // way when a port of the instrument goes away (TransfersCut::InstrumentGone). Empty: nothing
    // is done.
    void (*routeInbound)(const platform::ByteBuffer& data) = nullptr;
    void (*askIdentity)() = nullptr;
    void (*instrumentGone)() = nullptr;
    // How many times each message from the instrument arrives, and the copies still owed
    // (route_copies.h): learnt by the protocol, shown in the MIDI status.
    RouteCopies routeCopies{&MIDI_OSX_Module::tellRouteCopies};
    std::string toldRouteCopies;  // what the notices last said of it
    std::unique_ptr<platform::Timer> routeNotice;  // runs once, then the notices say it
    // Identity_Module: the connection text the windows show, none while off line.
    std::optional<std::string> connectionText;
};

// The ports' part of transport(), which hands it over (platform/held_part.h).
PortState& portState();
platform::HeldPart<PortState>& heldPortState();
