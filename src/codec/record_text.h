#pragma once
// A data-file record put together from its pieces (tags, id digits, the object's bytes) in one
// allocation: a bank text holds thousands of records, most of them of empty objects.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace RecordText {

// The bytes as characters, one per byte, without a copy.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The pieces one after the other.
inline std::string join(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces) text.append(piece);
    return text;
}

}  // namespace RecordText
