#pragma once
// Running the real Qt event loop in tests until something has happened.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace platform_test {

// Processes events until done() holds or limitMs has passed; answers done(). The limit only keeps
// a broken test from hanging; no test relies on how fast events arrive.
inline bool runEventsUntil(const std::function<bool()>& done, int limitMs = 5000) {
    QTimer tick;  // wakes the wait below at least every few milliseconds
    tick.start(5);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return done();
}

// Processes events for about ms milliseconds, to let anything that should not happen show itself.
inline void runEventsFor(int ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    runEventsUntil([&] { return elapsed.elapsed() >= ms; }, ms + 1000);
}

}  // namespace platform_test
