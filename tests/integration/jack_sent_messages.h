#pragma once
// What the real application sends to the instrument while one of these lives, for the JACK tests
// that run it: every message, in order, as it leaves.

#include <functional>
#include <vector>

#include "midi/ports/midi_osx_output.h"
#include "platform/data/byte_buffer.h"

namespace jack_app {

class SentMessages {
public:
    SentMessages() {
        MIDI_OSX_Module::setSendTap([this](const platform::ByteBuffer& m, bool) { messages.push_back(m); });
    }
    ~SentMessages() { MIDI_OSX_Module::setSendTap(nullptr); }
    SentMessages(const SentMessages&) = delete;
    SentMessages& operator=(const SentMessages&) = delete;

    // The controller messages sent.
    std::vector<platform::ByteBuffer> controllers() const {
        std::vector<platform::ByteBuffer> found;
        for (const platform::ByteBuffer& m : messages)
            if (m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0) found.push_back(m);
        return found;
    }
    bool any(const std::function<bool(const platform::ByteBuffer&)>& wanted) const {
        for (const platform::ByteBuffer& m : messages)
            if (wanted(m)) return true;
        return false;
    }

    std::vector<platform::ByteBuffer> messages;
};

}  // namespace jack_app
