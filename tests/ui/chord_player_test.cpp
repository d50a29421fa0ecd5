// The chord player: its menu, the notes of each chord type, and the chords the computer keyboard
// plays with it.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_send.h"
#include "model/objects/edit_state.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"
#include "ui/midi_setup/chord_player.h"
#include "ui/midi_setup/key_piano.h"

namespace chord_player_test {
namespace {

using platform::ByteBuffer;

// Every test talks to the one chord object that Declaration_Module hands out and reads the outcome
// from `sent`, which the send tap fills in sending order. The menu test expects type 0 and a
// zeroed NT at its start, so it depends on that object being fresh.
class ChordPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tap captures `this`, so TearDown has to replace it before `sent` is destroyed. Going
        // on line matters too: off line, PlayChord sends nothing and the tap stays silent.
        MIDI_OSX_Module::setSendTap([this](const ByteBuffer& message, bool) { sent.push_back(message); });
        MIDI_Module::Set_OnOffLine(true);
        platform::setDialogs(&dialogs);
    }
    void TearDown() override {
        platform::setDialogs(nullptr);
        MIDI_OSX_Module::setSendTap({});
    }
    // Chooses the chord type from the menu as the user would.
    std::optional<int> choose(std::optional<int> type) {
        // A menu tag is the chord type plus one, so type 2 is queued as answer 3. An empty answer
        // stands for a dismissed menu.
        dialogs.menuAnswers.push_back(type ? std::optional<int>(*type + 1) : std::nullopt);
        return chord().PopMe();
    }
    // The notes of the messages sent with that status, in order.
    std::vector<int> notes(int status) const {
        std::vector<int> found;
        // The status must match exactly, channel included: 0x90 finds note-ons of channel 0 and
        // skips 0x94. The size test keeps the read of byte 1 in range.
        for (const ByteBuffer& m : sent)
            if (m.size() == 3 && m.u8(0) == status) found.push_back(m.u8(1));
        return found;
    }
    static ChordClass& chord() { return Declaration_Module::Chord(); }

    platform::ScriptedDialogs dialogs;
    std::vector<ByteBuffer> sent;
};

TEST_F(ChordPlayerTest, EachTypeSendsExactlyTheNotesOfItsRowWhateverCameBefore) {
    struct Row {
        int type;
        std::string name;
        std::vector<int> notes;  // of a chord on 60
    };
    // In this order each type follows one with more or fewer notes.
    const std::vector<Row> rows = {
        {8, "Major 7 (2)", {60, 67, 70, 72, 76, 79}}, {1, "Basic", {60, 67}},
        {7, "Minor 7", {60, 63, 67, 70}},             {2, "Major", {60, 64, 67}},
        {4, "Major(2)", {60, 67, 72, 76, 79}},        {3, "Minor", {60, 63, 67}},
        {5, "Minor(2)", {60, 67, 72, 75, 79}},        {6, "Major 7", {60, 64, 67, 70}},
        {9, "Minor 7 (2)", {60, 67, 70, 72, 75, 79}}, {1, "Basic", {60, 67}},
    };
    for (const Row& row : rows) {
        sent.clear();
        EXPECT_EQ(choose(row.type), row.type);
        EXPECT_EQ(chord().ChordNo, row.type);
        EXPECT_EQ(ChordClass::ChordName(row.type), row.name);
        // PlayChord answers the notes it sent, while the tap shows what really went out; both must
        // agree with the row. EndChord is given just the root and must find the same notes again,
        // so type 2 on 60 ends 60, 64 and 67.
        EXPECT_EQ(chord().PlayChord(60), row.notes) << row.name;
        chord().EndChord(60);
        EXPECT_EQ(notes(0x90), row.notes) << row.name;
        EXPECT_EQ(notes(0x80), row.notes) << row.name;
    }
    EXPECT_EQ(ChordClass::ChordName(0), "NONE");
    EXPECT_EQ(ChordClass::ChordName(10), "");
    EXPECT_EQ(ChordClass::ChordName(-1), "");
}

TEST_F(ChordPlayerTest, TheMenuListsTheTenTypesAndDismissingItKeepsTheChord) {
    EXPECT_EQ(chord().ChordNo, 0);
    EXPECT_EQ(chord().NT, std::vector<int>(11, 0));
    EXPECT_EQ(choose(2), 2);
    ASSERT_EQ(dialogs.menus.size(), 1u);
    const auto& items = dialogs.menus[0];
    ASSERT_EQ(items.size(), 10u);
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(items[static_cast<std::size_t>(n)].text, ChordClass::ChordName(n));
        EXPECT_EQ(items[static_cast<std::size_t>(n)].tag, n + 1);
    }
    EXPECT_EQ(choose(std::nullopt), std::nullopt);
    EXPECT_EQ(chord().ChordNo, 2);
    EXPECT_EQ(choose(0), 0);  // "NONE": single notes again; NT keeps the last chord
    EXPECT_EQ(chord().ChordNo, 0);
    EXPECT_EQ(chord().NT, (std::vector<int>{0, 4, 7}));
}

TEST_F(ChordPlayerTest, ChordNotesAbove127AreSkippedAndTheOthersStillSent) {
    choose(4);  // "Major(2)"
    // The offsets 0, 7, 12, 16 and 19 on 120 give 120, 127, 132, 136 and 139, so the last three
    // are dropped. On 100 the highest note is 119 and the whole chord fits.
    EXPECT_EQ(chord().PlayChord(120), (std::vector<int>{120, 127}));
    choose(8);  // "Major 7 (2)"
    EXPECT_EQ(chord().PlayChord(100), (std::vector<int>{100, 107, 110, 112, 116, 119}));
    EXPECT_EQ(notes(0x90), (std::vector<int>{120, 127, 100, 107, 110, 112, 116, 119}));
}

TEST_F(ChordPlayerTest, TheComputerKeyboardPlaysTheChordOnItsNoteAtThePlayVelocity) {
    editState().MIDI_CH = 4;
    editState().MIDIVolume = 80;
    choose(2);  // "Major"
    // Key z is semitone 0 of the octave at 60, so Major gives 60, 64 and 67. Channel 4 is added to
    // the status: 0x90 becomes 0x94 and 0x80 becomes 0x84.
    Key_Piano_Module::PlayNoteON("z");
    Key_Piano_Module::PlayNoteOFF("z");
    const std::vector<ByteBuffer> expected = {
        ByteBuffer{0x94, 60, 80}, ByteBuffer{0x94, 64, 80}, ByteBuffer{0x94, 67, 80},
        ByteBuffer{0x84, 60, 80}, ByteBuffer{0x84, 64, 80}, ByteBuffer{0x84, 67, 80},
    };
    EXPECT_EQ(sent, expected);
}

TEST_F(ChordPlayerTest, OffLineAChordSendsNothing) {
    // A type with notes is chosen first, so the empty answer below comes from being off line and
    // not from an unset chord.
    choose(2);
    MIDI_Module::Set_OnOffLine(false);
    EXPECT_TRUE(chord().PlayChord(60).empty());
    chord().EndChord(60);
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace chord_player_test
