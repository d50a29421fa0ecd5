// The computer-keyboard piano the window keys play: note keys above the octave base, their release,
// and space silencing the channel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/computer_key_piano.h"
#include "app_fixture.h"
#include "midi/ports/midi_osx_output.h"

namespace {

class ComputerKeyPianoTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        MIDI_OSX_Module::setSendTap([this](const platform::ByteBuffer& message, bool) {
            std::string bytes;
            for (std::size_t i = 0; i < message.size(); ++i) {
                bytes += (i ? " " : "") + std::to_string(message.u8(i));
            }
            sent.push_back(bytes);
        });
    }
    void TearDown() override {
        MIDI_OSX_Module::setSendTap({});
        AppTest::TearDown();
    }
    std::vector<std::string> sent;
    ComputerKeyPiano piano;
};

TEST_F(ComputerKeyPianoTest, NoteKeysPlayAboveTheOctaveOnThePlayChannel) {
    editState().MIDI_CH = 2;
    editState().MIDIVolume = 90;
    piano.PlayNoteON("z");  // the first note of the octave: 60
    piano.PlayNoteON("z");  // a held key repeats: no second note
    piano.PlayNoteON("m");  // semitone 11
    piano.PlayNoteON("q");  // no note key
    piano.PlayNoteON("w");
    piano.PlayNoteOFF("z");
    piano.PlayNoteOFF("q");
    piano.PlayNoteON(" ");
    piano.PlayNoteOFF("m");  // silenced already
    EXPECT_EQ(sent, (std::vector<std::string>{"146 60 90", "146 71 90", "130 60 0", "178 123 0"}));
}

TEST_F(ComputerKeyPianoTest, NotesAboveTheRangeAreNotSent) {
    shellState().Octave = 120;
    piano.PlayNoteON("j");  // 129
    piano.PlayNoteON("c");  // 124
    EXPECT_EQ(sent, std::vector<std::string>{"144 124 100"});
}

}  // namespace
