#include "files/data_folder/changed_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/opening/file_manager.h"

namespace ZR5_File_Module {

namespace {

constexpr std::size_t kComparedSlice = 16 * 1024;  // bytes of the file read at a time to compare

// Reads size bytes at offset into data; false when the file ends before or cannot be read.
bool readAt(int fd, char* data, std::size_t size, std::size_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

ChangedFileWriter::ChangedFileWriter(std::filesystem::path file, std::size_t least)
    : file_(std::move(file)), least_(least) {
    old_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (old_ >= 0 && (::fstat(old_, &info) != 0 || !S_ISREG(info.st_mode))) stopComparing();
    if (old_ >= 0) oldSize_ = static_cast<std::size_t>(info.st_size);
}

ChangedFileWriter::~ChangedFileWriter() { stopComparing(); }

void ChangedFileWriter::stopComparing() {
    if (old_ >= 0) ::close(old_);
    old_ = -1;
}

// Compared a slice at a time, so that a difference near the part's start reads little of the file.
bool ChangedFileWriter::fileHolds(std::string_view part) {
    if (old_ < 0 || taken_ > oldSize_) return false;
    const std::size_t at = taken_ - part.size();
    for (std::size_t done = 0; done < part.size(); done += kComparedSlice) {
        const std::string_view slice = part.substr(done, kComparedSlice);
        compared_.resize(slice.size());
        if (!readAt(old_, compared_.data(), slice.size(), at + done) || std::string_view(compared_) != slice) return false;
    }
    return true;
}

void ChangedFileWriter::startWriting() {
    writing_ = true;
    stopComparing();
    std::string().swap(compared_);
    problem_ = MacModule::MakeFolder(file_.parent_path());
    if (problem_.empty()) {
        write_ = std::make_unique<platform::AtomicFileWriter>(file_);
        write_->write(held_);
    }
    std::string().swap(held_);
}

void ChangedFileWriter::take(std::string& part) {
    taken_ += part.size();
    if (!writing_ && old_ >= 0 && fileHolds(part)) {
        // Matching parts are held up to the whole text, which is then the file's size.
        if (held_.empty()) held_.reserve(oldSize_);
        held_.append(part);
        return;
    }
    stopComparing();
    if (!writing_ && taken_ <= least_) {
        held_.append(part);
        return;
    }
    if (!writing_) startWriting();
    if (write_) write_->write(part);
}

void ChangedFileWriter::textEnded() {
    if (!writing_ && (taken_ <= least_ || (old_ >= 0 && taken_ == oldSize_))) return;
    if (!writing_) startWriting();
    if (write_) write_->startWriteBack();
}

void ChangedFileWriter::finish() {
    textEnded();
    if (write_) problem_ = write_->commit();
    write_.reset();
}

std::string ChangedFileWriter::result() { return writing_ ? problem_ : std::string(); }

}  // namespace ZR5_File_Module
