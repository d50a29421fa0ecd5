/*
 * Sorts each packet by its first byte and follows that kind's route, reading the gate anew each
 * time. Short messages leave at once. SysEx bytes collect in VMIDIMes across calls until F7
 * completes them.
 */
#include "midi/ports/midi_thru_input.h"

#include <utility>

#include "midi/ports/midi_send.h"

namespace MIDI_Module {

ThruKind thruKind(unsigned char firstByte) {
    // The order matters: with data bytes, F0 and F7 gone, anything up to 9F is a note; E0 falls
    // through to Blocked.
    if (firstByte < 0x80 || firstByte == 0xF0 || firstByte == 0xF7) return ThruKind::Sysex;
    if (firstByte > 0xF0) return ThruKind::System;
    if (firstByte <= 0x9F) return ThruKind::Note;
    if (firstByte >= 0xB0 && firstByte <= 0xBF) return ThruKind::Control;
    if (firstByte >= 0xC0 && firstByte <= 0xCF) return ThruKind::Program;
    return ThruKind::Blocked;
}

void ThruInput::Event_Read(const platform::ByteBuffer& packet) {
    if (packet.empty()) return;
    // Missing bytes read as 0, so a lone F8 goes out as F8, 0, 0.
    const auto byteAt = [&packet](std::size_t i) { return i < packet.size() ? packet.u8(i) : 0; };
    const ThruKind kind = thruKind(byteAt(0));
    const ThruRoute& chosen = route(kind);
    if (!chosen.passes || (chosen.gate && !*chosen.gate)) return;
    if (kind == ThruKind::Sysex)
        SysFilt(packet);
    else
        Send_CC(chosen.copy, byteAt(0), byteAt(1), byteAt(2));
}

void ThruInput::SysFilt(const platform::ByteBuffer& data) {
    for (const std::uint8_t byte : data) {
        if (byte == 0xF0) {
            VMIDIMes.clear();
            VMIDIMes.append(byte);
        } else if (VMIDIMes.empty() || byte >= 0xF8) {
            continue;  // nothing is being gathered, or a real-time byte inside the message
        } else if (byte < 0x80) {
            VMIDIMes.append(byte);
            // Emptying the buffer also makes the rest of the oversized message drop, up to the
            // next F0.
            if (VMIDIMes.size() >= kThruSysexLimit) VMIDIMes.clear();
        } else if (byte == 0xF7) {
            VMIDIMes.append(byte);
            MinmV = std::move(VMIDIMes);
            // Emptiness means nothing is being gathered, so it is not left to the move.
            VMIDIMes.clear();
            Send_sysex(route(ThruKind::Sysex).copy, MinmV);
        } else {
            VMIDIMes.clear();  // a status byte ends the message unfinished
        }
    }
}

}  // namespace MIDI_Module
