#pragma once
// The one door through which every outgoing MIDI message of the program passes.
//
// Messages are byte strings (one character per byte). Until the platform output path is
// connected, sent messages go to the installed output (none: dropped); tests install a recorder.

#include <functional>
#include <string>

namespace MIDI_Module {

// The last SysEx message handed to Send_sysex.
extern std::string SysexSend;

// Sends one complete SysEx message (F0 ... F7) and remembers it in SysexSend.
void Send_sysex(bool copy, const std::string& message);
// Sends one three-byte channel message.
void Send_CC(bool copy, int status, int data1, int data2);

// Where the senders hand their bytes: (message bytes, copy flag).
using Output = std::function<void(const std::string& message, bool copy)>;
void setOutput(Output output);

void reset();

}  // namespace MIDI_Module
