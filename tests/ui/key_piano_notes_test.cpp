// The computer-keyboard player: its note keys, velocity, octave, sustain and silence keys, the
// status texts, and that a key ends exactly the notes it started.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"
#include "ui/midi_setup/chord_player.h"
#include "ui/midi_setup/key_piano.h"

namespace key_piano_notes_test {
namespace {

using platform::ByteBuffer;
namespace Piano = Key_Piano_Module;

// One channel message of three bytes.
ByteBuffer msg(int status, int data1, int data2) {
    // The casts keep the low eight bits, so arguments should lie in 0..255. The highest status
    // built here is 0xB0 + 15 = 0xBF.
    return ByteBuffer{static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1), static_cast<std::uint8_t>(data2)};
}

// Keeps each text in order, so a test can check how often the status was shown as well as what it
// said.
struct RecordingStatus final : Piano::StatusText {
    void ShowStatus(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

struct RecordingSustainButton final : Piano::SustainButton {
    void SetValue(bool on) override { latched.push_back(on); }
    std::vector<bool> latched;
};

// Notes, status texts and sustain are observed from outside: the send tap fills `sent`, and the
// change hub brings the status texts to `status`. Tests start from octave 60, velocity 100 and
// channel 0 unless they set something else, and many expected messages rest on those values.
class KeyPianoNotesTest : public ::testing::Test {
protected:
    void SetUp() override {
        MIDI_OSX_Module::setSendTap([this](const ByteBuffer& message, bool copy) {
            sent.push_back(message);
            // Once a message arrives without the copy flag, `copies` stays false for the rest of
            // the test, so one check at the end covers the whole run.
            copies = copies && copy;
        });
        MIDI_Module::Set_OnOffLine(true);
        changeHub().attach<Piano::StatusText>(&status);
    }
    void TearDown() override {
        // The hub was given a pointer to a member of this fixture. It must be detached under the
        // same interface type before the fixture is destroyed, or a later status text would reach
        // a dead object.
        changeHub().detach<Piano::StatusText>(&status);
        MIDI_OSX_Module::setSendTap({});
    }
    // Presses and lets go of each key of the text in turn.
    void type(const std::string& keys) {
        // Each key is let go before the next goes down, so this helper never holds two keys. Tests
        // about held or overlapping keys call PlayNoteON and PlayNoteOFF themselves.
        for (const char key : keys) {
            Piano::PlayNoteON(std::string(1, key));
            Piano::PlayNoteOFF(std::string(1, key));
        }
    }

    std::vector<ByteBuffer> sent;
    bool copies = true;
    RecordingStatus status;
};

TEST_F(KeyPianoNotesTest, TheTwelveNoteKeysPlayTheSemitonesOfTheOctaveByTheirKeyCodes) {
    struct Row {
        char character;
        int semitone;
        int code;
    };
    // The codes follow the keyboard and not the pitch, so each row checks the look-up both ways.
    // For d, semitone 3 gives code 2, code 2 gives semitone 3, and the note is 60 + 3 = 63.
    const Row rows[] = {{'z', 0, 6}, {'s', 1, 1}, {'x', 2, 7},   {'d', 3, 2},   {'c', 4, 8},   {'v', 5, 9},
                        {'g', 6, 5}, {'b', 7, 11}, {'h', 8, 4}, {'n', 9, 45}, {'j', 10, 38}, {'m', 11, 46}};
    for (const Row& row : rows) {
        sent.clear();
        EXPECT_EQ(Piano::getKeyCode(row.semitone), row.code) << row.character;
        EXPECT_EQ(Piano::getKeyNumb(row.code), row.semitone) << row.character;
        EXPECT_EQ(Piano::noteKeyCode(row.character), row.code) << row.character;
        type(std::string(1, row.character));
        const int note = 60 + row.semitone;
        EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0x90, note, 100), msg(0x80, note, 100)})) << row.character;
    }
    EXPECT_TRUE(copies);  // every message asks for the copy at the virtual output
    // Semitones outside 0..11 and codes that belong to no note key get the same kNoNoteKey answer,
    // so callers have one value to test for.
    EXPECT_EQ(Piano::getKeyCode(12), Piano::kNoNoteKey);
    EXPECT_EQ(Piano::getKeyCode(-1), Piano::kNoNoteKey);
    EXPECT_EQ(Piano::getKeyNumb(0), Piano::kNoNoteKey);
    EXPECT_EQ(Piano::getKeyNumb(256), Piano::kNoNoteKey);

    sent.clear();
    type("ZSXqw1");  // upper case and other keys play nothing
    Piano::PlayNoteON("");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(status.texts.empty());
}

