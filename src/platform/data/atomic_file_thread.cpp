#include "platform/data/atomic_file_thread.h"

#include <exception>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t kUnwrittenParts = 2;  // the parts handed over that may wait to be written

}  // namespace

AtomicFileWriteThread::AtomicFileWriteThread(std::filesystem::path file)
    : writer_(std::move(file)), thread_([this] { run(); }) {}

AtomicFileWriteThread::~AtomicFileWriteThread() {
    end(End::Abandon);
    if (thread_.joinable()) thread_.join();
}

void AtomicFileWriteThread::end(End how) {
    const std::lock_guard lock(mutex_);
    if (end_ == End::None) end_ = how;
    changed_.notify_all();
}

void AtomicFileWriteThread::write(std::string& part) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queued_.size() < kUnwrittenParts || done_; });
    if (done_) return;
    queued_.emplace_back().swap(part);
    if (!spare_.empty()) {
        part.swap(spare_.back());
        spare_.pop_back();
    }
    changed_.notify_all();
}

void AtomicFileWriteThread::commit() { end(End::Commit); }

std::string AtomicFileWriteThread::result() {
    {
        const std::lock_guard lock(mutex_);
        if (end_ == End::None) answer_ = "The file was not written.";
    }
    end(End::Abandon);  // without a commit the thread would wait for ever
    if (thread_.joinable()) thread_.join();
    return answer_;
}

// Writes the first part waiting, with the lock let go meanwhile, and keeps its buffer.
void AtomicFileWriteThread::writeNext(std::unique_lock<std::mutex>& lock) {
    std::string part = std::move(queued_.front());
    queued_.pop_front();
    lock.unlock();
    writer_.write(part);  // a failure is kept by the writer and answered by the commit
    part.clear();
    lock.lock();
    spare_.push_back(std::move(part));
    changed_.notify_all();
}

void AtomicFileWriteThread::run() {
    std::unique_lock lock(mutex_);
    try {
        for (;;) {
            changed_.wait(lock, [&] { return !queued_.empty() || end_ != End::None; });
            if (end_ == End::Abandon) break;
            if (!queued_.empty()) {
                writeNext(lock);
                continue;
            }
            lock.unlock();
            std::string answer = writer_.commit();
            lock.lock();
            answer_ = std::move(answer);
            break;
        }
    } catch (const std::exception& error) {
        if (!lock.owns_lock()) lock.lock();
        answer_ = std::string("The file could not be written: ") + error.what();
    }
    done_ = true;
    changed_.notify_all();
}

}  // namespace platform
