// The seeds of the resource files target: each resource it reads, as the build generates it into
// the resources folder beside the seed generator (the generated files are small).

#include <cstddef>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "file_seeds.h"
#include "platform/data/folders.h"
#include "resource_list.h"

namespace fuzz {

void resourceSeeds(const std::filesystem::path& folder, const std::filesystem::path& resources) {
    std::filesystem::create_directories(folder);
    for (std::size_t index = 0; index < std::size(kResourceFiles); ++index) {
        const std::string name(kResourceFiles[index].name);
        const std::optional<std::string> text = platform::readWholeFile(resources / name);
        if (!text) throw std::runtime_error("the generated resource " + name + " is not in " + resources.string());
        std::ofstream(folder / name, std::ios::binary) << static_cast<char>(index) << *text;
    }
}

}  // namespace fuzz
