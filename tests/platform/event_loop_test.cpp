// Posting work to the event loop: the manual queue of tests, and the Qt main thread.

#include "platform/events/event_loop.h"
#include "qt_wait.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

using platform_test::runEventsUntil;

TEST(ManualEventLoopTest, RunsWorkInOrderIncludingWorkPostedWhileRunning) {
    ManualEventLoop loop;
    std::vector<int> ran;
    EXPECT_TRUE(loop.idle());
    loop.post([&] {
        ran.push_back(1);
        // Posted while the queue is being run, this goes behind the work already waiting, so 3
        // follows 2. runPending goes on until the queue is empty and counts it: three pieces, with
        // the empty post left out.
        loop.post([&] { ran.push_back(3); });
    });
    loop.post([&] { ran.push_back(2); });
    loop.post({});  // empty work is dropped
    EXPECT_FALSE(loop.idle());
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(loop.runPending(), 3);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(loop.idle());
    EXPECT_EQ(loop.runPending(), 0);
}

TEST(ManualEventLoopTest, KeepsEachThreadsOrder) {
    ManualEventLoop loop;
    std::vector<std::pair<int, int>> ran;  // (thread, sequence)
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&loop, &ran, t] {
            // The threads just post; ran is written when runPending runs the work on the test's
            // own thread, after the join, so it needs no lock.
            for (int i = 0; i < 200; ++i) loop.post([&ran, t, i] { ran.emplace_back(t, i); });
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(loop.runPending(), 800);
    std::vector<int> next(4, 0);
    // Work of different threads may interleave in any way. next[t] holds the number expected next
    // from thread t, so a lost, repeated or swapped piece fails.
    for (const auto& [t, i] : ran) EXPECT_EQ(i, next[t]++);
}

TEST(EventLoopTest, InstalledLoopReceivesPostsUntilReset) {
    ManualEventLoop loop;
    setEventLoop(&loop);
    int count = 0;
    eventLoop().post([&] { ++count; });
    EXPECT_EQ(loop.runPending(), 1);
    setEventLoop(nullptr);
    EXPECT_NE(&eventLoop(), &loop);
    // With the manual loop taken out, this goes to the default one, and count reaches 2 once Qt
    // events are processed.
    eventLoop().post([&] { ++count; });
    EXPECT_TRUE(loop.idle());
    ASSERT_TRUE(runEventsUntil([&] { return count == 2; }));
}

TEST(QtEventLoopTest, WorkPostedOnTheMainThreadRunsLaterFromTheLoop) {
    std::vector<int> ran;
    eventLoop().post([&] { ran.push_back(1); });
    eventLoop().post([&] { ran.push_back(2); });
    // Even on the main thread, post must queue the work and not run it at once.
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(runEventsUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(QtEventLoopTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadInOrder) {
    constexpr int perThread = 300;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::pair<int, int>> ran;  // touched only on the main thread
    bool offMainThread = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // t and i are copied because the work runs after the iteration has ended.
                eventLoop().post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) offMainThread = true;
                    ran.emplace_back(t, i);
                });
            }
        });
    }
    // The loop runs while the threads are still posting.
    const bool allRan = runEventsUntil([&] { return ran.size() == 3 * perThread; });
    // Joining comes before the ASSERT, which may leave the test: destroying a thread that is still
    // joinable ends the program.
    for (auto& thread : threads) thread.join();
    ASSERT_TRUE(allRan);
    EXPECT_FALSE(offMainThread);
    std::vector<int> next(3, 0);
    for (const auto& [t, i] : ran) ASSERT_EQ(i, next[t]++);
}

}  // namespace
}  // namespace platform
