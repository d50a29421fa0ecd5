#pragma once
// What the object messages and the identity request teach of the route from the instrument
// (midi/ports/route_copies.h): each request that a named answer answers is counted as asked, each
// named answer as it comes. A named answer that arrives again after every asking was answered is a
// copy; the first one that shows the route delivers more than was known has the program say so and
// has the transfer under way wait for the copies still on their way and ask again what it decided
// on answers that may have been copies (IOClass::RouteLearnt).

#include <string>

#include "platform/data/byte_buffer.h"

namespace RouteLearning {

// The names of the answers: the identity reply, the info of an object opened, the data of a stretch read.
std::string IdentityName();
std::string InfoName(int kind, int id);
std::string DataName(int kind, int id, long offset, long length);

// A request that the named answer answers went out.
void Asked(const std::string& name);
// A named answer came. True when it is a copy of one taken, which the caller takes no further.
bool Answered(const std::string& name, const platform::ByteBuffer& message);

}  // namespace RouteLearning
