#pragma once
// The editor's MIDI steps that JACK tests running the core without Qt share: start MIDI on the
// simulated instrument's ports, identify the instrument, read a whole program in edit.

#include <cstdio>
#include <string>

#include "jack_editor.h"
#include "manual_loop_session.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/identity.h"
#include "midi/protocol/receive_declarations.h"
#include "midi/protocol/receive_dispatcher.h"
#include "midi/protocol/request_transaction.h"
#include "midi/transport.h"
#include "midi_jack_exchange.h"
#include "model/edit_state.h"
#include "platform/folders.h"
#include "platform/timer.h"
#include "support/fakes/transaction_display.h"
#include "support/instrument_ports.h"

namespace jack_editor {

// Saves the instrument's ports as the chosen ones, as an earlier run would have, and starts MIDI.
inline bool startMidi(ManualLoopSession& session) {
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
    if (!check(MIDI_OSX_Module::Initialize_MIDI_OSX().ok(), "MIDI starts without a problem")) return false;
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

}  // namespace jack_editor
