#pragma once
// The seeds of the file targets (library_file, bank_file, object_file, window_file), made by the
// program's own writers, each into <corpus>/<target>/. The seed generator calls it with a main
// store of its own in place; it leaves no store behind.
//
// The seeds of the targets of what the program writes of what it took, and of the resources
// folder's files, each into the target's folder given: chain_file (chain_file_seeds.cpp),
// virtual_parameters from the simulated instrument's table (table_seeds.cpp), and resource_files
// from the resources folder the build generates (resource_seeds.cpp).

#include <filesystem>
#include <string>

#include "platform/data/byte_buffer.h"

class ObjProgramClass;
class ObjSetupClass;

namespace fuzz {

void fileSeeds(const std::filesystem::path& corpus);

void chainFileSeeds(const std::filesystem::path& folder);
void tableSeeds(const std::filesystem::path& folder, const platform::ByteBuffer& instrumentTable);
void resourceSeeds(const std::filesystem::path& folder, const std::filesystem::path& resources);

// The payload of a record in the older block form, its sections packed as the instrument's
// sections are (block_form_seeds.cpp): a program's of its common block, layer 0 and empty info
// pages and table; a program's of every section, as the program in edit writes its record; a
// Multi's of its base, every zone and its effects.
std::string programBlockForm(const ObjProgramClass& program);
std::string programInEditBlockForm(const ObjProgramClass& program);
std::string setupBlockForm(const ObjSetupClass& setup);

}  // namespace fuzz
