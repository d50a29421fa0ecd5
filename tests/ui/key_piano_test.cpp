// The key piano's notes: a key's note ends on the channel it started on, whatever the play channel
// is by then, with the play velocity; a key sounds one note at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_send.h"
#include "model/objects/edit_state.h"
#include "ui/midi_setup/key_piano.h"

namespace {

class KeyPianoTest : public ::testing::Test {
protected:
    void SetUp() override {
        MIDI_OSX_Module::setSendTap([this](const platform::ByteBuffer& message, bool) {
            std::string bytes;
            for (std::size_t i = 0; i < message.size(); ++i) bytes += (i ? " " : "") + std::to_string(message.u8(i));
            sent.push_back(bytes);
        });
    }
    void TearDown() override { MIDI_OSX_Module::setSendTap({}); }
    std::vector<std::string> sent;
};

TEST_F(KeyPianoTest, ANoteEndsOnTheChannelItStartedOn) {
    MIDI_Module::Set_OnOffLine(true);
    editState().MIDI_CH = 2;
    editState().MIDIVolume = 90;
    Key_Piano_Module::Trigger_Note_ON(0);  // z: 60
    Key_Piano_Module::Trigger_Note_ON(0);  // the key sounds already
    Key_Piano_Module::Trigger_Note_ON(2);  // x: 62
    editState().MIDI_CH = 5;  // the play channel changes while the keys are held
    editState().MIDIVolume = 70;
    Key_Piano_Module::Trigger_Note_OFF(6);
    Key_Piano_Module::Trigger_Note_OFF(6);  // ended already
    Key_Piano_Module::Trigger_Note_OFF(7);
    EXPECT_EQ(sent, (std::vector<std::string>{"146 60 90", "146 62 90", "130 60 70", "130 62 70"}));
}

}  // namespace
