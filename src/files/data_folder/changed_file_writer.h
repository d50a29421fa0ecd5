#pragma once
// A data file's new text, taken in parts as it is made, and written only when it differs from what
// the file holds. Each part is compared with the file's bytes at its place; the parts that match
// are held, and at the first that does not, an atomic write of the held parts and that one starts,
// and every later part is handed to it as it comes. So a text that changed early is never held
// whole, and a save of a text the file already holds writes nothing (the file keeps its inode).
// The file's folder is made when the writing starts and it does not exist.
//
// The write runs on a thread of its own (platform/data/atomic_file_thread.h): the parts are written
// while the next are made, and the file is flushed and renamed while the caller goes on, until it
// asks for the result.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/atomic_file_thread.h"

namespace ZR5_File_Module {

class ChangedFileWriter {
public:
    // A text of `least` bytes or fewer is not written at all.
    ChangedFileWriter(std::filesystem::path file, std::size_t least);
    // Waits for the write; unless finish() was called, the file is left as it was.
    ~ChangedFileWriter();
    ChangedFileWriter(const ChangedFileWriter&) = delete;
    ChangedFileWriter& operator=(const ChangedFileWriter&) = delete;

    // The next part of the text; the writer may take its bytes and leave `part` another buffer.
    void take(std::string& part);
    // The text is whole: the file is made to hold it, if it must be written.
    void finish();
    // Waits for the write: an empty string when the file holds the text (written now, or held
    // already, or the text was too short to be written), otherwise a message for the user; the
    // file is then as it was.
    std::string result();

private:
    bool fileHolds(std::string_view part);
    void stopComparing();
    void startWriting();

    std::filesystem::path file_;
    std::size_t least_;
    std::size_t taken_ = 0;  // bytes of the text so far
    int old_ = -1;           // the file, while every part so far matched its bytes
    std::size_t oldSize_ = 0;
    std::string held_;       // the parts taken before the writing started
    std::string compared_;   // the file's bytes at the place of the part at hand
    bool writing_ = false;
    std::unique_ptr<platform::AtomicFileWriteThread> write_;  // nothing when the folder could not be made
    std::string problem_;                                     // why the folder could not be made
};

}  // namespace ZR5_File_Module
