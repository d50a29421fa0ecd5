#include "midi/ports/midi_osx_output.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/port_state.h"
#include "midi/ports/sysex_traffic_tap.h"
#include "platform/midi/midi_moments.h"

namespace MIDI_OSX_Module {

namespace {

SendTap& sendTap() {
    static SendTap tap;
    return tap;
}

void toInstrument(const platform::ByteBuffer& message, bool copy) {
    if (portState().outport) portState().outport->send(message);
    if (sendTap()) sendTap()(message, copy);
}

void toVirtualOutput(const platform::ByteBuffer& message) {
    if (portState().CSourceVI) portState().CSourceVI->send(message);
}

int dataBytesOf(int status) {
    if (status < 0x80 || status > 0xFF) return -1;
    if (status < 0xF0) {
        const int kind = status & 0xF0;
        return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    }
    switch (status) {
        case 0xF0:
        case 0xF7:
            return -1;
        case 0xF1:
        case 0xF3:
            return 1;
        case 0xF2:
            return 2;
        default:
            return 0;
    }
}

// The switch that lets a copy of a short message reach the virtual output; none for the kinds
// that need no switch.
const bool* copySwitchFor(int status) {
    if (status >= 0x80 && status <= 0x9F) return &portState().VFO_NoteOn;
    if (status >= 0xB0 && status <= 0xCF) return &portState().VFO_CCOn;
    if (status >= 0xF0) return &portState().VFO_ClockOn;
    return nullptr;
}

void fillShortMessage(platform::ByteBuffer& message, int status, int data1, int data2) {
    const int count = dataBytesOf(status);
    if (count < 0) {
        message.clear();
        return;
    }
    // The status and its data bytes, taken into the buffer in one step.
    const char bytes[] = {static_cast<char>(status), static_cast<char>(MIDI_OSX_Module::dataByte(data1)),
                          static_cast<char>(MIDI_OSX_Module::dataByte(data2))};
    message.assign(std::string_view(bytes, static_cast<std::size_t>(count) + 1));
}

}  // namespace

int dataByte(int value) { return std::clamp(value, 0, 127); }

platform::ByteBuffer shortMessage(int status, int data1, int data2) {
    platform::ByteBuffer message;
    fillShortMessage(message, status, data1, data2);
    return message;
}

void MSBMIDIActionOutSYX(bool copy, const platform::ByteBuffer& message) {
    if (message.empty()) return;
    // What the instrument answers arrives after this moment (midi_moments.h).
    (void)platform::nextMidiMoment();
    toInstrument(message, copy);
    if (copy && portState().VF_SysexOn) toVirtualOutput(message);
    MIDI_Module::TapSysexSent(message);
}

void MSBMIDIActionOutCC(bool copy, int status, int data1, int data2) {
    // An edit sends a few short messages: they are made in one buffer that keeps its memory. A
    // message sent while another is on its way (from a handler of the port or the tap) gets its own.
    static platform::ByteBuffer shared;
    static bool sharedInUse = false;
    platform::ByteBuffer own;
    const bool useShared = !sharedInUse;
    platform::ByteBuffer& message = useShared ? shared : own;
    fillShortMessage(message, status, data1, data2);
    if (message.empty()) return;
    struct Hold {
        bool held;
        ~Hold() {
            if (held) sharedInUse = false;
        }
    } hold{useShared};
    sharedInUse = true;
    toInstrument(message, copy);
    const bool* allowed = copySwitchFor(status);
    if (copy && (allowed == nullptr || *allowed)) toVirtualOutput(message);
}

void setSendTap(SendTap tap) { sendTap() = std::move(tap); }

bool OutputHolding() {
    return portState().outport && portState().outport->holding();
}

}  // namespace MIDI_OSX_Module
