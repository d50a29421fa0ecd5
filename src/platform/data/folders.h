#pragma once
// Where the program keeps its settings and data, where it finds its resources, and file access.
//
// Settings and the data folder live in the user's preferences folder: ~/Library/Preferences on
// macOS, $XDG_CONFIG_HOME (default ~/.config) on Linux. Resources are read from the folder
// "resources" beside the executable; the environment variable ZR5_RESOURCES overrides it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/atomic_file.h"  // the files of these folders are written atomically

namespace platform {

std::filesystem::path homeFolder();
std::filesystem::path preferencesFolder();
std::filesystem::path resourcesFolder();
// Called once at start with the executable's folder; resourcesFolder() is "<folder>/resources".
void setExecutableFolder(const std::filesystem::path& folder);

// The whole file as a byte string; nullopt when it does not exist or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace platform
