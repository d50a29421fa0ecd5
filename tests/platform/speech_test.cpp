// Speech: silent with a reason when no engine can speak, and the recording stand-in of tests.

#include "platform/qt_speech.h"
#include "qt_wait.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(QtSpeechTest, MissingEngineIsSilentAndSaysWhy) {
    auto silent = makeQtSpeech("no-such-engine");
    silent->speak("Hello");
    silent->speak("Again");
    silent->stop();
    EXPECT_FALSE(silent->available());
    const std::string status = silent->status();
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), '.');
    EXPECT_EQ(status.find('\n'), std::string::npos);
}

TEST(QtSpeechTest, DefaultSpeechNeverFailsWhateverTheMachineHas) {
    Speech& spoken = speech();
    spoken.speak("Program one");
    spoken.speak("Program two");
    spoken.stop();
    EXPECT_EQ(spoken.available(), spoken.status().empty());
    platform_test::runEventsFor(100);  // lets an engine report a failure to play, if it will
    EXPECT_EQ(spoken.available(), spoken.status().empty());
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
