// SIGTERM, SIGINT and SIGHUP reach the quit action on the event loop; SIGPIPE ends nothing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>

#include "platform/events/quit_signals.h"

namespace platform {
namespace {

// Runs the Qt event loop until done() holds or a second has passed.
template <class Done>
bool processEventsUntil(Done done) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(QuitSignalsTest, EachQuitSignalCallsTheQuitActionOnTheEventLoopOnce) {
    for (const int number : quitSignals()) {
        SCOPED_TRACE(number);
        int quits = 0;
        const QuitSignals handling([&quits] { ++quits; });
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(quits, 0) << "the handler itself calls nothing";
        EXPECT_TRUE(processEventsUntil([&quits] { return quits > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(quits, 1);
    }
    EXPECT_EQ(quitSignals(), (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
}

TEST(QuitSignalsTest, ABrokenPipeDoesNotEndTheProgram) {
    int quits = 0;
    const QuitSignals handling([&quits] { ++quits; });
    ASSERT_EQ(std::raise(SIGPIPE), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, 0);
}

TEST(QuitSignalsTest, ASignalIgnoredAtStartStaysIgnored) {
    std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
    int quits = 0;
    {
        const QuitSignals handling([&quits] { ++quits; });
        ASSERT_EQ(std::raise(SIGHUP), 0);
        EXPECT_FALSE(processEventsUntil([&quits] { return quits > 0; }));
    }
    std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
}  // namespace platform
