#pragma once
// Records every message the program sends through MIDI_Module while it lives.

#include <string>
#include <vector>

#include "midi/midi_send.h"

namespace test_support {

class SentMidi {
public:
    SentMidi() {
        MIDI_Module::reset();
        MIDI_Module::setOutput([this](const std::string& message, bool) { messages.push_back(message); });
    }
    ~SentMidi() { MIDI_Module::reset(); }
    SentMidi(const SentMidi&) = delete;
    SentMidi& operator=(const SentMidi&) = delete;

    std::vector<std::string> messages;
};

}  // namespace test_support
