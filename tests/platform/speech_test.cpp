// Speech: silent with a reason when no engine can speak, told once in the notices, and the
// recording stand-in of tests.

#include "platform/notices/notices.h"
#include "platform/notices/qt_speech.h"
#include "qt_wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

class QtSpeechTest : public ::testing::Test {
protected:
    void SetUp() override { setNotices(&told); }
    void TearDown() override { setNotices(nullptr); }

    // What the user was told: each text with its count.
    std::vector<std::pair<std::string, std::uint64_t>> notices() const {
        std::vector<std::pair<std::string, std::uint64_t>> out;
        for (const Notice& n : told.log.notices()) out.emplace_back(n.text, n.count);
        return out;
    }

    RecordingNotices told;
};

TEST_F(QtSpeechTest, MissingEngineIsSilentAndSaysWhyOnce) {
    auto silent = makeQtSpeech("no-such-engine");
    silent->speak("Hello");
    silent->speak("Again");
    silent->stop();
    EXPECT_FALSE(silent->available());
    const std::string status = silent->status();
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), '.');
    EXPECT_EQ(status.find('\n'), std::string::npos);
    using Told = std::vector<std::pair<std::string, std::uint64_t>>;
    EXPECT_EQ(notices(), (Told{{status, 1}}));
}

// Whatever the machine has (an engine that speaks, one that has no sound device, none): speech that
// cannot be heard says why once, however many texts it is given; speech that works says nothing.
TEST_F(QtSpeechTest, DefaultSpeechNeverFailsAndTellsItsSilenceOnce) {
    auto spoken = makeQtSpeech();
    spoken->speak("Program one");
    spoken->speak("Program two");
    spoken->stop();
    EXPECT_EQ(spoken->available(), spoken->status().empty());
    platform_test::runEventsFor(300);  // lets an engine report a failure to play, if it will
    spoken->speak("Program three");
    platform_test::runEventsFor(300);
    EXPECT_EQ(spoken->available(), spoken->status().empty());
    if (spoken->available()) {
        EXPECT_TRUE(notices().empty());
    } else {
        ASSERT_EQ(notices().size(), 1U);
        EXPECT_EQ(notices().front().second, 1U);
        EXPECT_EQ(notices().front().first.rfind("Speech ", 0), 0U) << notices().front().first;
    }
}

TEST(SpeechTest, InstalledSpeechReceivesTheTextsUntilReset) {
    RecordingSpeech recording;
    setSpeech(&recording);
    speech().speak("Volume");
    speech().stop();
    EXPECT_EQ(recording.spoken, (std::vector<std::string>{"Volume"}));
    EXPECT_EQ(recording.stops, 1);
    setSpeech(nullptr);
    EXPECT_NE(&speech(), &recording);
}

}  // namespace
}  // namespace platform
