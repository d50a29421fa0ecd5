#pragma once
// A data file's new text, taken in parts as it is made, and written only when it differs from what
// the file holds. Each part is compared with the file's bytes at its place; the parts that match
// are held, and at the first that does not, an atomic write of the held parts and that one starts,
// and every later part is handed to it as it comes. So a text that changed early is never held
// whole, and a save of a text the file already holds writes nothing (the file keeps its inode).
// The file's folder is made when the writing starts and it does not exist.


#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/atomic_file.h"

namespace ZR5_File_Module {

class ChangedFileWriter {
public:
    // A text of `least` bytes or fewer is not written at all.
    ChangedFileWriter(std::filesystem::path file, std::size_t least);
    // Unless finish() was called, the file is left as it was.
    ~ChangedFileWriter();
    ChangedFileWriter(const ChangedFileWriter&) = delete;
    ChangedFileWriter& operator=(const ChangedFileWriter&) = delete;

    // The next part of the text; the writer may take its bytes and leave `part` another buffer.
    void take(std::string& part);
    // The text is whole: what must be written of it is in the file's temporary, on its way to the
    // disk; the file itself is not replaced yet. Several files' texts can so be made and written
    // while the disk writes the ones before, and then be finished one after another.
    void textEnded();
    // The text is whole (textEnded, if it was not called): the file is made to hold it, if it must
    // be written.
    void finish();
    // An empty string when the file holds the text (written now, or held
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
    std::unique_ptr<platform::AtomicFileWriter> write_;  // nothing when the folder could not be made
    std::string problem_;  // why the folder could not be made, or the write's answer
};

}  // namespace ZR5_File_Module