TEST_F(KeyPianoNotesTest, AHeldKeyPlaysOnceAndEndsOnItsReleaseWithThePlayVelocity) {
    editState().MIDI_CH = 3;
    editState().MIDIVolume = 90;
    Piano::PlayNoteON("z");
    Piano::PlayNoteON("z");  // auto-repeat of the held key
    // The flag is indexed by key code, not by semitone: z is semitone 0 but code 6. While it is
    // set, a repeated press sends nothing, which keeps auto-repeat from stacking note-ons.
    EXPECT_TRUE(Piano::keyPiano().notes_key[6]);
    EXPECT_TRUE(Piano::KeyHeld(6));
    // The release reads the velocity in force at that moment, so the note-off carries 70 although
    // the note started with 90.
    editState().MIDIVolume = 70;
    Piano::PlayNoteOFF("Z");  // let go with Shift down: the same key
    Piano::PlayNoteOFF("z");  // ended already
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0x93, 60, 90), msg(0x83, 60, 70)}));
    EXPECT_FALSE(Piano::keyPiano().notes_key[6]);
    EXPECT_FALSE(Piano::KeyHeld(6));
}

TEST_F(KeyPianoNotesTest, VelocityStepsByFiveWithinItsLimitsAndNeverReachesZero) {
    struct Row {
        int from;
        char key;
        int to;
    };
    // A step up that would reach 127 or more is not taken: 121 becomes 126, but 122 stays. Going
    // down, 5 would give 0 and is raised to 1, while 4 would fall below zero and stays 4. The text
    // is shown even when the value does not change.
    const Row rows[] = {{100, 'i', 105}, {121, 'i', 126}, {122, 'i', 122}, {127, 'i', 127}, {100, 'u', 95},
                        {6, 'u', 1},     {5, 'u', 1},     {4, 'u', 4},     {1, 'u', 1}};
    for (const Row& row : rows) {
        status.texts.clear();
        editState().MIDIVolume = row.from;
        type(std::string(1, row.key));
        EXPECT_EQ(editState().MIDIVolume, row.to) << row.from << row.key;
        EXPECT_EQ(status.texts, std::vector<std::string>{"Note Velocity: " + std::to_string(row.to)});
    }
    EXPECT_TRUE(sent.empty());

    editState().MIDIVolume = 5;
    type("uz");
    // Velocity 0 in the state is raised to 1 for the note-on, because MIDI reads a note-on with
    // velocity 0 as a note-off. The note-off sends the 0 as it is.
    editState().MIDIVolume = 0;  // as the MIDI set-up window's slider may leave it
    type("x");
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0x90, 60, 1), msg(0x80, 60, 1), msg(0x90, 62, 1), msg(0x80, 62, 0)}));
}

TEST_F(KeyPianoNotesTest, OctaveStepsByTwelveFromZeroTo120AndShowsItsNumber) {
    // Five steps of twelve lead from 60 to 120. The number shown is the octave value divided by
    // 12, less 2: 72 gives 4, 120 gives 8 and 0 gives -2.
    type("ppppp");
    EXPECT_EQ(editState().Octave, 120);
    type("p");  // at the top: unchanged, shown again
    EXPECT_EQ(editState().Octave, 120);
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Octave 4", "Octave 5", "Octave 6", "Octave 7", "Octave 8",
                                                      "Octave 8"}));

    status.texts.clear();
    editState().Octave = 0;
    type("o");
    EXPECT_EQ(editState().Octave, 0);
    editState().Octave = 60;
    type("o");
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Octave -2", "Octave 2"}));
}

