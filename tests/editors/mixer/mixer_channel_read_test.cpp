// The mixer's read of all 16 channels: one request after each shown program of the channel asked
// for, no request past channel 15, a stray program moves nothing, a silent instrument ends the read
// with its reason, off line nothing is asked.

#include "editors/mixer/mixer_channel_read.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/edit_state.h"
#include "platform/timer.h"
#include "support/byte_literals.h"
#include "support/sent_midi.h"

namespace mixer_channel_read_test {

// The request for the program-common section of the program in edit on channel c.
platform::ByteBuffer commonRequest(int c) {
    return test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0x00, static_cast<std::uint8_t>(c), 0x00, 0x00,
                                0x00, 0xF7});
}

void shown(int channel) { changeHub().notify({Subject::ProgramShown, channel}); }

class MixerChannelReadTest : public ::testing::Test {
protected:
    MixerChannelReadTest() {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // its name is old: true is on line
        read = std::make_unique<MixerChannelRead::Read>();
        read->progress = [this](int done) { steps.push_back(done); };
        read->failed = [this](const std::string& reason) { reasons.push_back(reason); };
    }
    ~MixerChannelReadTest() override {
        read.reset();
        platform::setTimerFactory(nullptr);
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    std::unique_ptr<MixerChannelRead::Read> read;
    std::vector<int> steps;
    std::vector<std::string> reasons;
};

TEST_F(MixerChannelReadTest, AsksEachChannelAfterTheLastOneArrivedAndStopsAtFifteen) {
    read->Start();
    shown(7);  // not the answer it waits for
    EXPECT_EQ(sent.messages, std::vector<platform::ByteBuffer>{commonRequest(0)});
    for (int c = 0; c < 16; ++c) {
        clock.advance(MixerChannelRead::kAnswerTime - 1);  // each answer comes just in time
        shown(c);
    }
    std::vector<platform::ByteBuffer> expected;
    for (int c = 0; c < 16; ++c) expected.push_back(commonRequest(c));
    EXPECT_EQ(sent.messages, expected);
    EXPECT_FALSE(read->running());
    std::vector<int> progress;
    for (int n = 0; n <= 16; ++n) progress.push_back(n);
    EXPECT_EQ(steps, progress);

    shown(15);
    clock.advance(2 * MixerChannelRead::kAnswerTime);
    EXPECT_EQ(sent.messages.size(), 16U) << "a finished read asks nothing more";
    EXPECT_TRUE(reasons.empty());
}

TEST_F(MixerChannelReadTest, ASilentInstrumentEndsTheReadWithItsReason) {
    read->Start();
    shown(0);
    clock.advance(MixerChannelRead::kAnswerTime);
    EXPECT_EQ(reasons, std::vector<std::string>{"No answer from the instrument"});
    EXPECT_FALSE(read->running());
    shown(1);
    EXPECT_EQ(sent.messages, (std::vector<platform::ByteBuffer>{commonRequest(0), commonRequest(1)}))
        << "a late answer starts nothing";

    read->Start();
    EXPECT_EQ(sent.messages.back(), commonRequest(0)) << "a new start begins at channel 0";
    EXPECT_EQ(read->expected(), 0);
}

TEST_F(MixerChannelReadTest, OffLineAsksNothing) {
    editState().offline = false;
    read->Start();
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(read->running());
    clock.advance(MixerChannelRead::kAnswerTime);
    EXPECT_TRUE(reasons.empty());
}

}  // namespace mixer_channel_read_test
