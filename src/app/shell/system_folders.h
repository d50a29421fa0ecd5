#pragma once
// The two folders of the application shell: the folder that holds the program and the user's
// preferences folder, each kept as an absolute path that ends with the path separator, so that a
// file path is the folder path with the file name appended.

#include <filesystem>
#include <string>

namespace MacModule {

// The folders (app_App_Path, app_pref_path) are members of shellState() (app/shell/shell_state.h).
// GetSystemFolders sets app_App_Path from the executable's path and app_pref_path from the
// preferences folder (platform/data/folders.h), which is made when it does not exist yet; throws
// std::runtime_error when it cannot be made.
void GetSystemFolders();

// The part of a path up to and including its last separator; "" when it has none.
std::string FolderOfPath(const std::string& path);

}  // namespace MacModule

namespace Migration_Module {

// The absolute path of a folder, ending with the separator; throws std::runtime_error when the
// folder does not exist.
std::string GetFolderPath(const std::filesystem::path& folder);

}  // namespace Migration_Module
