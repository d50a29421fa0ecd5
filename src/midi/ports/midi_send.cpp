/*
 * Hands outgoing messages to the instrument output, then feeds controllers and program changes
 * back to the installed handlers.
 */
#include "midi/ports/midi_send.h"

#include <cstdint>
#include <utility>

#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/ports/port_state.h"
#include "model/objects/edit_state.h"

namespace MIDI_Module {

namespace {

// Made at first use, with both handlers unset until setLocalEcho.
LocalEcho& localEcho() {
    static LocalEcho echo;
    return echo;
}

void echo(const std::function<void(const platform::ByteBuffer&)>& handler, int status, int data1, int data2) {
    if (!handler) return;  // no echo: no message made
    handler(platform::ByteBuffer{static_cast<std::uint8_t>(status),
                                 static_cast<std::uint8_t>(MIDI_OSX_Module::dataByte(data1)),
                                 static_cast<std::uint8_t>(MIDI_OSX_Module::dataByte(data2))});
}

}  // namespace

void Send_sysex(bool copy, const platform::ByteBuffer& message) {
    MIDI_OSX_Module::MSBMIDIActionOutSYX(copy, message);
    portState().SysexSend = message;
}

void Send_CC(bool copy, int status, int data1, int data2) {
    MIDI_OSX_Module::MSBMIDIActionOutCC(copy, status, data1, data2);
    // Status 0xB3 goes on to Accept_CC and 0xC3 to Accept_PC; a note such as 0x90 is sent without
    // an echo.
    if (status < 0xB0 || status > 0xCF) return;
    echo(status <= 0xBF ? localEcho().Accept_CC : localEcho().Accept_PC, status, data1, data2);
}

void Set_Silence() {
    // Statuses run from 0xB0 to 0xBF, so each message also reaches Accept_CC.
    for (int channel = 0; channel < 16; ++channel) Send_CC(true, 0xB0 + channel, 123, 0);
}

// Stored as given, with true for on line; OnLine() returns it without negation.
void Set_OnOffLine(bool value) { editState().offline = value; }

bool OnLine() { return editState().offline; }

void setLocalEcho(LocalEcho installed) { localEcho() = std::move(installed); }

}  // namespace MIDI_Module
