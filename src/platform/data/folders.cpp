#include "platform/data/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/data/read_fully.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path& executableFolderSetting() {
    static fs::path folder;
    return folder;
}

fs::path runningExecutableFolder() {
#ifdef __linux__
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
#endif
    return fs::current_path();
}

}  // namespace

// $HOME, else the account's home folder from the user database.
fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home);
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir && *account->pw_dir ? fs::path(account->pw_dir) : fs::path("/");
}

fs::path preferencesFolder() {
#ifdef __APPLE__
    return homeFolder() / "Library" / "Preferences";
#else
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return fs::path(config);
    return homeFolder() / ".config";
#endif
}

void setExecutableFolder(const fs::path& folder) { executableFolderSetting() = folder; }

fs::path resourcesFolder() {
    const char* overridden = std::getenv("ZR5_RESOURCES");
    if (overridden && *overridden) return fs::path(overridden);
    const fs::path& folder = executableFolderSetting();
    return (folder.empty() ? runningExecutableFolder() : folder) / "resources";
}

std::optional<std::string> readWholeFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode)) {
        // One read of the size the file has now; a file that grows meanwhile is read on to its end.
        std::string whole(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), '\0');
        ssize_t got = readFully(fd, whole.data(), whole.size());
        std::size_t used = got < 0 ? 0 : static_cast<std::size_t>(got);
        char more[65536];
        while (got >= 0 && used == whole.size()) {
            got = readFully(fd, more, sizeof more);
            if (got <= 0) break;
            whole.append(more, static_cast<std::size_t>(got));
            used = whole.size();
        }
        if (got >= 0) {
            whole.resize(used);
            bytes = std::move(whole);
        }
    }
    ::close(fd);
    return bytes;  // nothing: the file cannot be read
}

}  // namespace platform
