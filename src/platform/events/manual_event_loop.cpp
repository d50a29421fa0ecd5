// ManualEventLoop: posted work waits until the test runs it.

#include "platform/events/event_loop.h"

namespace platform {

void ManualEventLoop::post(std::function<void()> work) {
    if (!work) return;
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

int ManualEventLoop::runPending() {
    int count = 0;
    for (;;) {
        std::function<void()> work;
        {
            const std::lock_guard lock(mutex_);
            if (queue_.empty()) return count;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();  // runs unlocked: it may post more work
        ++count;
    }
}

bool ManualEventLoop::idle() const {
    const std::lock_guard lock(mutex_);
    return queue_.empty();
}

}  // namespace platform