TEST_F(KeyPianoNotesTest, NotesAbove127AreNeverSent) {
    editState().Octave = 120;
    // The keys are typed in semitone order, so they ask for 120 up to 131. The first eight, z to
    // b, stay within 127 and are the ones expected.
    type("zsxdcvgbhnjm");
    std::vector<ByteBuffer> expected;
    for (int note = 120; note <= 127; ++note) {
        expected.push_back(msg(0x90, note, 100));
        expected.push_back(msg(0x80, note, 100));
    }
    EXPECT_EQ(sent, expected);  // h, n, j and m (128..131) send nothing on press or release

    sent.clear();
    // FirePiano sends a note-on and no matching note-off. A note outside 0..127 is dropped, while
    // a velocity outside 1..127 is pulled to the nearest limit: 0 becomes 1 and 200 becomes 127.
    Piano::FirePiano(127, 80);
    Piano::FirePiano(128, 80);
    Piano::FirePiano(-1, 80);
    Piano::FirePiano(0, 0);  // a note-on never has velocity 0
    Piano::FirePiano(1, 200);
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0x90, 127, 80), msg(0x90, 0, 1), msg(0x90, 1, 127)}));
}

TEST_F(KeyPianoNotesTest, SustainTogglesControllerSixtyFourAndShowsItsStateUnlessTheVirtualPianoIsShown) {
    editState().MIDI_CH = 1;
    // Two presses switch sustain on and off again. Each press sends one controller message and the
    // releases add none, so two messages are expected, with channel 1 in the status 0xB1.
    type("''");
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0xB1, 64, 127), msg(0xB1, 64, 0)}));
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Sustain ON", "Sustain OFF"}));

    sent.clear();
    status.texts.clear();
    RecordingSustainButton button;
    // Declared after the button, so it is destroyed first and the button is no longer registered
    // when its own lifetime ends.
    ScopedView<Piano::SustainButton> shown(button);
    // This flag decides where the sustain state is shown: on the button instead of in the status
    // text. The MIDI messages are the same either way.
    Piano::keyPiano().VPiano_Win = 1;
    type("''");
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0xB1, 64, 127), msg(0xB1, 64, 0)}));
    EXPECT_EQ(button.latched, (std::vector<bool>{true, false}));
    EXPECT_TRUE(status.texts.empty());
}

TEST_F(KeyPianoNotesTest, SpaceSendsAllNotesOffOnEveryChannelAndKeepsTheKeysAndSustain) {
    // Sustain is switched on and z is held before `sent` is cleared, so the list below holds what
    // the space key sends and the last two checks can show that both states survive it.
    type("'");
    Piano::PlayNoteON("z");
    sent.clear();
    status.texts.clear();
    Piano::PlayNoteON(" ");
    std::vector<ByteBuffer> expected;
    // Controller 123 with value 0 is sent once for each channel, from status 0xB0 to 0xBF,
    // whatever the play channel is.
    for (int channel = 0; channel < 16; ++channel) expected.push_back(msg(0xB0 + channel, 123, 0));
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(status.texts.empty());
    EXPECT_TRUE(Piano::keyPiano().notes_key[6]);
    EXPECT_TRUE(Piano::keyPiano().SUS_ON);
}

