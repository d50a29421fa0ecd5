#pragma once
// The folder a file dialog opens in: the one last used for that kind of file (by its extension),
// else the user's home folder, never the folder the program was started from. The folders are
// kept for the next run in "vzr5fdir.ini" in the preferences folder, one "<extension>\t<folder>"
// line each; a remembered folder that is gone by now falls back to the home folder.

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path fileDialogFolder(const std::string& extension);
// Remembers the folder of a file chosen for this kind.
void rememberFileDialogChoice(const std::string& extension, const std::filesystem::path& chosenFile);

std::filesystem::path fileDialogFoldersFile();

}  // namespace platform
