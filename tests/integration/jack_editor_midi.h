#pragma once
// The editor's MIDI steps that JACK tests running the core without Qt share: open the JACK client,
// start MIDI on the simulated instrument's ports, identify the instrument, read a whole program in
// edit, wait, and end the instrument and report.

#include <chrono>
#include <cstdio>
#include <string>

#include "jack_editor.h"
#include "jack_instrument_program.h"
#include "manual_loop_session.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "midi_jack_exchange.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "platform/data/folders.h"
#include "platform/events/timer.h"
#include "platform/midi/midi_client.h"
#include "support/fakes/transaction_display.h"
#include "support/instrument_ports.h"

namespace jack_editor {

// Opens the editor's JACK MIDI client under its name; false, with the reason printed, when JACK
// MIDI is not there.
inline bool openJackClient(const char* name) {
    platform::setMidiClient(platform::makeRtMidiClient(name, platform::MidiApi::Jack));
    if (platform::midiClient().available()) return true;
    std::printf("editor: FAILED: no JACK MIDI: %s\n", platform::midiClient().status().c_str());
    return false;
}

// Starts the editor with empty MIDI state, edit state and programs in edit.
inline void resetEditor() {
    resetTransport();
    resetEditState();
    Program_Banks_Module::MakeEditPrograms();
}

// Runs the session's event loop for a span of wall-clock time.
inline void runFor(ManualLoopSession& session, std::chrono::milliseconds span) {
    session.runUntil([end = std::chrono::steady_clock::now() + span] { return std::chrono::steady_clock::now() > end; });
}

// Saves the instrument's ports as the chosen ones, as an earlier run would have, and starts MIDI;
// true when MIDI started without a problem.
inline bool startMidiOnSavedPorts(ManualLoopSession& session) {
    platform::MidiClient& client = platform::midiClient();
    const auto source = jack_exchange::waitForEndpoint(session.loop(), [&] { return client.sources(); },
                                                       sim::kInstrumentClient, sim::kInstrumentOutput);
    const auto destination = jack_exchange::waitForEndpoint(session.loop(), [&] { return client.destinations(); },
                                                            sim::kInstrumentClient, sim::kInstrumentInput);
    if (!source || !destination) return check(false, "the instrument's ports are listed");
    std::string settings = "0\n0\n0\n" + MIDI_OSX_Module::displayName(*source) + "\n\n" +
                           MIDI_OSX_Module::displayName(*destination) + "\n";
    for (int line = 7; line <= 24; ++line) settings += "off\n";
    if (!platform::writeFileAtomic(MIDI_Module::midiSettingsFile(), settings).empty())
        return check(false, "the MIDI settings are written");
    return check(MIDI_OSX_Module::Initialize_MIDI_OSX().ok(), "MIDI starts without a problem");
}

// Starts MIDI on the saved ports and checks that the editor found both of them.
inline bool startMidi(ManualLoopSession& session) {
    if (!startMidiOnSavedPorts(session)) return false;
    return check(transport().currentSource && transport().currentDest,
                 "the editor finds the instrument's ports by their saved names");
}

// Asks for the instrument's identity and waits until the editor is on line.
inline bool identify(ManualLoopSession& session) {
    MIDI_Module::POLL();
    session.runUntil([] { return editState().offline; });
    return check(editState().offline && session.dialogs().messages.empty(), "the instrument is identified");
}

// Reads the whole program in edit of a channel; true when the transaction completed.
inline bool readWholeProgram(ManualLoopSession& session, int channel) {
    test_support::RecordingLabel label;
    test_support::RecordingBar bar;
    int fired = 0;
    const auto timer = platform::makeTimer();
    timer->setPeriod(1);
    timer->setAction([&] { ++fired; });
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    transport().FIFO->StartRec(RequestTransaction::kWholeProgram, 0, channel, &label, &bar, timer.get());
    session.runUntil([&] { return fired > 0 || !label.last().empty(); });
    if (!label.last().empty()) std::printf("editor: the read ended with \"%s\"\n", label.last().c_str());
    return fired == 1;
}

// Ends the instrument program with MIDI Stop, gives the message time to leave before the port
// closes, and stops MIDI (the settings file is not what these programs check).
inline void stopInstrument(ManualLoopSession& session) {
    if (transport().outport) transport().outport->send(jack_instrument::kStop);
    runFor(session, std::chrono::milliseconds(300));
    (void)MIDI_OSX_Module::KillMIDI_OSX();
}

// Prints every message box the run showed and the verdict; the program's exit status.
inline int report(ManualLoopSession& session, bool passed) {
    for (const std::string& message : session.dialogs().messages) std::printf("editor: message box: %s\n", message.c_str());
    std::printf("editor: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}

}  // namespace jack_editor
