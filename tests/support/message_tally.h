#pragma once
// A count of MIDI messages where they pass: how many, their bytes and a hash of them in order, so
// that what the editor sent and what the instrument received can be held against each other.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/data/byte_buffer.h"

namespace test_support {

struct MessageTally {
    std::size_t messages = 0;
    std::size_t bytes = 0;
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a over each message's bytes and then its length

    void add(const platform::ByteBuffer& message) {
        for (std::size_t i = 0; i < message.size(); ++i) mix(message.data()[i]);
        for (std::size_t size = message.size(); size != 0; size >>= 8) mix(static_cast<std::uint8_t>(size));
        ++messages;
        bytes += message.size();
    }

    bool operator==(const MessageTally&) const = default;

    // " <name>_messages=M <name>_bytes=B <name>_hash=H"; the hash fits a double exactly.
    std::string figures(const std::string& name) const {
        return " " + name + "_messages=" + std::to_string(messages) + " " + name + "_bytes=" + std::to_string(bytes) +
               " " + name + "_hash=" + std::to_string(hash);
    }

private:
    void mix(std::uint8_t byte) { hash = (hash ^ byte) * 16777619u; }
};

}  // namespace test_support
