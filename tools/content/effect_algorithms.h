#pragma once
// The effect algorithms: one for every box-type code by which the effect chain chooser sorts chains,
// and one whose category counts as none. Each has an id (1 to 999), a name, a four-character category,
// the word offset of its parameters in a box's data, and its parameters in box order.
//
// A box that runs an algorithm holds: bytes 0-1 zero, 2-3 the algorithm id, 4-5 the count W of the
// 16-bit words behind them, then `offset` zero words, one word per parameter (its value, a negative
// one as value + 65536) and one closing zero word, which no reader takes for a parameter.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace content {

struct EffectAlgorithm {
    static constexpr std::size_t kMaxParameters = 10;
    int id;
    std::string_view name;      // at most 20 characters
    std::string_view category;  // four characters
    int offset;                 // words in front of the parameters
    std::array<std::string_view, kMaxParameters> parameters;  // names of effect_parameters.h, then empty

    std::vector<std::string_view> parameterNames() const;
};

// In ascending id order.
std::span<const EffectAlgorithm> effectAlgorithms();
const EffectAlgorithm& effectAlgorithm(int id);

// The box data of a new box that runs the algorithm: every parameter at its initial value.
platform::ByteBuffer defaultBox(const EffectAlgorithm& algorithm);

// The algorithm name table: one 34-byte entry per algorithm, back to back.
std::string effectNameTable();
// The parameter definition table: per algorithm a block of 45-byte records between its markers.
std::string effectParameterTable();

}  // namespace content
