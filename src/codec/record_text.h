#pragma once
// A data-file record put together from its pieces (tags, id digits, the object's bytes) in one
// allocation: a bank text holds thousands of records, most of them of empty objects.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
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

// The text inside a whole record (its start tag and id digits, then its end tag and the same
// digits at the text's end); the text itself when it is not one.
inline std::string_view insideRecord(std::string_view text, std::string_view start, std::string_view end) {
    if (!text.starts_with(start)) return text;
    std::size_t body = start.size();
    while (body < text.size() && text[body] >= '0' && text[body] <= '9') ++body;
    const std::string_view id = text.substr(start.size(), body - start.size());
    const std::size_t tail = end.size() + id.size();
    if (id.empty() || text.size() < body + tail || !text.ends_with(id) ||
        text.substr(text.size() - tail, end.size()) != end) {
        return text;
    }
    return text.substr(body, text.size() - body - tail);
}

// The bytes of a record's byte form: what stands between its inner start tag at the very start of
// the text and its inner end tag at its very end (so bytes that spell the end tag stay bytes).
// Nothing when a tag is not there: a byte before or behind the tags belongs to no part of the
// object, and would be lost when the record is written again.
inline std::optional<std::string_view> innerBytes(std::string_view text, std::string_view start, std::string_view end) {
    if (text.size() < start.size() + end.size() || !text.starts_with(start) || !text.ends_with(end)) return std::nullopt;
    return text.substr(start.size(), text.size() - start.size() - end.size());
}

}  // namespace RecordText
