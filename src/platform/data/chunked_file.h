#pragma once
// A file read from its start to its end in chunks, through one buffer that is used again for every
// chunk and every reading.
//
// A reader of a large file that needs only a little of it at a time (a record, a tag) holds a chunk
// in place of the whole file; and since the buffer stays small and is used again, reading the file
// once more touches no new memory. The file stays open between readings, so a second reading sees
// the same file even when another one has been renamed over its name meanwhile. A file that one
// chunk held whole is read from the disk once: a later reading hands the bytes the first one read.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class LentFile;

class ChunkedFile {
public:
    // Bytes a chunk holds at most, besides the bytes it repeats from the chunk before; a smaller
    // file gets a buffer of its own size (but at least kLeastChunk).
    static constexpr std::size_t kChunkSize = 64 * 1024;
    static constexpr std::size_t kLeastChunk = 4 * 1024;

    // The file, open for reading; nothing when it does not exist, is a folder or cannot be opened.
    static std::optional<ChunkedFile> open(const std::filesystem::path& file);

    ChunkedFile(ChunkedFile&& other) noexcept;
    ChunkedFile& operator=(ChunkedFile&& other) noexcept;
    ChunkedFile(const ChunkedFile&) = delete;
    ChunkedFile& operator=(const ChunkedFile&) = delete;
    ~ChunkedFile();

    // One chunk: its bytes, where they stand in the file, and whether the file ends with them.
    struct Chunk {
        std::string_view bytes;
        std::size_t at = 0;
        bool last = false;
    };

    // Reads the file from its start and hands each chunk to `visit`, in order. Each chunk but the
    // first begins with the last `overlap` bytes of the one before (fewer only when the file is that
    // short), so that whatever is at most overlap + 1 bytes long lies whole in some chunk. Every chunk
    // but the last holds more than `overlap` bytes. False when a read failed: the chunks handed so
    // far were read, the rest was not.
    bool read(std::size_t overlap, const std::function<void(const Chunk&)>& visit);

    // The file's size when it was opened.
    std::size_t size() const { return size_; }

    // From now on the readings hand the file's bytes where a private mapping of it holds them (see
    // lent_file.h), the whole file in one chunk; false, and nothing changes, when it cannot be
    // mapped so.
    bool lend();
    // True once lend() succeeded.
    bool lent() const { return lent_ != nullptr; }

private:
    ChunkedFile(int fd, std::size_t size) : fd_(fd), size_(size) {}

    int fd_ = -1;
    std::size_t size_ = 0;  // the file's size when it was opened
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    bool atStart_ = true;      // nothing was read since the file was opened
    std::size_t whole_ = 0;    // with held_: the buffer holds the whole file, this many bytes
    bool held_ = false;
    std::shared_ptr<LentFile> lent_;
};

}  // namespace platform
