#pragma once
// Hand-written bytes for tests: bytes("\xF0\x07\x18...\xF7") is a ByteBuffer holding exactly the
// characters of the literal (embedded zero bytes included when the length is given by the literal).

#include <cstddef>
#include <string_view>

#include "platform/byte_buffer.h"

namespace test_support {

inline platform::ByteBuffer bytes(std::string_view text) { return platform::ByteBuffer::fromString(text); }

// A literal with its zero bytes: bytes("\x00\x01") would stop at the first zero.
template <std::size_t N>
platform::ByteBuffer bytes(const char (&text)[N]) {
    return platform::ByteBuffer::fromString(std::string_view(text, N - 1));
}

}  // namespace test_support
