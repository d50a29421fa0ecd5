#pragma once
// Checks shared by the operations that write objects into the instrument.

#include <cstddef>
#include <string>

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace WriteChecks {

// Success for an id the instrument can store an object of the kind under (1 to lastId). An id below
// 1 is refused with "Cannot save object with ID# 0!", a larger one with "Cannot save object with
// ID# " id "!"; the caller tells the user.
platform::Outcome IdAccepted(int id, int lastId);

// A name the user typed (UTF-8) as the instrument keeps it: one byte per character, printable ASCII
// as it is, any other character (or a byte that is no valid UTF-8) one "?".
// Cutting the result to a field's length then never splits a character.
std::string TypedName(const std::string& utf8);
// The payload with its first `length` bytes (a name field) made sendable (MacModule::SendableName);
// the rest as it is.
platform::ByteBuffer WithSendableName(const platform::ByteBuffer& payload, std::size_t length);

}  // namespace WriteChecks
