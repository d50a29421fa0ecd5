#pragma once
// Puts outgoing MIDI on the platform: to the chosen instrument destination first and then, when
// the caller asks for a copy and the switch for that kind of message is on, to the program's
// virtual output. Without a destination (or before MIDI start-up) the instrument gets nothing and
// the call returns normally.

#include <functional>

#include "platform/data/byte_buffer.h"

namespace MIDI_OSX_Module {

// A SysEx message, whole and unchanged. The copy needs VF_SysexOn. An empty message sends nothing.
void MSBMIDIActionOutSYX(bool copy, const platform::ByteBuffer& message);

// A short message at its true length (shortMessage). The copy needs VFO_NoteOn for 80..9F,
// VFO_CCOn for B0..CF and VFO_ClockOn for F1..FF; other kinds need no switch.
void MSBMIDIActionOutCC(bool copy, int status, int data1, int data2);

// A data byte of a MIDI message: the value held to 0..127.
int dataByte(int value);

// The bytes of a short message: status then as many data bytes as its kind has (three bytes for
// notes, key pressure, controllers, pitch bend and song position; two for program change,
// channel pressure, time code and song select; one for the other system messages). Empty when
// status is not the status of a short message (below 80, above FF, or F0 and F7, which belong
// to SysEx).
platform::ByteBuffer shortMessage(int status, int data1, int data2);

// True while the instrument output still holds messages the MIDI service has not taken yet.
bool OutputHolding();

// Sees every message handed to the instrument output, as it leaves, whether or not a destination
// is chosen, with the caller's copy flag. Tests record what the program sends through it.
using SendTap = std::function<void(const platform::ByteBuffer& message, bool copy)>;
void setSendTap(SendTap tap);

}  // namespace MIDI_OSX_Module
