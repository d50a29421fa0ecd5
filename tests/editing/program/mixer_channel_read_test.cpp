// The mixer's 16-channel read: one request at a time, moved on only by the reply it waits for,
// ended by the request for channel 15 or by a reply that does not come.

#include "editing/program/display/mixer_channel_read.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/objects/edit_state.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"
#include "support/sent_midi.h"

namespace {

class MixerChannelRead : public ::testing::Test {
protected:
    MixerChannelRead() {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // its name is old: true is on line
    }
    ~MixerChannelRead() override {
        Mix_Module::resetMixerRead();
        platform::setTimerFactory(nullptr);
    }
    // The channels asked for: byte 7 of each program-common request of the edit buffer.
    std::vector<int> asked() {
        std::vector<int> out;
        for (const auto& m : sent.messages) out.push_back(m.u8(7));
        sent.messages.clear();
        return out;
    }
    platform::ManualClock clock;
    test_support::SentMidi sent;
};

TEST_F(MixerChannelRead, EachAwaitedReplyAsksForTheNextChannelUpTo15) {
    Mix_Module::Start_Request_Mixer();
    EXPECT_TRUE(Mix_Module::Mix_Rec_ON());
    for (int n = 0; n < 16; ++n) Mix_Module::Request_Mixer(n + 1);
    std::vector<int> all;
    for (int c = 0; c < 16; ++c) all.push_back(c);
    EXPECT_EQ(asked(), all);
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON());
    Mix_Module::Request_Mixer(16);
    Mix_Module::Request_Mixer(7);
    EXPECT_TRUE(asked().empty());
}

TEST_F(MixerChannelRead, AReplyForAnotherChannelDoesNotMoveTheRead) {
    Mix_Module::Start_Request_Mixer();
    Mix_Module::Request_Mixer(5);  // the reply of channel 4, asked for by another editor
    Mix_Module::Request_Mixer(1);
    EXPECT_EQ(asked(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Mix_Module::awaitedChannel(), 1);
}

TEST_F(MixerChannelRead, AReplyThatDoesNotComeEndsTheReadAndSaysSo) {
    platform::RecordingNotices notices;
    platform::setNotices(&notices);
    Mix_Module::Start_Request_Mixer();
    Mix_Module::Request_Mixer(1);
    clock.advance(Mix_Module::kReplyTimeoutMs - 1);
    EXPECT_TRUE(Mix_Module::Mix_Rec_ON());
    clock.advance(1);
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON());
    ASSERT_EQ(notices.log.notices().size(), 1u);
    EXPECT_EQ(notices.log.notices()[0].text, "The instrument did not answer for channel 2: the mixer read stopped.");
    Mix_Module::Request_Mixer(2);  // a late reply
    EXPECT_EQ(asked(), (std::vector<int>{0, 1}));
    platform::setNotices(nullptr);
}

}  // namespace
