// The wait for the answer to a store command: only the frame that repeats the store's header ends
// it, with success on status 0 and the refusal's reason otherwise (told just after the reply is
// handled); silence ends it at the time-out.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/store_answer.h"
#include "platform/events/timer.h"

namespace {

using DumpFrame::Header;

class StoreAnswerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setTimerFactory(&clock); }
    void TearDown() override {
        wait.Cancel();
        platform::setTimerFactory(nullptr);
    }
    void start() {
        wait.Start(2, 1100, 3, "Program", [this](const platform::Outcome& outcome) { result = outcome.text(); });
    }
    platform::ManualClock clock;
    StoreAnswer::StoreWait wait;
    std::optional<std::string> result;  // "" for success
};

TEST_F(StoreAnswerTest, OnlyTheAnswerToTheStoreEndsTheWait) {
    start();
    const Header others[] = {
        {11, 1100, 3, 0, 0, 0},  // another type
        {2, 1101, 3, 0, 0, 0},   // another id
        {2, 1100, 4, 0, 0, 0},   // another channel
        {2, 1100, 3, 1, 0, 0},   // a section write's answer
    };
    for (const Header& other : others) EXPECT_FALSE(StoreAnswer::FrameAnswer(other));
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(StoreAnswer::FrameAnswer({2, 1100, 3, 0, 0, 0}));
    EXPECT_EQ(result, "");
    EXPECT_FALSE(wait.Waiting());
    EXPECT_FALSE(StoreAnswer::FrameAnswer({2, 1100, 3, 0, 0, 0}));  // nothing waits any more
}

TEST_F(StoreAnswerTest, ARefusalOrSilenceIsAFailure) {
    start();
    EXPECT_TRUE(StoreAnswer::FrameAnswer({2, 1100, 3, 0, 0, 2}));
    EXPECT_FALSE(wait.Waiting());
    EXPECT_FALSE(result.has_value()) << "told after the reply's handling, not inside it";
    clock.advance(1);
    EXPECT_EQ(result, "Program not stored under ID# 1100: Error  ID#1100 D: 2 M: 3 S: 0 I: 0 F: 2");

    // A dialog that closes meanwhile hears nothing.
    result.reset();
    start();
    EXPECT_TRUE(StoreAnswer::FrameAnswer({2, 1100, 3, 0, 0, 8}));
    wait.Cancel();
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_FALSE(result.has_value());

    result.reset();
    start();
    clock.advance(RequestTransaction::kAnswerTimeoutMs - 1);
    EXPECT_FALSE(result.has_value());
    clock.advance(1);
    EXPECT_EQ(result, "Program not stored under ID# 1100: No answer from the instrument");
}

}  // namespace
