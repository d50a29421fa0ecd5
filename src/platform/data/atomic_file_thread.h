#pragma once
// An atomic write (atomic_file.h) run by a thread of its own, so that the caller makes the next
// part of a large text while the last one is written, and goes on to other work while the file is
// flushed to the disk and renamed over the old one. The thread touches nothing but the parts
// handed to it and its file, and it has ended when result() answers or the object is gone.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/atomic_file.h"

namespace platform {

class AtomicFileWriteThread {
public:
    explicit AtomicFileWriteThread(std::filesystem::path file);
    // Waits for the thread. Unless commit() was called, the parts not yet written are dropped and
    // the file is left as it was.
    ~AtomicFileWriteThread();
    AtomicFileWriteThread(const AtomicFileWriteThread&) = delete;
    AtomicFileWriteThread& operator=(const AtomicFileWriteThread&) = delete;

    // Hands the part's bytes to the thread: `part` gets the emptied buffer of a part written
    // before (its room kept, to be filled again) or an empty string. Waits while two parts are
    // still unwritten.
    void write(std::string& part);
    // No part follows: the thread writes what it holds and makes the file hold it all.
    void commit();
    // Waits until the thread has ended; the commit's answer: an empty string on success, otherwise a
    // message for the user (also when commit() was never called: nothing is then written).
    std::string result();

private:
    enum class End { None, Commit, Abandon };
    void run();
    void writeNext(std::unique_lock<std::mutex>& lock);
    void end(End how);

    AtomicFileWriter writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queued_;  // parts handed over and not yet written
    std::vector<std::string> spare_;  // the emptied buffers of written parts
    End end_ = End::None;
    bool done_ = false;
    std::string answer_;
    std::thread thread_;  // made last, when every member it uses exists
};

}  // namespace platform
