#pragma once
// The place in an array of an index the program holds as an int (a channel, a layer, a box, a
// zone): the one conversion every array read by such an index goes through.

#include <cstddef>

namespace platform {

constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace platform
