// The small kinds' pop-up menus: the items each shows, the copy buffers, a paste that asks first and
// that the store takes only as the instrument does, pastes that cannot be sent, delete, and the
// transfer menu's dialogs.

#include "editing/banks/object_popup_menus.h"

#include <memory>
#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/files/stored_object_sending.h"
#include "midi/ports/midi_send.h"
#include "midi/send_spool_fixture.h"
#include "midi/transport.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "support/spool_objects.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

using ObjectSelect_Module::PopSubObjEdit;
using platform::ByteBuffer;

// Builds object data with the name in the first 20 bytes, padded with zeros, and fill after it:
// Alpha at size 150 is 5 letters, 15 zeros and 130 fill bytes. The size must be at least 20,
// because size - 20 is unsigned and would wrap around.
ByteBuffer named(const std::string& name, std::size_t size, char fill) {
    std::string data = name;
    data.resize(20, '\0');
    return ByteBuffer::fromString(data + std::string(size - 20, fill));
}

// Joins text and tag so that one comparison checks wording, order and tag together; a separator
// comes out as -#0.
std::vector<std::string> popupTexts(const std::vector<platform::MenuItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.text + "#" + std::to_string(item.tag));
    return out;
}

struct RecordingTransferDialogs : TransferWindowViews {
    void M_REC_ShowMe(int code, int bank, int spare) override { calls.push_back({'R', code, bank, spare}); }
    // Has no bank, so spare lands in a and b stays 0, whereas for an R call a is the bank and b
    // the spare.
    void M_TRN_ShowMe(int code, int spare) override { calls.push_back({'T', code, spare, 0}); }
    struct Call {
        char dialog;
        int code, a, b;
        // Lets EXPECT_EQ compare whole calls instead of field by field.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

// Starts each test on line with two songs of different length and fill, so that a paste which kept
// part of the target's data would show in a comparison.
class ObjectPopupMenusTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().ZR5OBJ = store.get();
        MIDI_Module::Set_OnOffLine(true);
        store->Song.write(test_seam::key, 5).CopyFrom(named("Alpha", 150, 'a'));
        store->Song.write(test_seam::key, 9).CopyFrom(named("Beta", 130, 'b'));
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    // Chooses `item` in the next menu and answers the next question with `button`.
    ObjectSelect_Module::EditChoice choose(int kind, int id, std::optional<int> item, int button = 1) {
        dialogs.menuAnswers.push_back(item);
        // An empty optional equals neither value, so a dismissed menu queues no answer; Copy
        // queues none either, as it asks nothing.
        if (item == ObjectSelect_Module::kPaste || item == ObjectSelect_Module::kDelete) {
            dialogs.questionAnswers.push_back(button);
        }
        return PopSubObjEdit(kind, id, 100, 200);
    }
    void acknowledgeAll() { test_support::acknowledgeAll(sent, clock); }
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    const int song = ObjectKinds::kKindSong;
};

TEST_F(ObjectPopupMenusTest, MenuItemsAndNoMenu) {
    EXPECT_EQ(PopSubObjEdit(song, 0, 0, 0).item, -1);  // id below 1: no menu
    EXPECT_EQ(PopSubObjEdit(ObjectKinds::kKindProgram, 5, 0, 0).item, -1);
    EXPECT_EQ(PopSubObjEdit(song, 5121, 0, 0).item, -1);
    // A dismissed menu also gives -1, so only the empty menu list proves that none was opened for
    // these ids and this kind.
    EXPECT_TRUE(dialogs.menus.empty());

    EXPECT_EQ(choose(song, 5, std::nullopt).item, -1);  // dismissed
    ASSERT_EQ(dialogs.menus.size(), 1u);
    // Nothing has been copied yet, so the Paste item is absent rather than disabled.
    EXPECT_EQ(popupTexts(dialogs.menus[0]), (std::vector<std::string>{"Copy Alpha#1", "-#0", "Delete Alpha#3"}));
    // A Paste tag while the buffer is empty does nothing.
    EXPECT_EQ(choose(song, 5, ObjectSelect_Module::kPaste).item, -1);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(ObjectPopupMenusTest, CopyKeepsItsOwnBytesPerKind) {
    ASSERT_EQ(choose(song, 5, ObjectSelect_Module::kCopy).item, 1);
    // Overwriting the source after the copy shows that the buffer holds its own bytes and not a
    // link to the store entry.
    store->Song.write(test_seam::key, 5).CopyFrom(named("Changed", 150, 'c'));
    const auto& buffers = editingState().objectCopies;
    ASSERT_TRUE(buffers.Copy_Song);
    EXPECT_EQ(buffers.Copy_Song->DATA, named("Alpha", 150, 'a'));
    EXPECT_FALSE(buffers.Copy_KeyMap);

    EXPECT_EQ(choose(song, 9, std::nullopt).item, -1);
    // Copy and Delete name the song under the menu, while Paste names the one in the buffer.
    EXPECT_EQ(popupTexts(dialogs.menus.back()),
              (std::vector<std::string>{"Copy Beta#1", "Paste Alpha#2", "-#0", "Delete Beta#3"}));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ObjectPopupMenusTest, PasteAsksThenSendsAndTheStoreFollowsTheInstrument) {
    ASSERT_EQ(choose(song, 5, ObjectSelect_Module::kCopy).item, 1);

    // Declined: nothing changes, nothing leaves.
    const auto declined = choose(song, 9, ObjectSelect_Module::kPaste, 0);
    // The item reports what was chosen, not whether it was carried out, so a declined paste still
    // gives 2 with a good outcome.
    EXPECT_EQ(declined.item, 2);
    EXPECT_TRUE(declined.outcome.ok());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Paste Alpha over ID# 0009   Beta?");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(store->Song(9).Name(), "Beta");

    const auto pasted = choose(song, 9, ObjectSelect_Module::kPaste);
    EXPECT_EQ(pasted.item, 2);
    EXPECT_EQ(pasted.outcome.text(), "");
    // The spool entry already has the target's id with the pasted name, although the store still
    // says Beta.
    EXPECT_EQ(Write_Module::CurrentSpool().ItemDesc(2), "Song: 0009 Alpha");
    EXPECT_FALSE(sent.messages.empty());
    EXPECT_EQ(store->Song(9).Name(), "Beta");  // not yet: the instrument has not saved it
    acknowledgeAll();
    // The whole entry is replaced: Beta had 130 bytes and now holds Alpha's 150.
    EXPECT_EQ(store->Song(9).DATA, named("Alpha", 150, 'a'));
    EXPECT_TRUE(editingState().objectCopies.Copy_Song);  // the buffer stays for further pastes
}

TEST_F(ObjectPopupMenusTest, APasteThatCannotReachTheInstrumentChangesNothingAndSaysSo) {
    store->Song.write(test_seam::key, 6).CopyFrom(named("Stub", 100, 's'));  // 100 bytes: no song data
    // Copying such a song succeeds; the missing song data is noticed only when the paste has to
    // send it.
    ASSERT_EQ(choose(song, 6, ObjectSelect_Module::kCopy).item, 1);
    const auto pasted = choose(song, 9, ObjectSelect_Module::kPaste);
    EXPECT_EQ(pasted.item, 2);
    EXPECT_EQ(pasted.outcome.text(),
              "Nothing was pasted: the song Stub holds no song data to send to the instrument.");
    EXPECT_EQ(store->Song(9).Name(), "Beta");
    EXPECT_TRUE(sent.messages.empty());

    // A refused send (a transfer is running) leaves the store as it was, and says why.
    const int keyMap = ObjectKinds::kKindKeyMap;
    store->KeyMap.write(test_seam::key, 3).CopyFrom(named("Keys", 40, 'k'));
    store->KeyMap.write(test_seam::key, 4).CopyFrom(named("Other", 40, 'o'));
    ASSERT_EQ(choose(keyMap, 3, ObjectSelect_Module::kCopy).item, 1);
    ObjPatVelClass running;
    running.CopyFrom(named("Running", 30, 'r'));
    // This send is never acknowledged, so it keeps the spool busy and the key map paste below has
    // to be refused.
    ASSERT_TRUE(StoredObjectSending::SendMe(running, 1).ok());
    EXPECT_EQ(choose(keyMap, 4, ObjectSelect_Module::kPaste).outcome.text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(store->KeyMap(4).Name(), "Other");
}

TEST_F(ObjectPopupMenusTest, SampleSettingsAndOffLinePastesAreTakenAtOnceAndNotSent) {
    const int sample = ObjectKinds::kKindSample;
    store->Sample.write(test_seam::key, 1).CopyFrom(named("Loop", 30, 'l'));
    store->Sample.write(test_seam::key, 2).CopyFrom(named("Hit", 30, 'h'));
    ASSERT_EQ(choose(sample, 1, ObjectSelect_Module::kCopy).item, 1);
    EXPECT_TRUE(choose(sample, 2, ObjectSelect_Module::kPaste).outcome.ok());
    // The tests are still on line here, yet the sample changes without any acknowledge, because
    // sample settings are not sent.
    EXPECT_EQ(store->Sample(2).DATA, named("Loop", 30, 'l'));

    MIDI_Module::Set_OnOffLine(false);
    ASSERT_EQ(choose(song, 5, ObjectSelect_Module::kCopy).item, 1);
    EXPECT_TRUE(choose(song, 9, ObjectSelect_Module::kPaste).outcome.ok());
    EXPECT_EQ(store->Song(9).DATA, named("Alpha", 150, 'a'));
    // Covers both pastes, the sample made on line and the song made off line.
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
}

TEST_F(ObjectPopupMenusTest, DeleteAsksWithTheSystemsOwnPrefixAndAnswersThreeEvenWhenDeclined) {
    const auto declined = choose(song, 5, ObjectSelect_Module::kDelete, 0);
    // As with paste, 3 reports the choice and comes back whether the user agrees or declines.
    EXPECT_EQ(declined.item, 3);
    EXPECT_TRUE(declined.outcome.ok());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Delete Song: : 0005   Alpha?");  // the double colon is the system's text
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(store->Song(5).Name(), "Alpha");

    EXPECT_EQ(choose(song, 5, ObjectSelect_Module::kDelete).item, 3);
    EXPECT_EQ(sent.messages.size(), 1u);  // the delete message; the entry empties on the answer
}

TEST_F(ObjectPopupMenusTest, TransferMenuOpensTheKindsDialogs) {
    RecordingTransferDialogs windows;
    changeHub().attach<TransferWindowViews>(&windows);
    struct Case {
        int kind;
        std::string word;
        int code;
    };
    // Pairs each kind with the word in its menu and the code its dialogs receive: kind 112 reads
    // Receive Songs Data and opens with 405.
    const std::vector<Case> cases = {
        {103, "Intonation Table", 475}, {112, "Songs", 405},          {133, "Keymaps", 480},
        {156, "FX Chains", 13},         {158, "Samples", 481},        {163, "Shift Pattern", 455},
        {164, "Velocity Pattern", 465},
    };
    for (const Case& c : cases) {
        // Item 1 opens the receive dialog and item 2, queued below, the send dialog.
        dialogs.menuAnswers.push_back(1);
        ObjectSelect_Module::PopSubObjMIDI(c.kind, 0, 10, 20);
        dialogs.menuAnswers.push_back(2);
        ObjectSelect_Module::PopSubObjMIDI(c.kind, 77, 10, 20);  // the same items whatever the id
        ASSERT_EQ(dialogs.menus.size() % 2, 0u);
        // Each round adds two menus, so the one before last is the first of the pair, opened with
        // id 0. Unlike the edit menu, this one accepts that id.
        const auto& receive = dialogs.menus[dialogs.menus.size() - 2];
        EXPECT_EQ(popupTexts(receive), (std::vector<std::string>{"Receive " + c.word + " Data#1", "Send " + c.word + " Data#2"}));
        EXPECT_EQ(popupTexts(dialogs.menus.back()), popupTexts(receive));
        ASSERT_GE(windows.calls.size(), 2u);
        EXPECT_EQ(windows.calls[windows.calls.size() - 2], (RecordingTransferDialogs::Call{'R', c.code, 0, 0}));
        EXPECT_EQ(windows.calls.back(), (RecordingTransferDialogs::Call{'T', c.code, 0, 0}));
    }
    const std::size_t opened = windows.calls.size();
    ObjectSelect_Module::PopSubObjMIDI(112, 0, 0, 0);  // dismissed
    ObjectSelect_Module::PopSubObjMIDI(149, 0, 0, 0);  // not one of the seven: no menu
    EXPECT_EQ(windows.calls.size(), opened);
    // Seven kinds with two menus each plus the dismissed one make 15; kind 149 adds none.
    EXPECT_EQ(dialogs.menus.size(), cases.size() * 2 + 1);
    // windows is a local variable, so it has to leave the hub before the test returns.
    changeHub().detach<TransferWindowViews>(&windows);
}

}  // namespace
}  // namespace spool_test
