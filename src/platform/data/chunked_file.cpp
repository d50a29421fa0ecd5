#include "platform/data/chunked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/data/lent_file.h"
#include "platform/data/read_fully.h"

namespace platform {

std::optional<ChunkedFile> ChunkedFile::open(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return ChunkedFile(fd, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
}

ChunkedFile::ChunkedFile(ChunkedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      buffer_(std::move(other.buffer_)),
      capacity_(std::exchange(other.capacity_, 0)),
      atStart_(other.atStart_),
      whole_(other.whole_),
      held_(std::exchange(other.held_, false)),
      lent_(std::move(other.lent_)) {}

ChunkedFile& ChunkedFile::operator=(ChunkedFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        buffer_ = std::move(other.buffer_);
        capacity_ = std::exchange(other.capacity_, 0);
        atStart_ = other.atStart_;
        whole_ = other.whole_;
        held_ = std::exchange(other.held_, false);
        lent_ = std::move(other.lent_);
    }
    return *this;
}

ChunkedFile::~ChunkedFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool ChunkedFile::lend() {
    if (!lent_ && fd_ >= 0) lent_ = LentFile::map(fd_, size_);
    return lent_ != nullptr;
}

bool ChunkedFile::read(std::size_t overlap, const std::function<void(const Chunk&)>& visit) {
    if (lent_) {
        visit({lent_->bytes(), 0, true});
        return true;
    }
    if (held_) {
        visit({std::string_view(buffer_.get(), whole_), 0, true});
        return true;
    }
    if (fd_ < 0 || (!atStart_ && ::lseek(fd_, 0, SEEK_SET) != 0)) return false;
    atStart_ = false;
    const std::size_t capacity = overlap + std::clamp(size_ + 1, kLeastChunk, kChunkSize);
    if (capacity_ < capacity) {
        buffer_ = std::make_unique_for_overwrite<char[]>(capacity);
        capacity_ = capacity;
    }
    std::size_t kept = 0;  // bytes repeated from the chunk before, at the buffer's start
    std::size_t at = 0;    // where the buffer's first byte stands in the file
    while (true) {
        const ssize_t got = readFully(fd_, buffer_.get() + kept, capacity - kept);
        if (got < 0) return false;
        const std::size_t size = kept + static_cast<std::size_t>(got);
        const bool last = size < capacity;
        if (last && at == 0) {
            held_ = true;
            whole_ = size;
        }
        visit({std::string_view(buffer_.get(), size), at, last});
        if (last) return true;
        kept = overlap;
        std::memmove(buffer_.get(), buffer_.get() + size - kept, kept);
        at += size - kept;
    }
}

}  // namespace platform
