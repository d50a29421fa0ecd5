#pragma once
// Handing work to the one event loop.
//
// MIDI input arrives on the MIDI library's own thread; post() queues a call to run on the event
// loop, in the order of posting. post() may be called from any thread. The Qt implementation
// queues to the application's main thread; work posted while no application exists waits, in order,
// until one does (it is never run on the posting thread). Empty work is dropped. Tests install
// ManualEventLoop and run the queue by hand.

#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual void post(std::function<void()> work) = 0;
};

EventLoop& eventLoop();
void setEventLoop(EventLoop* loop);  // nullptr restores the default (Qt) event loop

class ManualEventLoop : public EventLoop {
public:
    void post(std::function<void()> work) override;
    // Runs queued work, including work posted while running, until the queue is empty.
    // Returns the number of calls run.
    int runPending();
    bool idle() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace platform
