#include "model/core/packed_payload.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "codec/midi_codec.h"

namespace PackedPayload {

platform::ByteBuffer unpack(const platform::ByteBuffer& packed) {
    const auto& bytes = packed.bytes();
    const auto end = std::find(bytes.begin(), bytes.end(), MIDI_codec_Module::kEndOfExclusive);
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer(std::vector<std::uint8_t>(bytes.begin(), end)));
}

}  // namespace PackedPayload
