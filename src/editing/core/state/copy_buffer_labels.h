#pragma once
// The name a menu shows for a copy buffer entry: the entry begins with a 20-byte name field,
// padded with NUL bytes or blanks. The label is that field cut at its first NUL byte, without the
// blanks it ends with, and never ends inside a multi-byte character (a name cut at byte 20 loses
// its last, broken character).

#include <string>

namespace Copy_Module {

// The name field of `entry` as a menu label; empty for an empty entry.
std::string BufferLabel(const std::string& entry);

}  // namespace Copy_Module
