#pragma once
// Ids named in a message: a long list names its first ids and counts the rest, so that a file
// whose every record is refused still gives a message one can read.

#include <cstddef>
#include <string>
#include <vector>

namespace IdListText {

// How many ids a list names before it only counts the rest.
inline constexpr std::size_t kMostNamed = 10;

// "1, 2, 3" for up to kMostNamed ids; beyond, the first kMostNamed and "and <n> more"
// ("1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2550 more").
std::string listed(const std::vector<int>& ids);

}  // namespace IdListText
