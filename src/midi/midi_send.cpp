/*
 * Hands outgoing MIDI bytes to one installed output and keeps the last SysEx message, even when no
 * output is installed.
 */
#include "midi/midi_send.h"

#include <utility>

namespace MIDI_Module {

std::string SysexSend;

namespace {

Output& output() {
    static Output installed;
    return installed;
}

}  // namespace

void Send_sysex(bool copy, const std::string& message) {
    if (output()) output()(message, copy);
    // Stored after the output has run, so during that call SysexSend still holds the previous
    // message.
    SysexSend = message;
}

void Send_CC(bool copy, int status, int data1, int data2) {
    const std::string bytes{static_cast<char>(status & 0xFF), static_cast<char>(data1 & 0xFF),
                            static_cast<char>(data2 & 0xFF)};
    if (output()) output()(bytes, copy);
}

void setOutput(Output installed) { output() = std::move(installed); }

void reset() {
    SysexSend.clear();
    output() = nullptr;
}

}  // namespace MIDI_Module
