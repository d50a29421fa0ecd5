#pragma once
// A MIDI thru towards the instrument, as the controller-keyboard and virtual inputs are: each
// arriving message is passed on, or dropped, by its first byte and the input's route table.
// Short messages leave through MIDI_Module::Send_CC; SysEx is gathered into whole messages,
// which leave through MIDI_Module::Send_sysex.
//
// Gathering starts only at F0 and takes data bytes until F7. A new F0 discards an unfinished
// message; any other status byte ends it unsent, real-time bytes inside it are left out, and a
// message that outgrows kThruSysexLimit is discarded. Data that arrives while nothing is being
// gathered is dropped, so only whole messages F0 ... F7 reach the instrument.

#include <array>
#include <cstddef>
#include <string>

#include "platform/data/byte_buffer.h"

namespace MIDI_Module {

enum class ThruKind {
    Sysex,    // F0, F7, or data bytes 00..7F (SysEx start, end or continuation)
    System,   // F1..FF
    Note,     // 80..9F
    Control,  // B0..BF
    Program,  // C0..CF
    Blocked,  // A0..AF, D0..EF: key pressure, channel pressure, pitch bend
};

ThruKind thruKind(unsigned char firstByte);

struct ThruRoute {
    bool passes = false;         // false: always dropped
    const bool* gate = nullptr;  // a switch that must be on, or none
    bool copy = false;           // the copy flag passed to the sender
};
using ThruTable = std::array<ThruRoute, 6>;  // indexed by ThruKind

inline constexpr std::size_t kThruSysexLimit = 1024 * 1024;

class ThruInput {
public:
    explicit ThruInput(const ThruTable& routes) : routes_(routes) {}
    ThruInput(const ThruInput&) = delete;
    ThruInput& operator=(const ThruInput&) = delete;

    // One arriving message (or part of a SysEx message).
    void Event_Read(const platform::ByteBuffer& packet);
    // Gathers the bytes of a SysEx message and sends it on once it is whole.
    void SysFilt(const platform::ByteBuffer& data);

    platform::ByteBuffer VMIDIMes;  // the SysEx message being gathered; "" while none is
    platform::ByteBuffer MinmV;     // the last whole SysEx message passed on

private:
    const ThruRoute& route(ThruKind kind) const { return routes_[static_cast<std::size_t>(kind)]; }

    const ThruTable& routes_;
};

}  // namespace MIDI_Module
