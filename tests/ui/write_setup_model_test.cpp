// The Write Setup dialog's logic: the list of ids, the typed id, and what Write sends, against the
// simulated instrument.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/stored_setup_fixture.h"
#include "ui/write/write_setup_model.h"
#include "ui/write_dialog_fixture.h"
#include "support/write_seam.h"

namespace {

using write_dialog_test::WriteDialogTest;
using Strings = std::vector<std::string>;

// Drives the model without widgets: a test sets the edit state, calls ShowMe, feeds in list and
// text changes and presses Write through WriteB_Action. The callbacks given to the model record
// what it reports: whether Write is held, how often it asked to close and which ids it passed on.
// With type 11 the write is still under way when WriteB_Action returns, so run() comes before the
// checks on the instrument, the read-back and the messages. With type 987 the target is recorded
// in arrangements at once and the instrument receives nothing.
class WriteSetupTest : public WriteDialogTest {
protected:
    // The callbacks use the other members through this, so model is declared last: those members
    // are then initialised before it and destroyed after it.
    WriteSetupTest()
        : model({[this] { writeShownHeld = model.writing; }, [this] { ++closes; }, [this](int id) { grid.push_back(id); }}) {}
    int closes = 0;
    bool writeShownHeld = false;  // Write as the dialog last showed it
    std::vector<int> grid;
    WriteSTP::Model model;
};

TEST_F(WriteSetupTest, OpeningSelectsTheStartingId) {
    struct Case {
        int current;  // CUR_SetNo at opening
        int type;
        int id;
        int row;
        std::string dest, typed;
        int currentAfter;
    };
    // Type 11 opens on CUR_SetNo, types 987 and 988 on the id passed in; a CUR_SetNo of 0 becomes
    // 1 either way. An id outside 1 to 2560, here 0 or 2600, selects no row and leaves the typed
    // text empty, while DestID still names it.
    const std::vector<Case> cases{
        {1025, 11, 0, 1024, "As ID# 1025", "1025", 1025},
        {0, 11, 0, 0, "As ID# 1", "1", 1},
        {0, 987, 0, -1, "As ID# 0", "", 1},
        {7, 988, 2560, 2559, "As ID# 2560", "2560", 7},
        {2600, 11, 0, -1, "As ID# 2600", "", 2600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " " + std::to_string(c.type));
        editState().CUR_SetNo = c.current;
        WriteSTP::Model fresh({});
        fresh.ShowMe(c.id, c.type, "Stage", 0);
        EXPECT_EQ(fresh.selectedRow, c.row);
        EXPECT_EQ(fresh.DestID, c.dest);
        EXPECT_EQ(fresh.EFT, c.typed);
        EXPECT_EQ(fresh.names.size(), 2560U);
        EXPECT_EQ(editState().CUR_SetNo, c.currentAfter);
    }
}

TEST_F(WriteSetupTest, ListShowsStoredNamesAndEditsMoveTheDestination) {
    store->Setup.write(test_seam::key, 3).CopyFrom(stored_setup_fixture::makeSetup("Stage Split", {stored_setup_fixture::makeZone({})}));
    model.ShowMe(0, 987, "x", 0);
    EXPECT_EQ(model.names[2].substr(0, 11), "Stage Split");
    EXPECT_EQ(model.names[3], "");
    model.BankList_Change(2);
    EXPECT_EQ(model.C_SetNo, 3);
    EXPECT_EQ(model.DestID, "As ID# 3");
    EXPECT_EQ(model.EFT, "3");

    std::vector<int> passed;
    // Text that gives no id from 1 to 2560 keeps the last accepted one, so 2561, 0, -4 and abc all
    // leave 1025. For 7.9 the fraction is dropped and the id is 7.
    for (const std::string typed : {"1", "10", "102", "1025", "2561", "0", "-4", "abc", "7.9"}) {
        model.EFT_TextChange(typed);
        passed.push_back(model.C_SetNo);
    }
    EXPECT_EQ(passed, (std::vector<int>{1, 10, 102, 1025, 1025, 1025, 1025, 1025, 7}));
    EXPECT_EQ(model.EFT, "7.9");  // the typed text stays as typed
}

// The store acknowledged, the write is done before the read-back runs: the edits count as saved and
// Write is free, whatever the read-back (a read-back, whose failure says the Multi is stored) shows.
TEST_F(WriteSetupTest, WriteStoresWaitsThenSelectsReadsBackAndShowsIt) {
    editState().CUR_SetNo = 1100;
    editState().SetupHasChanged = 1;
    model.ShowMe(0, 11, "Stage", 0);
    model.NameText_Change("Gr\xC3\xBC" "ne Multi 123456");  // 16 characters
    model.WriteB_Action();
    EXPECT_TRUE(writeShownHeld);
    EXPECT_TRUE(grid.empty());
    std::vector<std::string> whileReading;
    // Sampled inside the read-back, because the final state after run() could not show whether the
    // edits were marked saved before or after it.
    readBack.whileReading = [&] {
        whileReading.push_back(std::string(writeShownHeld ? "Write held" : "Write free") +
                               (editState().SetupHasChanged == 0 ? ", saved" : ", unsaved"));
    };
    run();
    EXPECT_EQ(received(), (Strings{"store 11 1100 0", "setup 1100"}));
    EXPECT_EQ(readBack.reads, (Strings{std::to_string(TransferWindows::kReadBackSetup) + " 1100"}));
    EXPECT_EQ(whileReading, (Strings{"Write free, saved"}));
    EXPECT_EQ(grid, (std::vector<int>{1100}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(editState().SetupHasChanged, 0);
    const auto stored = ports->instrument.store.setup(1100);
    ASSERT_TRUE(stored.has_value());
    // The stored name has 16 characters: the two UTF-8 bytes of the u umlaut become a single
    // question mark, and the closing 56 is cut off.
    EXPECT_EQ(stored->name(), "Gr?ne Multi 1234");
}

TEST_F(WriteSetupTest, RefusedWriteKeepsTheEditsUnsavedAndGoesNoFurther) {
    editState().CUR_SetNo = 1100;
    editState().SetupHasChanged = 1;
    ports->instrument.faults.set(sim::MessageKind::StoreCommand, {sim::FaultAction::Refuse, 2});
    model.ShowMe(0, 11, "x", 0);
    model.WriteB_Action();
    run();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // rfind from position 0 matches only at the start of the message, which leaves the reason
    // after the colon open.
    EXPECT_EQ(dialogs.messages[0].rfind("Multi not stored under ID# 1100: ", 0), 0U);
    EXPECT_EQ(received(), (Strings{"store 11 1100 0"}));
    EXPECT_TRUE(readBack.reads.empty());
    EXPECT_EQ(editState().SetupHasChanged, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(WriteSetupTest, FactoryIdIsAskedAboutAndLoaderTargetsOnlyRecord) {
    editState().CUR_SetNo = 5;
    model.ShowMe(0, 11, "x", 0);
    // The answer 0 declines, so the write ends before anything is sent.
    dialogs.questionAnswers.push_back(0);
    model.WriteB_Action();
    run();
    EXPECT_EQ(dialogs.questions.size(), 1U);
    EXPECT_TRUE(received().empty());

    WriteSTP::Model loader({{}, [this] { ++closes; }, {}});
    loader.ShowMe(0, 987, "ABCDEFGHIJKLMNOP", 0);
    loader.WriteB_Action();  // no destination yet: nothing
    EXPECT_TRUE(arrangements.calls.empty());
    loader.EFT_TextChange("2049");
    loader.WriteB_Action();
    EXPECT_EQ(arrangements.calls, (Strings{"setup 987 2049"}));
    // The explicit length 20 keeps the four zero bytes in the expected string: the 16-character
    // name is padded to 20 bytes.
    EXPECT_EQ(arrangements.names[0], std::string("ABCDEFGHIJKLMNOP\0\0\0\0", 20));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(received().empty());
}

}  // namespace
