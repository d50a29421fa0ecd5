// The object librarian's buffer bank and its write-to: a bank file loaded into the buffer (a second
// file keeps what it does not hold, a damaged one is refused whole), and a buffer object written
// into the instrument's bank: asked first, sent to the right id, taken by the store only once the
// instrument has saved it; nothing on No, off line, for factory ids or without a selection.

#include "editing/core/instrument_link.h"
#include "library/object_librarian_model.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "editing/banks/object_librarian_write.h"
#include "midi/ports/midi_send.h"
#include "midi/send_spool_fixture.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/message_window.h"
#include "support/recording_object_grid.h"
#include "support/fakes/bank_grids.h"
#include "support/spool_objects.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

std::string keyMapBytes(const std::string& name, char fill) {
    std::string data = name;
    data.resize(20, '\0');
    return data + std::string(30, fill);
}

std::string keyMapBank(const std::string& records) { return "KeyM*Bank>" + records + "<KeyM*Bank"; }

class ObjectLibrarianWriteTo : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        editState().ZR5OBJ = store.get();
        MIDI_Module::Set_OnOffLine(true);
        std::filesystem::create_directories(folder);
        pane.InitializeLib(ObjectKinds::kKindKeyMap);
        keyMaps.emplace(ObjectKinds::kKindKeyMap);
    }
    void TearDown() override {
        editState().ZR5OBJ = nullptr;
        std::filesystem::remove_all(folder);
        SpoolTest::TearDown();
    }
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    const ZR5Class& buffer() { return *pane.buffer(); }
    void acknowledgeAll() { test_support::acknowledgeAll(sent, clock); }
    // Loads a buffer with key map "Source" at id 3.
    void loadSource() {
        const std::string text = keyMapBank(store_fixtures::smallRecord("KeyM*Dat*>", 3, keyMapBytes("Source", 's')));
        ASSERT_TRUE(pane.LoadTo_Library(false, file("source.vmap", text)).done);
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("zr5n-object-librarian-" + std::to_string(getpid()));
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    test_support::RecordingObjectGrid bankGrid;
    test_support::RecordingObjectGrid bufferGrid;
    ObjectLibrarian::Container pane{bankGrid, bufferGrid};
    // The instrument bank's key maps the store announced as changed (what the grids show again).
    std::optional<test_support::AnnouncedObjects> keyMaps;
    int repainted() const { return keyMaps->count(); }
};

TEST_F(ObjectLibrarianWriteTo, ABankFileFillsTheBufferAndADamagedOneChangesNothing) {
    const std::string first = keyMapBank(store_fixtures::smallRecord("KeyM*Dat*>", 1, keyMapBytes("One", '1')) +
                                         store_fixtures::smallRecord("KeyM*Dat*>", 2, keyMapBytes("Two", '2')));
    pane.Cur_obj_Lb = 2;
    ASSERT_TRUE(pane.LoadTo_Library(false, file("first.vmap", first)).done);
    EXPECT_EQ(bufferGrid.heading, "Key Maps - All:") << "a loaded buffer shows every id";
    EXPECT_EQ(bufferGrid.rows, 2560);
    EXPECT_EQ(pane.buffer_.modeCaption, "Found");
    EXPECT_EQ(pane.Cur_obj_Lb, 2) << "the buffer's chosen id stays";
    EXPECT_EQ(pane.GetCaption_LB(2, 1), "Two");
    EXPECT_TRUE(store->KeyMap[1].DATA.empty()) << "the instrument's bank is not touched";

    // A second file replaces the ids it holds and keeps the rest.
    const std::string second = keyMapBank(store_fixtures::smallRecord("KeyM*Dat*>", 2, keyMapBytes("Deux", 'd')));
    ASSERT_TRUE(pane.LoadTo_Library(false, file("second.vmap", second)).done);
    EXPECT_EQ(pane.GetCaption_LB(1, 1), "One");
    EXPECT_EQ(pane.GetCaption_LB(2, 1), "Deux");

    // A damaged record refuses the whole file; so does a file of another kind. Neither changes the
    // buffer or its list.
    bufferGrid.heading = "as it was";
    const std::string damaged = keyMapBank(store_fixtures::smallRecord("KeyM*Dat*>", 1, keyMapBytes("New", 'n')) +
                                           "KeyM*Dat*>0002cut");
    const QSR_FileM_Module::FileDialResult refused = pane.LoadTo_Library(false, file("damaged.vmap", damaged));
    EXPECT_FALSE(refused.done);
    EXPECT_FALSE(refused.outcome.ok()) << "the user is told why";
    const std::string songs = "Song*Bank>" + store_fixtures::smallRecord("Song*Dat*>", 1, keyMapBytes("Song", 'g')) +
                              "<Song*Bank";
    EXPECT_FALSE(pane.LoadTo_Library(false, file("songs.vmap", songs)).done);
    EXPECT_EQ(pane.GetCaption_LB(1, 1), "One");
    EXPECT_EQ(pane.GetCaption_LB(2, 1), "Deux");
    EXPECT_EQ(bufferGrid.heading, "as it was");
}

