/*
 * Works out where the program's settings and resources lie, and reads and writes whole files with
 * POSIX calls. A folder look-up tries an environment variable first and falls back step by step,
 * in the end to the current folder; an empty variable counts as unset. Reading yields nothing on
 * failure. Writing builds the new content under a temporary name, renames it into place and
 * returns an error message, empty on success.
 */
#include "platform/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// A static inside the function is made on first use; an empty path means that no folder was set.
fs::path& executableFolderSetting() {
    static fs::path folder;
    return folder;
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::current_path();
}

fs::path runningExecutableFolder() {
#ifdef __linux__
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
#endif
    return fs::current_path();
}

// Takes its reason from errno, so it has to be called before any other call can change it.
std::string systemError(const std::string& what, const fs::path& file) {
    return what + " \"" + file.string() + "\": " + std::strerror(errno);
}

// Writes all bytes to fd, retrying short writes.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal can interrupt the write before any byte went out; that is no failure, so the
        // same rest is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads into [data, data + size) until it is full or the file ends; the bytes read, or -1 on an error
// of the operating system.
ssize_t readFully(int fd, char* data, std::size_t size) {
    std::size_t used = 0;
    while (used < size) {
        const ssize_t got = ::read(fd, data + used, size - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(used);
}

}  // namespace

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
    // Opening a directory for reading can succeed, so directories are sorted out here.
    if (::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode)) {
        // One read of the size the file has now; a file that grows meanwhile is read on to its end.
        std::string whole(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), '\0');
        ssize_t got = readFully(fd, whole.data(), whole.size());
        std::size_t used = got < 0 ? 0 : static_cast<std::size_t>(got);
        char more[65536];
        // The buffer filled up, so more may follow; a file whose reported size is 0 is read wholly
        // here. A first read that ended short, because the file shrank, skips the loop.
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
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // For /a/b.cfg the pattern is /a/.b.cfg.tmp-XXXXXX. The same folder means the same file
    // system, which rename needs to replace the file in one step.
    std::string pattern = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    const int fd = ::mkstemp(name.data());
    if (fd < 0) return systemError("Cannot write", file);
    const fs::path temporary(name.data());

    // The bytes must be on the disk before the rename, or a crash could leave the real name on an
    // incomplete file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that it runs, and frees the descriptor, even when writing failed.
    ok = (::close(fd) == 0) && ok;
    // mkstemp makes the file private; give it the usual permissions of a settings file.
    ok = ok && ::chmod(temporary.c_str(), 0644) == 0;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (ok) return {};
    // The message is built before the clean-up, which may change errno.
    const std::string message = systemError("Cannot write", file);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return message;
}

}  // namespace platform
