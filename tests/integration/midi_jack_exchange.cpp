/*
 * Builds the fixed message lists that both programs send and expect, and supplies the bounded
 * waiting and the comparing they share. The lists come from constants alone, so each process can
 * rebuild what the other sends and compare byte for byte. A handler from recordInto fills a
 * vector, a condition given to runUntil can watch its size, and sameMessages then judges the
 * content.
 */
#include "midi_jack_exchange.h"

#include <cstdio>
#include <thread>

namespace jack_exchange {

namespace {

platform::MidiMessage bytes(std::initializer_list<int> values) {
    platform::MidiMessage message;
    for (const int value : values) message.append(static_cast<std::uint8_t>(value));
    return message;
}

// The length must be at least 2, so that F0 and F7 each have their own byte. The remainder by 128
// keeps the bytes between them below 80, as SysEx data must be; with seed 1 they start 14, 27, 40.
platform::MidiMessage sysex(std::size_t length, int seed) {
    platform::MidiMessage message(length);
    message.setU8(0, 0xF0);
    for (std::size_t i = 1; i + 1 < length; ++i) message.setU8(i, static_cast<std::uint8_t>((i * 13 + seed) % 128));
    message.setU8(length - 1, 0xF7);
    return message;
}

std::string describe(const platform::MidiMessage& message) {
    char text[64];
    std::snprintf(text, sizeof text, "%zu bytes, first %02X, last %02X", message.size(),
                  message.empty() ? 0 : message.u8(0), message.empty() ? 0 : message.u8(message.size() - 1));
    return text;
}

// Message i of the burst: every tenth a short SysEx (6 to 25 bytes), the others short messages
// of each length in turn, their data bytes telling them apart.
platform::MidiMessage burstMessage(int i) {
    // Shifts 0 and 7 give the low and the next seven bits of i, enough to tell all 10000 apart.
    // Message 1234 has i % 5 = 4 and becomes E2 09 52.
    const auto data = [i](int shift) { return (i >> shift) & 0x7F; };
    if (i % 10 == 0) return sysex(6 + static_cast<std::size_t>(i / 10 % 20), i);
    switch (i % 5) {
        case 0: return bytes({0xF8});
        case 1: return bytes({0xB0 | i % 16, data(0), data(7)});
        case 2: return bytes({0xC0 | i % 16, data(0)});
        case 3: return bytes({0x90 | i % 16, data(0), data(7)});
        default: return bytes({0xE0 | i % 16, data(7), data(0)});
    }
}

}  // namespace

std::vector<platform::MidiMessage> editorMessages() {
    std::vector<platform::MidiMessage> messages = {sysex(10000, 1), bytes({0x90, 0x3C, 0x64}), bytes({0xC3, 0x05}),
                                                   bytes({0xF8}),   sysex(20000, 2),           bytes({0xD2, 0x33}),
                                                   bytes({0xB1, 0x63, 0x00}), bytes({0xF8})};
    for (int i = 0; i < kBurstLength; ++i) messages.push_back(burstMessage(i));
    return messages;
}

std::vector<platform::MidiMessage> peerMessages() {
    return {bytes({0x91, 0x40, 0x7F}), sysex(10000, 5), bytes({0xCF, 0x7F}), bytes({0xF8}),
            bytes({0x81, 0x40, 0x00}), sysex(300, 6), bytes({0xE0, 0x00, 0x40}), sysex(20000, 7)};
}

// MIDI Stop occurs in neither list, so it can't be taken for a test message.
platform::MidiMessage doneMessage() {
    return bytes({0xFC});
}

bool runUntil(Loop& loop, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        loop.turn();
        // Tested before the deadline, so a condition met in the last turn still counts.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::optional<platform::MidiEndpoint> waitForEndpoint(Loop& loop,
                                                      const std::function<std::vector<platform::MidiEndpoint>()>& list,
                                                      const std::string& client, const std::string& port) {
    std::optional<platform::MidiEndpoint> found;
    runUntil(loop, [&] {
        // The walk goes on after a match, so the last of several matching endpoints is the one
        // returned.
        for (const platform::MidiEndpoint& endpoint : list())
            if (endpoint.name == port && endpoint.model.rfind(client, 0) == 0) found = endpoint;
        return found.has_value();
    });
    return found;
}

bool sameMessages(const std::string& what, const std::vector<platform::MidiMessage>& received,
                  const std::vector<platform::MidiMessage>& expected) {
    bool same = received.size() == expected.size();
    if (!same) std::printf("%s: %zu messages, expected %zu\n", what.c_str(), received.size(), expected.size());
    int told = 0;
    // Compares the common part even when the counts differ, to show where the lists part. One lost
    // message shifts all that follow, hence the limit on what is printed.
    for (std::size_t i = 0; i < received.size() && i < expected.size(); ++i) {
        if (received[i] == expected[i]) continue;
        same = false;
        if (++told > kDifferencesTold) continue;
        std::printf("%s: message %zu is %s, expected %s\n", what.c_str(), i, describe(received[i]).c_str(),
                    describe(expected[i]).c_str());
    }
    if (same) std::printf("%s: %zu messages arrived whole and in order\n", what.c_str(), received.size());
    return same;
}

// The handler keeps a reference, so the vector must outlive whatever holds the handler.
platform::MidiHandler recordInto(std::vector<platform::MidiMessage>& messages) {
    return [&messages](const platform::MidiMessage& message) { messages.push_back(message); };
}

}  // namespace jack_exchange
