#pragma once
// Files written atomically: the bytes go to a temporary file in the same folder, which is flushed
// to the disk and then renamed over the target. The old file is never deleted first, so a failed
// write leaves it whole, and a write cut short (the program killed while saving) leaves only the
// temporary, which the next reader of the file removes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One atomic write whose bytes come in parts, so that a large text need never be held whole. The
// temporary is made at the first part; commit() flushes and renames it. A writer destroyed
// without a commit, or whose write failed, removes its temporary and leaves the file as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path file);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Appends the bytes to the temporary, and starts the write to the disk of those written so far
    // without waiting for it whenever they make a batch; false once anything has failed (later parts
    // are dropped).
    bool write(std::string_view bytes);
    // Starts the write to the disk of every byte written so far, without waiting for it.
    void startWriteBack();
    // Makes the file hold exactly the bytes written (an empty file when there were none); called
    // once. Answers an empty string on success, otherwise a message for the user.
    std::string commit();

private:
    bool begin();
    bool replaceFile();
    bool fail();
    void removeTemporary();

    std::filesystem::path file_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::size_t written_ = 0;      // bytes in the temporary
    std::size_t startedUpTo_ = 0;  // the first of them whose write to the disk was not started yet
    std::string problem_;
};

// The whole file written with one AtomicFileWriter. Returns an empty string on success, otherwise
// a message for the user.
std::string writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files that writes of this file left behind when they were cut short: they
// lie beside the file and never became it. The file itself, and anything else in its folder, is
// left alone. Readers of a file that is written atomically call it before they read, so every
// start clears what the last run left.
void removeLeftoverTemporaries(const std::filesystem::path& file);
// The same for several files of one folder, in one look through the folder.
void removeLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& fileNames);

}  // namespace platform
