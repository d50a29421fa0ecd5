#pragma once
// The effect chain lines shared by the two program property reports (the program in edit's and a
// stored program's).

#include <string>

namespace ProgramPropertyLines {

// The name of a stored effect chain; "?" for an id the store does not have (a program's bytes can
// name any 16-bit id).
std::string chainName(int id);

// "<caption>NONE" for chain 0, else "<caption><id> <name>".
std::string chainLine(const std::string& caption, int id);

}  // namespace ProgramPropertyLines
