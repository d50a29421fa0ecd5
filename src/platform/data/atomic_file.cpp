#include "platform/data/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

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

// Bytes written before their write to the disk is started: enough that the disk gets them in few
// large requests, few enough that it starts long before the flush.
constexpr std::size_t kWriteBackBatch = std::size_t{2} << 20;

// Starts the disk's write of bytes already written, without waiting for it, so that the flush at the
// commit finds most of the file written already (the disk writes while the program makes what comes
// next). Only a hint: where the system has no such call, the flush writes everything.
void startWriteBackOf(int fd, std::size_t offset, std::size_t size) {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(size), SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
    (void)offset;
    (void)size;
#endif
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(fs::path file) : file_(std::move(file)) {}

AtomicFileWriter::~AtomicFileWriter() { removeTemporary(); }

bool AtomicFileWriter::begin() {
    if (fd_ >= 0 || !problem_.empty()) return problem_.empty();
    std::string pattern = (folderOf(file_) / (temporaryPrefix(file_) + kTemporaryMark)).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) return fail();
    temporary_ = pattern;
    return true;
}

// Keeps the message of the first failure (with the system's reason) and drops the temporary.
bool AtomicFileWriter::fail() {
    if (problem_.empty()) problem_ = "Cannot write \"" + file_.string() + "\": " + std::strerror(errno);
    removeTemporary();
    return false;
}

void AtomicFileWriter::removeTemporary() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (temporary_.empty()) return;
    std::error_code ignored;
    fs::remove(temporary_, ignored);
    temporary_.clear();
}

bool AtomicFileWriter::write(std::string_view bytes) {
    if (!begin()) return false;
    if (!writeAll(fd_, bytes)) return fail();
    written_ += bytes.size();
    if (written_ - startedUpTo_ >= kWriteBackBatch) startWriteBack();
    return true;
}

void AtomicFileWriter::startWriteBack() {
    if (fd_ < 0 || startedUpTo_ == written_) return;
    startWriteBackOf(fd_, startedUpTo_, written_ - startedUpTo_);
    startedUpTo_ = written_;
}

bool AtomicFileWriter::replaceFile() {
    if (::fsync(fd_) != 0) return fail();
    if (::close(std::exchange(fd_, -1)) != 0) return fail();
    // mkstemp makes the file private; give it the usual permissions of a settings file.
    if (::chmod(temporary_.c_str(), 0644) != 0) return fail();
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) return fail();
    temporary_.clear();
    return true;
}

std::string AtomicFileWriter::commit() { return begin() && replaceFile() ? std::string() : problem_; }

std::string writeFileAtomic(const fs::path& file, std::string_view bytes) {
    AtomicFileWriter writer(file);
    writer.write(bytes);
    return writer.commit();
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
