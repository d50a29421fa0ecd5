#include "model/setup_fields/setup_effect_values.h"

namespace setup_effects {

namespace {

std::optional<int> u8(const platform::ByteBuffer& b, int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= b.size()) return std::nullopt;
    return b.u8(static_cast<std::size_t>(at));
}

// Two bytes, combined when both are there.
template <typename Combine>
std::optional<int> pair(const platform::ByteBuffer& b, int first, Combine combine) {
    const auto high = u8(b, first);
    const auto low = u8(b, first + 1);
    if (!high || !low) return std::nullopt;
    return combine(*high, *low);
}

std::optional<int> allocation(const platform::ByteBuffer& b, int at) {
    const auto first = u8(b, at);
    if (!first || *first == 0) return first;
    const auto second = u8(b, at + kAllocationSecondPart);
    if (!second) return std::nullopt;
    return *first + *second;
}

}  // namespace

std::optional<int> readValue(const platform::ByteBuffer& block, const EffectParameter& p, int channel) {
    const int at = positionOf(p, channel);
    switch (p.place.reading) {
        case Reading::None: return std::nullopt;
        case Reading::Byte: return u8(block, at);
        case Reading::SignedPair:
            return pair(block, at - 1, [](int high, int low) { return high == 0 ? low : low - 256; });
        case Reading::ValueAfterMarker: return u8(block, at + 1);
        case Reading::MarkedPair:
            return pair(block, at, [](int marker, int value) { return marker >= 128 ? -1 : value; });
        case Reading::Word: return pair(block, at, [](int high, int low) { return high * 256 + low; });
        case Reading::Allocation: return allocation(block, at);
    }
    return std::nullopt;
}

}  // namespace setup_effects
