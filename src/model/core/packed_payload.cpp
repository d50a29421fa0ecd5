/*
 * Splits a payload at its first F7: unpacking and the bit check take the bytes before it, the tail
 * count those behind. One helper finds the split for all three, so they agree on where the payload
 * ends.
 */
#include "model/core/packed_payload.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "codec/midi_codec.h"
#include "codec/record_text.h"

namespace PackedPayload {

namespace {

auto payloadEnd(const platform::ByteBuffer::Bytes& bytes) {
    // Without an F7 this is end(), so the whole buffer counts as payload.
    return std::find(bytes.begin(), bytes.end(), MIDI_codec_Module::kEndOfExclusive);
}

}  // namespace

platform::ByteBuffer unpack(const platform::ByteBuffer& packed) {
    const auto& bytes = packed.bytes();
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer(std::vector<std::uint8_t>(bytes.begin(), payloadEnd(bytes))));
}

bool sevenBit(const platform::ByteBuffer& packed) {
    const auto& bytes = packed.bytes();
    return RecordText::sevenBit(RecordText::bytesOf(bytes.data(), static_cast<std::size_t>(payloadEnd(bytes) - bytes.begin())));
}

std::size_t bytesBehindEnd(const platform::ByteBuffer& packed) {
    const auto& bytes = packed.bytes();
    const auto end = payloadEnd(bytes);
    // The 1 leaves out the F7 itself: 01 02 F7 05 gives 4 - 2 - 1 = 1.
    return end == bytes.end() ? 0 : static_cast<std::size_t>(bytes.end() - end - 1);
}

}  // namespace PackedPayload
