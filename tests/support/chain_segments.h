#pragma once
// Segments of the effect chain in edit as an instrument reply carries them: box blocks packed 7 in
// 8 with their F7, and packed bytes made to spell a text (any 7-bit bytes are packed data).

#include <cstddef>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "platform/data/byte_buffer.h"

namespace chain_segments {

// A box block (algorithm id at 2-3, its word count at 4-5, the words from byte 6), packed.
inline platform::ByteBuffer boxSegment(int algorithm, const std::vector<int>& words) {
    platform::ByteBuffer block(6 + 2 * words.size());
    block.setU16(2, static_cast<std::uint16_t>(algorithm));
    block.setU16(4, static_cast<std::uint16_t>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i) block.setU16(6 + 2 * i, static_cast<std::uint16_t>(words[i]));
    return MIDI_codec_Module::Data_Pack(block);
}

// The segment with its bytes from `at` on replaced by the text's.
inline platform::ByteBuffer spelling(platform::ByteBuffer segment, std::size_t at, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) segment.setU8(at + i, static_cast<std::uint8_t>(text[i]));
    return segment;
}

}  // namespace chain_segments