TEST_F(ObjectLibrarianWriteTo, AnOverwriteIsAskedFirstAndTheStoreFollowsTheInstrument) {
    loadSource();
    store->KeyMap.write(test_seam::key, 1500).CopyFrom(platform::ByteBuffer::fromString(keyMapBytes("Old", 'o')));
    keyMaps->forget();
    pane.Cur_obj_Lb = 3;
    pane.Cur_obj_Bn = 1500;

    dialogs.questionAnswers = {MsgWin::kCancel};
    EXPECT_TRUE(pane.ButWriteTo_Click().ok());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Write Source over ID# 1500   Old in the instrument's bank?");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
    EXPECT_EQ(store->KeyMap[1500].Name(), "Old");

    dialogs.questionAnswers = {MsgWin::kYes};
    EXPECT_TRUE(pane.ButWriteTo_Click().ok());
    const SpoolClass& spool = Write_Module::CurrentSpool();
    ASSERT_GE(spool.Count(), 3);
    EXPECT_EQ(spool.ItemDesc(spool.Count() - 1), "Keymap: 1500 Source");
    // Kind 133 and id 1500 in two groups of 7 bits each, least significant first.
    EXPECT_EQ(spool.Item(spool.Count() - 1), test_support::bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x21, 0x00, 0x05, 0x01,
                                                                 0x5C, 0x0B, 0xF7}));
    EXPECT_EQ(store->KeyMap[1500].Name(), "Old") << "not before the instrument saved it";
    EXPECT_EQ(repainted(), 0);
    acknowledgeAll();
    EXPECT_EQ(store->KeyMap[1500].DATA, platform::ByteBuffer::fromString(keyMapBytes("Source", 's')));
    EXPECT_EQ(repainted(), 1);
}

TEST_F(ObjectLibrarianWriteTo, ATransferWithoutAnswerLeavesTheInstrumentBankAsItWas) {
    loadSource();
    store->KeyMap.write(test_seam::key, 1500).CopyFrom(platform::ByteBuffer::fromString(keyMapBytes("Old", 'o')));
    keyMaps->forget();
    pane.Cur_obj_Lb = 3;
    pane.Cur_obj_Bn = 1500;
    dialogs.questionAnswers = {MsgWin::kYes};
    EXPECT_TRUE(pane.ButWriteTo_Click().ok());
    ASSERT_FALSE(sent.messages.empty());
    clock.advance(60000);
    EXPECT_FALSE(Write_Module::CurrentSpool().Running());
    EXPECT_EQ(progress.lastStatus(), "No answer from the instrument");
    EXPECT_EQ(store->KeyMap[1500].Name(), "Old");
    EXPECT_EQ(repainted(), 0);
}

TEST_F(ObjectLibrarianWriteTo, NothingIsWrittenWithoutBothIdsOrOverAFactoryObject) {
    loadSource();
    store->KeyMap.write(test_seam::key, 1).ROM = true;
    store->KeyMap.write(test_seam::key, 1023).ROM = true;
    struct Case {
        int source;
        int destination;
        std::string problem;
        int repaints;  // objects announced as changed
    };
    const Case cases[] = {
        {0, 1500, "", 0},
        {3, 0, "", 0},
        {3, 1023, ObjectLibrarianWrite::factoryText(1023), 0},
        {3, 1, "ID# 0001 is a factory object: the librarian does not write over it.", 0},
        {7, 1500, "", 0},  // an empty source: nothing sent, nothing changed
    };
    for (const Case& c : cases) {
        keyMaps->forget();
        pane.Cur_obj_Lb = c.source;
        pane.Cur_obj_Bn = c.destination;
        const platform::Outcome done = pane.ButWriteTo_Click();
        EXPECT_EQ(done.ok() ? "" : done.text(), c.problem) << c.source << " to " << c.destination;
        EXPECT_EQ(repainted(), c.repaints) << c.source << " to " << c.destination;
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(dialogs.questions.empty());

    // An id without the factory flag is written without a question while it is empty, also below
    // 1024: the small kinds have no factory range of ids.
    pane.Cur_obj_Lb = 3;
    pane.Cur_obj_Bn = 5;
    EXPECT_TRUE(pane.ButWriteTo_Click().ok());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(sent.messages.empty());
}

TEST_F(ObjectLibrarianWriteTo, OffLineTheEditorsBankTakesTheObjectAndTheUserIsToldNothingWasSent) {
    loadSource();
    MIDI_Module::Set_OnOffLine(false);
    pane.Cur_obj_Lb = 3;
    pane.Cur_obj_Bn = 2000;
    const platform::Outcome done = pane.ButWriteTo_Click();
    EXPECT_EQ(done.text(), InstrumentLink::OffLineText("ID# 2000 was written into the editor's bank only."));
    EXPECT_EQ(store->KeyMap[2000].Name(), "Source");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Write_Module::CurrentSpool().Count(), 0);
    EXPECT_EQ(repainted(), 1);
}

TEST_F(ObjectLibrarianWriteTo, ASongOfAHundredBytesOrFewerIsNotSent) {
    ZR5Class image;
    image.Song.write(test_seam::key, 4).CopyFrom(platform::ByteBuffer::fromString(std::string(100, 'a')));
    image.Song.write(test_seam::key, 5).CopyFrom(platform::ByteBuffer::fromString(std::string(101, 'b')));
    EXPECT_TRUE(ObjectLibrarianWrite::Send_Obj(ObjectKinds::kKindSong, image, 4, 1100).ok());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(ObjectLibrarianWrite::Send_Obj(ObjectKinds::kKindSong, image, 5, 1100).ok());
    EXPECT_FALSE(sent.messages.empty());
    // Programs and setups are not written from the librarian.
    EXPECT_FALSE(ObjectLibrarianWrite::writesKind(ObjectKinds::kKindProgram));
    EXPECT_FALSE(ObjectLibrarianWrite::writesKind(ObjectKinds::kKindSetup));
}

}  // namespace
}  // namespace spool_test
