/*
 * Keeps one folder per file extension as lines of a small text file. Each lookup or change reads
 * that file afresh into a map, so no state stays in memory between calls. A change to the map is
 * written back as the whole file.
 */
#include "platform/dialogs/file_dialog_folders.h"

#include <map>
#include <sstream>
#include <system_error>

#include "platform/data/folders.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

using Folders = std::map<std::string, std::string>;

Folders readFolders() {
    Folders folders;
    std::istringstream lines(readWholeFile(fileDialogFoldersFile()).value_or(std::string()));
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        // Skips a line without a tab, or with nothing before or after it. The first tab splits the
        // line, so a folder name may itself contain tabs.
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) continue;
        folders[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return folders;
}

std::string textOf(const Folders& folders) {
    std::string text;
    for (const auto& [extension, folder] : folders) text += extension + '\t' + folder + '\n';
    return text;
}

bool isFolder(const fs::path& folder) {
    std::error_code error;
    // With the error_code, a folder that cannot be examined counts as false instead of throwing.
    return !folder.empty() && fs::is_directory(folder, error);
}

}  // namespace

fs::path fileDialogFoldersFile() { return preferencesFolder() / "vzr5fdir.ini"; }

fs::path fileDialogFolder(const std::string& extension) {
    const Folders folders = readFolders();
    const auto found = folders.find(extension);
    if (found != folders.end() && isFolder(found->second)) return found->second;
    return homeFolder();
}

// A folder name with a line break cannot be kept in a line; it is not remembered.
void rememberFileDialogChoice(const std::string& extension, const fs::path& chosenFile) {
    const std::string folder = chosenFile.parent_path().string();
    if (extension.empty() || folder.empty() || folder.find_first_of("\n\r") != std::string::npos) return;
    Folders folders = readFolders();
    // For a new extension, operator[] adds an empty text, which never equals the non-empty folder,
    // so only an unchanged choice skips the write.
    if (folders[extension] == folder) return;
    folders[extension] = folder;
    std::error_code ignored;
    fs::create_directories(preferencesFolder(), ignored);
    (void)writeFileAtomic(fileDialogFoldersFile(), textOf(folders));
}

}  // namespace platform
