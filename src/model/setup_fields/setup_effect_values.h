#pragma once
// The values of the effect parameters as an effect block holds them, read where and as the effect
// description's rows say (model/setup/setup_effect_description.h).

#include <optional>

#include "model/setup/setup_effect_description.h"
#include "platform/data/byte_buffer.h"

namespace setup_effects {

// The value of a row's channel (1..16; 1 for a single parameter) in the block; nothing when the row
// has no place in the block or the block does not reach its bytes.
std::optional<int> readValue(const platform::ByteBuffer& block, const EffectParameter& p, int channel);

}  // namespace setup_effects
