#pragma once
// What a receive of stored objects took, in words for the notices: the objects it put into the
// editor's store and the ids the instrument said are empty. Every receive ends by saying it, so
// that "nothing there" never looks like "done".
//   "Received 3 programs: 1154, 1157, 1160. 5 IDs are empty on the instrument."
//   "Received 128 programs: 1025-1152."
//   "Object ID# 1035 is empty on the instrument."
//   "No multis were received. 8 IDs are empty on the instrument."

#include <string>
#include <string_view>
#include <vector>

namespace ReceivedWords {

// `objects` names the kind's objects ("programs"); `taken` and `empty` are in the order received.
std::string ReceivedText(std::string_view objects, const std::vector<int>& taken, const std::vector<int>& empty);

}  // namespace ReceivedWords
