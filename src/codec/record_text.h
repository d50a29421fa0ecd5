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

#include "codec/midi_codec.h"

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

// Whether every byte is 7-bit, as packed bytes (and MIDI data) are.
inline bool sevenBit(std::string_view bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

// Where the bytes of a tagged section that begin at `body` end, that is where its end tag stands:
// behind `plain` plain bytes (a name field) and the packed bytes up to their F7, when the end tag
// follows that F7 right away; packed bytes are 7-bit, so their first F7 ends them whatever tags
// they spell. Else at the first end tag behind `body` (a section written without its F7). npos
// when there is none.
inline std::size_t packedSectionEnd(std::string_view text, std::size_t body, std::size_t plain, std::string_view end) {
    constexpr auto kF7 = static_cast<char>(MIDI_codec_Module::kEndOfExclusive);
    const std::size_t packed = body + plain;
    if (packed <= text.size()) {
        const std::size_t f7 = text.find(kF7, packed);
        if (f7 != std::string_view::npos && sevenBit(text.substr(packed, f7 - packed)) &&
            text.substr(f7 + 1).starts_with(end)) {
            return f7 + 1;
        }
    }
    return text.find(end, body);
}

}  // namespace RecordText
