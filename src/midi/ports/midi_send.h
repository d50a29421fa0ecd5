#pragma once
// The one door through which every outgoing MIDI message of the program passes.
//
// Messages are byte strings (one character per byte). Both senders hand their message to the
// instrument output at once (midi_osx_output.h); there is no queue here. The copy flag asks for a
// copy at the program's virtual output as well, which the output makes only when the switch for
// that kind of message is on.

#include <functional>
#include <string>

#include "platform/data/byte_buffer.h"

namespace MIDI_Module {

// Sends one complete SysEx message (F0 ... F7), unchanged, and remembers it in SysexSend.
void Send_sysex(bool copy, const platform::ByteBuffer& message);

// Sends one channel or system message given as status and two data bytes; it leaves at its true
// length (two bytes for a program change or channel pressure, one for a one-byte system message),
// with each data byte held to 0..127. Controller (B0..BF) and program-change (C0..CF) messages
// are also handed, as the three bytes status, data1, data2, to the program's own handlers of
// incoming controllers and program changes, so that the displays follow what the program sends.
void Send_CC(bool copy, int status, int data1, int data2);

// All Notes Off (controller 123, value 0) on the 16 channels, 0 to 15 in order.
void Set_Silence();

// Sets the connection flag editState().offline (true means on line).
void Set_OnOffLine(bool value);
// True while an instrument is known to answer (editState().offline). An edit made while this is
// false changes the editor's own copy and sends nothing.
bool OnLine();

// The program's handlers of incoming controllers and program changes, which the senders feed
// with what they send. Each gets the three bytes status, data1, data2. Unset: no echo.
struct LocalEcho {
    std::function<void(const platform::ByteBuffer& message)> Accept_CC;
    std::function<void(const platform::ByteBuffer& message)> Accept_PC;
};
void setLocalEcho(LocalEcho echo);

}  // namespace MIDI_Module
