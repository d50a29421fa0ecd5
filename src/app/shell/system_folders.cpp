/*
 * Fills the shell state's two folder strings in one call. The program folder is cut out of the
 * executable's path as plain text, while the preferences folder is created when needed and then
 * checked on disk. If that check fails, the exception leaves GetSystemFolders after app_App_Path
 * has already been set.
 */
#include "app/shell/system_folders.h"

#include <QCoreApplication>

#include <stdexcept>
#include <system_error>

#include "app/shell/shell_state.h"
#include "platform/data/folders.h"

namespace MacModule {

namespace {

bool isSeparator(char c) { return c == '/' || c == static_cast<char>(std::filesystem::path::preferred_separator); }

// Without an application object the answer is empty, and so is the folder made from it.
std::string executablePath() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath().toStdString();
    return {};
}

}  // namespace

// "/a/b/tool" has its last separator at index 4, so last is 5 and the result is "/a/b/".
std::string FolderOfPath(const std::string& path) {
    std::size_t last = 0;  // one past the last separator; 0 when there is none
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (isSeparator(path[i])) last = i + 1;
    }
    return path.substr(0, last);
}

void GetSystemFolders() {
    shellState().app_App_Path = FolderOfPath(executablePath());
    const std::filesystem::path preferences = platform::preferencesFolder();
    // A failure is dropped here because GetFolderPath then finds no folder and throws.
    std::error_code ignored;
    std::filesystem::create_directories(preferences, ignored);
    shellState().app_pref_path = Migration_Module::GetFolderPath(preferences);
}

}  // namespace MacModule

namespace Migration_Module {

std::string GetFolderPath(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error || !std::filesystem::is_directory(absolute, error)) {
        throw std::runtime_error("The folder \"" + folder.string() + "\" does not exist.");
    }
    std::string path = absolute.string();
    // A root folder such as "/" already ends with the separator and must not get a second one.
    if (path.empty() || path.back() != static_cast<char>(std::filesystem::path::preferred_separator)) {
        path += static_cast<char>(std::filesystem::path::preferred_separator);
    }
    return path;
}

}  // namespace Migration_Module
