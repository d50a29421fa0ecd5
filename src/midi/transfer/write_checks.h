#pragma once
// Checks shared by the operations that write objects into the instrument.

#include <string>

namespace WriteChecks {

// True for an id the instrument can store an object of the kind under (1 to lastId). An id below 1
// shows "Cannot save object with ID# 0!", a larger one "Cannot save object with ID# " id "!".
[[nodiscard]] bool IdAccepted(int id, int lastId);

// The name as it may travel in SysEx: NUL bytes and printable ASCII stay, any other byte becomes "?".
std::string PrintableName(const std::string& name);

}  // namespace WriteChecks
