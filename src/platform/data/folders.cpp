#include "platform/data/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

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

std::string systemError(const std::string& what, const fs::path& file) {
    return what + " \"" + file.string() + "\": " + std::strerror(errno);
}

// mkstemp replaces the six X of the temporary's name.
constexpr char kTemporaryMark[] = "XXXXXX";

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The temporary of an atomic write is this prefix followed by six characters.
std::string temporaryPrefix(const fs::path& file) { return "." + file.filename().string() + ".tmp-"; }

// Writes all bytes to fd, retrying short writes.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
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

std::string writeFileAtomic(const fs::path& file, std::string_view bytes) {
    std::string pattern = (folderOf(file) / (temporaryPrefix(file) + kTemporaryMark)).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    const int fd = ::mkstemp(name.data());
    if (fd < 0) return systemError("Cannot write", file);
    const fs::path temporary(name.data());

    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // mkstemp makes the file private; give it the usual permissions of a settings file.
    ok = ok && ::chmod(temporary.c_str(), 0644) == 0;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (ok) return {};
    const std::string message = systemError("Cannot write", file);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return message;
}

void removeLeftoverTemporaries(const fs::path& file) {
    removeLeftoverTemporaries(folderOf(file), {file.filename().string()});
}

void removeLeftoverTemporaries(const fs::path& folder, const std::vector<std::string>& fileNames) {
    std::vector<std::string> prefixes;
    for (const std::string& name : fileNames) prefixes.push_back(temporaryPrefix(name));
    const auto isLeftover = [&](const std::string& name) {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) {
            return name.size() == prefix.size() + std::string_view(kTemporaryMark).size() &&
                   name.compare(0, prefix.size(), prefix) == 0;
        });
    };
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!isLeftover(entry->path().filename().string())) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
    }
}

}  // namespace platform