// A key ends what it started, whatever the octave, chord or channel in force at the release: no
// note is left sounding, and no note that did not sound is ended.
TEST_F(KeyPianoNotesTest, AReleaseEndsExactlyTheNotesTheKeyStarted) {
    // The key remembers the notes it started. Were the release worked out from the current octave,
    // it would end 72 and leave 60 sounding.
    Piano::PlayNoteON("z");
    Piano::PlayNoteON("p");  // octave 72 while z is held
    Piano::PlayNoteOFF("z");
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0x90, 60, 100), msg(0x80, 60, 100)}));

    sent.clear();
    // The octave is still 72 from the step above and x is semitone 2, hence 74. The chord chosen
    // during the hold must not add note-offs for 78 and 81.
    Piano::PlayNoteON("x");  // 74
    // No menu is opened here, so the type number and the notes behind it are set one after the
    // other.
    Declaration_Module::Chord().ChordNo = 2;  // "Major" chosen while x is held
    Declaration_Module::Chord().SetChord(2);
    Piano::PlayNoteOFF("x");
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0x90, 74, 100), msg(0x80, 74, 100)}));

    sent.clear();
    Piano::PlayNoteON("z");  // the Major chord on 72
    Declaration_Module::Chord().ChordNo = 3;  // "Minor" chosen while z is held
    Declaration_Module::Chord().SetChord(3);
    // Chord, channel and octave all differ from the press by now. A release computed afresh would
    // end 0, 3 and 7 on channel 9; the stored notes 72, 76 and 79 on channel 0 are what must end.
    editState().MIDI_CH = 9;
    editState().Octave = 0;
    Piano::PlayNoteOFF("z");
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0x90, 72, 100), msg(0x90, 76, 100), msg(0x90, 79, 100),
                                             msg(0x80, 72, 100), msg(0x80, 76, 100), msg(0x80, 79, 100)}));

    sent.clear();
    // Back to single notes, while channel 9 and octave 0 stay from the step above. That is why c,
    // semitone 4, sends note 4 with status 0x99.
    Declaration_Module::resetChord();
    Piano::PlayNoteON("c");  // 4 on channel 10
    Piano::PlayNoteON("v");
    // Ends the notes of both held keys and forgets them, so the two late releases that follow find
    // nothing to end and add no second note-off.
    Piano::ReleaseAllKeys();  // the program loses the keyboard with both keys down
    Piano::PlayNoteOFF("c");
    Piano::PlayNoteOFF("v");
    EXPECT_EQ(sent, (std::vector<ByteBuffer>{msg(0x99, 4, 100), msg(0x99, 5, 100), msg(0x89, 4, 100), msg(0x89, 5, 100)}));
    EXPECT_FALSE(Piano::KeyHeld(8));
}

TEST_F(KeyPianoNotesTest, OffLineNothingIsSentAndTheStateStillChanges) {
    MIDI_Module::Set_OnOffLine(false);
    type("z'");
    Piano::PlayNoteON(" ");
    // Pressed off line and let go on line: a note is remembered for its release if it was really
    // sent, so going on line in between must not produce a stray note-off.
    Piano::PlayNoteON("x");
    Piano::FirePiano(60, 100);
    MIDI_Module::Set_OnOffLine(true);
    Piano::PlayNoteOFF("x");  // its note never went out: nothing to end
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Piano::keyPiano().SUS_ON);
    EXPECT_EQ(status.texts, std::vector<std::string>{"Sustain ON"});
}

TEST_F(KeyPianoNotesTest, TheChannelPopUpAnswersTheChannelChosenOrNothing) {
    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    // The answers are menu tags, which start at 1, while the result is a channel from 0: tag 16
    // gives 15. The empty second answer is a dismissed menu.
    dialogs.menuAnswers = {16, std::nullopt};
    EXPECT_EQ(Piano::Popchannel(), 15);
    EXPECT_EQ(Piano::Popchannel(), std::nullopt);
    // Cleared before the ASSERT lines, because a failing ASSERT leaves the test at once and the
    // pointer to this local object would stay set.
    platform::setDialogs(nullptr);
    ASSERT_EQ(dialogs.menus.size(), 2u);
    const auto& items = dialogs.menus[0];
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[0].text, "Channel 1");
    EXPECT_EQ(items[0].tag, 1);
    EXPECT_EQ(items[15].text, "Channel 16");
    EXPECT_EQ(items[15].tag, 16);
}

}  // namespace
}  // namespace key_piano_notes_test
