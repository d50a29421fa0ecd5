#pragma once
// The seeds of the file targets (library_file, bank_file, object_file, window_file), made by the
// program's own writers, each into <corpus>/<target>/. The seed generator calls it with a main
// store of its own in place; it leaves no store behind.

#include <filesystem>

namespace fuzz {

void fileSeeds(const std::filesystem::path& corpus);

}  // namespace fuzz
