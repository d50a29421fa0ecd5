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

namespace platform {

std::filesystem::path homeFolder();
std::filesystem::path preferencesFolder();
std::filesystem::path resourcesFolder();
// Called once at start with the executable's folder; resourcesFolder() is "<folder>/resources".
void setExecutableFolder(const std::filesystem::path& folder);

// The whole file as a byte string; nullopt when it does not exist or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Writes the file atomically: the bytes go to a temporary file in the same folder, which is
// flushed and then renamed over the target. The old file is never deleted first, so a failed
// write leaves it whole. Returns an empty string on success, otherwise a message for the user.
std::string writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files that writes of this file left behind when they were cut short (the
// program killed while saving): they lie beside the file and never became it. The file itself,
// and anything else in its folder, is left alone. Readers of a file that is written atomically call
// it before they read, so every start clears what the last run left.
void removeLeftoverTemporaries(const std::filesystem::path& file);
// The same for several files of one folder, in one look through the folder.
void removeLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& fileNames);

}  // namespace platform
