#pragma once
// Records every message the program sends to the instrument while it lives: SysEx and short
// messages, in order, each at the length it leaves with. It watches the output, so it records
// whether or not MIDI ports are open.

#include <string>
#include <vector>

#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_send.h"

namespace test_support {

class SentMidi {
public:
    SentMidi() {
        MIDI_Module::reset();
        MIDI_OSX_Module::setSendTap([this](const std::string& message, bool copy) {
            messages.push_back(message);
            copies.push_back(copy);
        });
    }
    ~SentMidi() {
        MIDI_OSX_Module::setSendTap(nullptr);
        MIDI_Module::reset();
    }
    SentMidi(const SentMidi&) = delete;
    SentMidi& operator=(const SentMidi&) = delete;

    std::vector<std::string> messages;
    std::vector<bool> copies;  // the copy flag each message was sent with
};

}  // namespace test_support
