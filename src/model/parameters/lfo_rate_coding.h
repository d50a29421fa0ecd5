#pragma once
// How an LFO's minimum rate (-4..184) sits in its byte. A layer block codes -4..-1 as the bytes
// 185..188; the program-global LFO of the common block holds the value's low 8 bits, -4..-1 as
// 252..255, and reads 252..255 back as -4..-1 (a byte beyond the range, 185..251, as 184, so that
// the value it gives is one the block holds).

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

// The common block's byte of the program-global LFO's minimum rate.
constexpr int decodeCommonMinRate(int byte) { return byte >= 256 + kLowest ? byte - 256 : std::min(byte, kHighest); }
constexpr int encodeCommonMinRate(int value) { return std::clamp(value, kLowest, kHighest) & 0xFF; }

}  // namespace lfo_rate_coding
