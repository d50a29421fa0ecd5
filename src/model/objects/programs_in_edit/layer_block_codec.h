#pragma once
// Decoding a layer block into layer parameter values and writing them back, row by row after the
// layout of layer_block_map.h, with byte offsets looked up in the layer map each time.

#include <array>

#include "platform/data/byte_buffer.h"

namespace layer_block_codec {

using Values = std::array<int, 501>;

// The value of every layout row that has a parameter number, into `values`; other entries keep
// what they hold. The block must hold bytes 0..283.
void Decode(const platform::ByteBuffer& block, Values& values);

// Writes every layout row's value into the block. A row whose place already decodes to the value
// is left untouched; a value that does not fit its place is clamped. Where a field shares its byte
// with others, the other fields stay, the byte's kept bits come from the byte the layout names (the
// flag byte's from byte 12) and every other bit becomes 0. The block must hold bytes 0..283.
void Encode(const Values& values, platform::ByteBuffer& block);

}  // namespace layer_block_codec
