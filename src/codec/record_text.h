#pragma once
// A data-file record put together from its pieces (tags, id digits, the object's bytes) in one
// allocation: a bank text holds thousands of records, most of them of empty objects.

#include <algorithm>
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

// The pieces appended to the text one after the other, in at most one allocation (which at least
// doubles the text's room, so that a text of many records grows seldom).
inline void appendJoined(std::string& text, std::initializer_list<std::string_view> pieces) {
    std::size_t size = text.size();
    for (const std::string_view piece : pieces) size += piece.size();
    if (size > text.capacity()) text.reserve(text.empty() ? size : std::max(size, 2 * text.capacity()));
    for (const std::string_view piece : pieces) text.append(piece);
}

// The pieces one after the other.
inline std::string join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    appendJoined(text, pieces);
    return text;
}

}  // namespace RecordText
