#pragma once
// How an LFO's minimum rate sits in its byte, in a layer block and in the program-global LFO of the
// common block alike: 0..184 as they are, -4..-1 as the bytes 185..188.

#include <algorithm>

namespace lfo_rate_coding {

inline constexpr int kLowest = -4;
inline constexpr int kHighest = 184;
inline constexpr int kNegativeOffset = 189;

constexpr int decodeMinRate(int byte) { return byte <= kHighest ? byte : byte - kNegativeOffset; }

// A rate outside -4..184 is held to it, so that the byte never reads back as another value.
constexpr int encodeMinRate(int value) {
    value = std::clamp(value, kLowest, kHighest);
    return value < 0 ? value + kNegativeOffset : value;
}

}  // namespace lfo_rate_coding
