// The algorithm bank's File and MIDI menus: their entries and tags, the transfer dialogs each MIDI
// entry opens, a bank saved and loaded back through the file dialogs (the open editor grid redrawn),
// and a dismissed menu or file dialog that changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/banks/object_popup_menus.h"
#include "editors/program/algorithm/algorithm_menus.h"
#include "files/banks/bank_files.h"
#include "files/file_folder_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "support/scripted_menus.h"
#include "support/write_seam.h"

namespace algorithm_menus_test {
namespace {

using test_support::entriesOf;
using test_support::MenuEntries;

// Attached to the change hub for exactly its own lifetime, so a menu entry's request reaches it as
// it would reach the real dialogs. Each call becomes one line of text, which lets a test compare
// kind, arguments and order at once.
struct RecordingAlgTransfers : TransferWindowViews {
    RecordingAlgTransfers() { changeHub().attach<TransferWindowViews>(this); }
    ~RecordingAlgTransfers() override { changeHub().detach<TransferWindowViews>(this); }
    void M_REC_ShowMe(int code, int bank, int spare) override {
        calls.push_back("receive " + std::to_string(code) + " " + std::to_string(bank) + " " + std::to_string(spare));
    }
    void M_TRN_ShowMe(int code, int spare) override {
        calls.push_back("send " + std::to_string(code) + " " + std::to_string(spare));
    }
    std::vector<std::string> calls;
};

// Counts as an open editor grid for as long as its subscription lives. The subscription is
// declared last, so it starts after the counter is set and ends before the counter goes.
struct CountingEditorGrid : ZR5_File_Module::AlgEditorGridView {
    void reDraw(bool) override { ++draws; }
    int draws = 0;
    Subscription open = ZR5_File_Module::Listen(*this);
};

class AlgorithmMenusTest : public file_fixtures::FileFolderTest {};

TEST_F(AlgorithmMenusTest, TheMenusOfferTheirEntriesUnderTheirTags) {
    EXPECT_EQ(entriesOf(Alg_Menu_Module::AlgFileItems()),
              (MenuEntries{{"Save Algorithm Bank As...", 3}, {"Load Algorithm Bank", 4}}));
    EXPECT_EQ(entriesOf(Alg_Menu_Module::AlgMidiItems()),
              (MenuEntries{{"Receive Algorithm Factory Bank", 1},
                           {"Receive Algorithm User Bank", 2},
                           {"Send Algorithm Bank", 3}}));
}

TEST_F(AlgorithmMenusTest, MidiEntriesOpenTheTransferDialogsForAlgorithms) {
    RecordingAlgTransfers transfers;
    // Each answer is the tag of the entry picked in one menu, used in order; nullopt dismisses the
    // menu. Four menus therefore give three dialog calls.
    dialogs.menuAnswers = {1, 2, 3, std::nullopt};
    for (int i = 0; i < 4; ++i) Alg_Menu_Module::PopAlgMidi(3, 2, 100, 100);
    // The two receive entries differ in their bank, 0 for the factory set and 8 for the user set,
    // while all three calls carry the same code 200.
    EXPECT_EQ(transfers.calls, (std::vector<std::string>{"receive 200 0 1", "receive 200 8 1", "send 200 0"}));
    EXPECT_EQ(dialogs.menus.size(), 4U);
}

TEST_F(AlgorithmMenusTest, ABankSavedThroughTheFileMenuLoadsBackAndRedrawsTheEditorsGrid) {
    // Both ends of the id range and one id between them, each with 24 bytes made from its id, so
    // that the check after loading is tied to the right place.
    for (int id : {1, 7, 2560}) ASSERT_TRUE(store->Alg.write(test_seam::key, id).CopyFrom(platform::ByteBuffer::fromString(store_fixtures::bytesFor(id, 24))));
    chooser.answers = {path("algs.5ab")};
    dialogs.menuAnswers = {Alg_Menu_Module::kSaveBank};
    Alg_Menu_Module::PopAlgFile(0, 0, 0, 0);
    ASSERT_EQ(chooser.requests.size(), 1U);
    EXPECT_EQ(chooser.requests[0].mode, platform::FileDialogMode::Save);
    EXPECT_NE(read("algs.5ab").find("Alg**Bank>"), std::string::npos);

    // Emptied so that the bytes found later can have come from the file and not from the first
    // step.
    for (int id : {1, 7, 2560}) store->Alg.clear(test_seam::key, id);
    CountingEditorGrid grid;
    // Two file answers serve three menus, because a dismissed menu never reaches the file dialog.
    // The second menu takes the nullopt and cancels; the third takes the path and loads.
    chooser.answers = {std::nullopt, path("algs.5ab")};
    dialogs.menuAnswers = {std::nullopt, Alg_Menu_Module::kLoadBank, Alg_Menu_Module::kLoadBank};
    Alg_Menu_Module::PopAlgFile(0, 0, 0, 0);  // dismissed menu
    Alg_Menu_Module::PopAlgFile(0, 0, 0, 0);  // cancelled file dialog
    EXPECT_FALSE(store->Alg[7].OK());
    EXPECT_EQ(grid.draws, 0);
    Alg_Menu_Module::PopAlgFile(0, 0, 0, 0);
    for (int id : {1, 7, 2560}) EXPECT_EQ(store->Alg[id].DATA.toString(), store_fixtures::bytesFor(id, 24)) << id;
    // One redraw for the whole bank, not one for each of the three algorithms loaded.
    EXPECT_EQ(grid.draws, 1);
    EXPECT_TRUE(dialogs.messages.empty()) << "no problem to tell";
}

TEST_F(AlgorithmMenusTest, AFileThatCannotBeLoadedIsTold) {
    // write() creates the file and gives its path, so the load gets as far as reading content that
    // is not a bank. One message is expected.
    chooser.answers = {write("foreign.5ab", "this is no algorithm bank")};
    dialogs.menuAnswers = {Alg_Menu_Module::kLoadBank};
    Alg_Menu_Module::PopAlgFile(0, 0, 0, 0);
    EXPECT_EQ(dialogs.messages.size(), 1U);
}

}  // namespace
}  // namespace algorithm_menus_test
