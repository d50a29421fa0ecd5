#pragma once
// Fixed-length name fields: instrument names are NUL-padded byte strings.

#include <string>

namespace MacModule {

// Makes the text exactly n bytes long in place: pads with NUL bytes, or keeps its first n bytes.
void NameStrN(std::string& name, int n);
// The name cut to its first 16 bytes, then padded with NUL bytes to 18 bytes.
std::string FixName(const std::string& name);

}  // namespace MacModule
