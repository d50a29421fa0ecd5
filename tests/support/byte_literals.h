#pragma once
// Hand-written bytes for tests: bytes("\xF0\x07\x18...\xF7") is a ByteBuffer holding exactly the
// characters of the literal (embedded zero bytes included when the length is given by the literal),
// bytes({0xF0, 0x07, ...}) one holding the listed values, repeated(n, 0x01) n equal bytes,
// tail(b, n) the bytes of b from n on, and join({a, b, ...}) the buffers one after the other.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace test_support {

inline platform::ByteBuffer bytes(std::string_view text) { return platform::ByteBuffer::fromString(text); }

// A literal with its zero bytes: bytes("\x00\x01") would stop at the first zero.
template <std::size_t N>
platform::ByteBuffer bytes(const char (&text)[N]) {
    return platform::ByteBuffer::fromString(std::string_view(text, N - 1));
}

// The listed values, each cut to its low 8 bits.
inline platform::ByteBuffer bytes(std::initializer_list<int> values) {
    platform::ByteBuffer out;
    for (const int value : values) out.append(static_cast<std::uint8_t>(value & 0xFF));
    return out;
}

// count bytes of the one value.
inline platform::ByteBuffer repeated(std::size_t count, std::uint8_t byte) {
    return platform::ByteBuffer(std::vector<std::uint8_t>(count, byte));
}

// The bytes of buffer from offset to its end; offset must lie inside the buffer or at its end.
inline platform::ByteBuffer tail(const platform::ByteBuffer& buffer, std::size_t offset) {
    return buffer.mid(offset, buffer.size() - offset);
}

inline platform::ByteBuffer join(std::initializer_list<platform::ByteBuffer> parts) {
    platform::ByteBuffer out;
    for (const auto& part : parts) out.append(part);
    return out;
}

}  // namespace test_support
