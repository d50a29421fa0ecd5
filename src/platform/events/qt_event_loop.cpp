// Work posted to the Qt application's main thread, and the installed event loop.
//
// post() may be called from any thread. Each call becomes a queued call on the application object,
// which lives on the main thread; Qt delivers queued calls to one object in the order they were
// posted. Work posted while no application exists (before it is made or after it is gone) is kept
// in order and handed to the application as soon as one exists: when it is constructed, or with the
// next post. It is never run on the posting thread.

#include "platform/events/event_loop.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>

namespace platform {

namespace {

class QtEventLoop final : public EventLoop {
public:
    void post(std::function<void()> work) override {
        if (!work) return;
        const std::lock_guard lock(mutex_);
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) {
            waiting_.push_back(std::move(work));
            return;
        }
        handOverWaiting(application);
        QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
    }

    // Called when an application has been constructed.
    void applicationStarted() {
        const std::lock_guard lock(mutex_);
        QCoreApplication* application = QCoreApplication::instance();
        if (application) handOverWaiting(application);
    }

private:
    void handOverWaiting(QCoreApplication* application) {
        while (!waiting_.empty()) {
            QMetaObject::invokeMethod(application, std::move(waiting_.front()),
                                      Qt::QueuedConnection);
            waiting_.pop_front();
        }
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> waiting_;
};

// Never destroyed: the MIDI thread may still post while the program exits.
QtEventLoop& qtEventLoop() {
    static QtEventLoop* const loop = new QtEventLoop;
    return *loop;
}

void handOverOnStart() {
    qtEventLoop().applicationStarted();
}

std::atomic<EventLoop*> installedLoop{nullptr};

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(handOverOnStart)

EventLoop& eventLoop() {
    EventLoop* installed = installedLoop.load();
    return installed ? *installed : qtEventLoop();
}

void setEventLoop(EventLoop* loop) {
    installedLoop.store(loop);
}

}  // namespace platform
