// The Write Program dialog's logic: where an id sits in the bank menu and list, the typed id, the
// name and category, and what Write sends, against the simulated instrument.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/protocol/exchange/request_transaction.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "support/write_seam.h"
#include "ui/write/write_program_model.h"
#include "ui/write_dialog_fixture.h"

namespace {

using write_dialog_test::WriteDialogTest;
using Strings = std::vector<std::string>;

// Holds one model whose two callbacks count the change notices and the close requests. The model
// is constructed before SetUp attaches the store and destroyed after TearDown has detached it.
// Tests that need a clean start for each case build their own model instead.
class WriteProgramTest : public WriteDialogTest {
protected:
    // The first callback reports a change to show, the second asks for the dialog to close. Both
    // write to members of this fixture, so the counters are declared ahead of the model and are
    // initialised before it.
    WriteProgramTest() : model({[this] { ++changes; }, [this] { ++closes; }}) {}
    void open(int id, int type = 2, const std::string& name = "Piano", int category = 0) {
        model.ShowMe(id, type, name, category);
        // Lets through whatever opening has set going, so that a test starts from a settled state.
        run();
    }
    int changes = 0;
    int closes = 0;
    WritePRG::Model model;
};

// Each id lies in the bank the list shows it in, and the destination label agrees with that bank;
// ids above the 16 banks keep their own id.
TEST_F(WriteProgramTest, OpeningPutsTheIdInTheBankThatListsIt) {
    struct Case {
        int id;
        int bank;  // -1: no bank of the menu
        std::string dest;
    };
    // The bank is (id - 1) / 128 and the number within it is the remainder plus 1: 1025 gives bank
    // 8, number 001, while 1024 still gives bank 7, number 128. 2049 gives 16, one past the last
    // menu entry, so the bank is -1 although the label can still name it.
    const std::vector<Case> cases{
        {127, 0, "BS1: 127   As ID# 127"},    {128, 0, "BS1: 128   As ID# 128"},
        {129, 1, "BS2: 001   As ID# 129"},    {1024, 7, "QH7: 128   As ID# 1024"},
        {1025, 8, "U-A: 001   As ID# 1025"},  {2047, 15, "U-H: 127   As ID# 2047"},
        {2048, 15, "U-H: 128   As ID# 2048"}, {2049, -1, "U-I: 001   As ID# 2049"},
        {2560, -1, "U-L: 128   As ID# 2560"},
    };
    for (const Case& c : cases) {
        // Both callbacks are left empty, so the model has to work with nobody listening.
        WritePRG::Model fresh({});
        fresh.ShowMe(c.id, 2, "x", 0);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fresh.bankIndex, c.bank);
        EXPECT_EQ(fresh.DestID, c.dest);
        EXPECT_EQ(fresh.Destination(), c.id);
        // Opening sets the destination only; no row is selected and the typed id stays empty.
        EXPECT_EQ(fresh.selectedRow, -1);
        EXPECT_EQ(fresh.EFT, "");
        EXPECT_EQ(fresh.BankList.size(), c.bank < 0 ? 0U : 128U);
    }
}

TEST_F(WriteProgramTest, BankMenuKeepsTheSlotAndListShowsTheStore) {
    stored_program_fixtures::ProgramSpec spec;
    spec.name = "Grand Upright";
    store->Program.write(test_seam::key, 1158).CopyFrom(stored_program_fixtures::wholeProgram(spec));
    open(1030);
    model.BankMenu_Change(9);
    // 1030 is number 6 of bank 8 (8 * 128 + 6); moving to bank 9 keeps the 6 and gives 9 * 128 + 6
    // = 1158, listed in row 5.
    EXPECT_EQ(model.Destination(), 1158);
    EXPECT_EQ(model.DestID, "U-B: 006   As ID# 1158");
    ASSERT_EQ(model.BankList.size(), 128U);
    EXPECT_EQ(model.BankList[0].cells[0], "U-B: 001");
    // Only the 13 characters of the name are compared; the cell may hold more after them.
    EXPECT_EQ(model.BankList[5].cells[1].substr(0, 13), "Grand Upright");
    EXPECT_EQ(model.BankList[4].cells[1], "");

    // From an id beyond the menu, a bank brings the same slot into it.
    WritePRG::Model high({});
    high.ShowMe(2049, 2, "x", 0);
    high.BankMenu_Change(8);
    // 2049 is number 1 of its bank, so bank 8 turns it into 8 * 128 + 1.
    EXPECT_EQ(high.Destination(), 1025);
}

TEST_F(WriteProgramTest, ClickingARowSetsTheDestinationAndTheTypedId) {
    open(1025);
    model.BankList_Change(2);
    // ProgX counts from 1, so row 2 is number 3 and the id is 8 * 128 + 3 = 1027.
    EXPECT_EQ(model.ProgX, 3);
    EXPECT_EQ(model.DestID, "As ID# 1027");
    EXPECT_EQ(model.EFT, "1027");
    model.BankList_Change(127);
    EXPECT_EQ(model.Destination(), 1152);
    // 1152 is the last id of bank 8. Dividing the id itself by 128 would already give 9, so the 1
    // has to be taken off first.
    EXPECT_EQ(model.bankIndex, 8);
    EXPECT_EQ(model.selectedRow, 127);
}

TEST_F(WriteProgramTest, TypingAnIdMovesBankAndRow) {
    struct Case {
        std::string typed;
        int bank, row, destination;
    };
    // Opened at 1030 (bank 8, no row): what is ignored leaves that.
    const std::vector<Case> cases{
        {"1025", 8, 0, 1025}, {"128", 0, 127, 128},  {"129", 1, 0, 129},    {"1024", 7, 127, 1024},
        {"2048", 15, 127, 2048}, {"7.9", 0, 6, 7}, {"2049", 8, -1, 1030}, {"0", 8, -1, 1030},
        {"abc", 8, -1, 1030},
    };
    for (const Case& c : cases) {
        WritePRG::Model fresh({});
        fresh.ShowMe(1030, 2, "x", 0);
        SCOPED_TRACE(c.typed);
        // Typing accepts 1 to 2048, the ids the bank menu covers, although a dialog may open on a
        // higher one. "7.9" is cut to 7. Ignored text changes neither bank, row nor destination.
        fresh.EFT_TextChange(c.typed);
        EXPECT_EQ(fresh.bankIndex, c.bank);
        EXPECT_EQ(fresh.selectedRow, c.row);
        EXPECT_EQ(fresh.Destination(), c.destination);
        // The text stays as typed even when its number is ignored, so the field does not change
        // under the user's hands.
        EXPECT_EQ(fresh.EFT, c.typed);
    }
}

TEST_F(WriteProgramTest, EachKeystrokeAppliesTheNumberSoFar) {
    open(1030);
    std::vector<int> passed;
    for (const std::string typed : {"1", "10", "102", "1025", "10250"}) {
        model.EFT_TextChange(typed);
        passed.push_back(model.Destination());
    }
    // The fifth text, 10250, is above 2048, so the destination stays at the 1025 reached one
    // keystroke earlier.
    EXPECT_EQ(passed, (std::vector<int>{1, 10, 102, 1025, 1025}));
    EXPECT_EQ(model.bankIndex, 8);
    EXPECT_EQ(model.selectedRow, 0);
}

TEST_F(WriteProgramTest, ReceivedNameReplacesTypedOneAndCategoryChangeKeepsIt) {
    open(1025, 2, "Piano", 0);
    model.NameText_Change("Typed early");
    // A name and category arriving from the instrument win over what was typed before they came.
    model.Prog_Set("From the instrument", 3);
    EXPECT_EQ(model.NameText(), "From the instrument");
    EXPECT_EQ(model.catIndex, 3);
    EXPECT_GT(changes, 0);

    model.NameText_Change("Typed later");
    model.CatMainMenu_Change(2);
    // The category goes out to the instrument here; the name typed after the first arrival has to
    // survive that exchange.
    run();
    EXPECT_EQ(model.NameText(), "Typed later");
    EXPECT_EQ(editState().ZR5EDIT[0]->ProgramCatM, 2);
    EXPECT_EQ(received(), (Strings{"common 0"}));  // the channel's edit buffer takes the category
}

TEST_F(WriteProgramTest, LoaderCategoryChangesOnlyTheArrangement) {
    // A known category in the edit buffer, different from the 4 chosen below, so that an unwanted
    // change to it would show.
    editState().ZR5EDIT[0]->SetCategory(test_seam::key, 1);
    open(1025, Loader_Targets::kLoaderWindow, "Loaded", 1);
    model.CatMainMenu_Change(4);
    run();
    EXPECT_EQ(arrangements.calls, (Strings{"category 987 4"}));
    EXPECT_EQ(editState().ZR5EDIT[0]->ProgramCatM, 1);
    EXPECT_TRUE(received().empty());
}

TEST_F(WriteProgramTest, WriteStoresWaitsForTheAnswerThenSelectsAndReadsBack) {
    // Gives the instrument a program in edit buffer 0, so that the store command has something to
    // put under id 1030.
    ports->instrument.store.editPrograms[0] = sim::ProgramMemory(sim::sampleProgram(4, 2));
    open(1030, 2, "Piano", 0);
    model.NameText_Change("Caf\xC3\xA9 Grand Piano");  // 16 characters, 17 bytes
    model.WriteB_Action();
    // Nothing has been delivered yet, so the write is still waiting; the answer arrives with run()
    // below.
    EXPECT_TRUE(model.writing);
    EXPECT_TRUE(readBack.reads.empty());  // nothing goes on before the answer
    // The write is done before the read-back runs (a read-back, whose failure says the program is
    // stored): the dialog has been told that Write is free.
    std::vector<std::string> whileReading;
    // Counted after the press, so notices raised by starting the write do not pass for the one
    // that frees it.
    const int changesBefore = changes;
    // "Write free" needs both the cleared flag and a change notice since the press. The callback
    // refers to locals of this test, so it must not be called after the test body ends.
    readBack.whileReading = [&] {
        whileReading.push_back(model.writing || changes == changesBefore ? "Write held" : "Write free");
    };
    run();
    // The program is selected only after the store has been answered, so the order of these two
    // matters.
    EXPECT_EQ(received(), (Strings{"store 2 1030 0", "program 0 1030"}));
    EXPECT_EQ(readBack.reads, (Strings{std::to_string(TransferWindows::kReadBackProgram) + " 1030"}));
    EXPECT_EQ(whileReading, (Strings{"Write free"}));
    EXPECT_EQ(closes, 1);
    const auto stored = ports->instrument.store.program(1030);
    ASSERT_TRUE(stored.has_value());
    // The two bytes of the accented letter become a single '?', which keeps the name at 16
    // characters.
    EXPECT_EQ(stored->name(), "Caf? Grand Piano");
    EXPECT_TRUE(dialogs.questions.empty());  // a user id is not asked about
}

TEST_F(WriteProgramTest, RefusedOrUnansweredWriteIsAFailureAndGoesNoFurther) {
    struct Case {
        sim::FaultAction action;
        int waitMs;  // the refusal is told as it arrives
        std::string says;
    };
    for (const Case& c : {Case{sim::FaultAction::Refuse, 1,
                               "Program not stored under ID# 1030: Error  ID#1030 D: 2 M: 0 S: 0 I: 0 F: 2"},
                          Case{sim::FaultAction::Drop, RequestTransaction::kAnswerTimeoutMs,
                               "Program not stored under ID# 1030: No answer from the instrument"}}) {
        WritePRG::Model fresh({{}, [this] { ++closes; }});
        fresh.ShowMe(1030, 2, "x", 0);
        ports->instrument.faults.set(sim::MessageKind::StoreCommand, {c.action, 2});
        // The instrument and the message list are shared by both rounds, so each round starts by
        // emptying them.
        ports->instrument.received.clear();
        dialogs.messages.clear();
        fresh.WriteB_Action();
        // Delivers without moving the clock: a refusal is already in, but its message waits for
        // the clock to advance.
        deliver();
        // Not while the reply is handled, where the message box would not open over the dialog.
        EXPECT_TRUE(dialogs.messages.empty());
        // 1 ms is enough for the refusal, while the dropped answer is reported only when the full
        // answer timeout has passed.
        run(c.waitMs);
        EXPECT_EQ(dialogs.messages, Strings{c.says});
        EXPECT_EQ(received(), (Strings{"store 2 1030 0"}));
        EXPECT_TRUE(readBack.reads.empty());
        // After a failure Write is free again and the dialog stays open; neither the program
        // selection nor the read-back has followed.
        EXPECT_FALSE(fresh.writing);
        EXPECT_EQ(closes, 0);
    }
}

TEST_F(WriteProgramTest, FactoryIdIsAskedAboutFirst) {
    open(1024);  // number 128 of "QH 7", a factory bank
    // Answers are queued before the press, because the question is put while the write is being
    // started.
    dialogs.questionAnswers.push_back(0);  // Cancel
    model.WriteB_Action();
    run();
    ASSERT_EQ(dialogs.questions.size(), 1U);
    EXPECT_NE(dialogs.questions[0].find("ID# 1024 (QH7: 128) is in a factory bank"), std::string::npos);
    EXPECT_TRUE(received().empty());

    // The cancelled attempt leaves the same model ready, so a second press asks again and this
    // time goes through.
    dialogs.questionAnswers.push_back(1);  // Write
    model.WriteB_Action();
    run();
    EXPECT_EQ(received(), (Strings{"store 2 1024 0", "program 0 1024"}));
}

TEST_F(WriteProgramTest, WriteForALoaderOnlyConfirmsItsArrangement) {
    open(1100, Loader_Targets::kAllDataLoader, "ABCDEFGHIJKLMNOP", 0);
    model.WriteB_Action();
    run();
    EXPECT_EQ(arrangements.calls, (Strings{"program 988 1100"}));
    // The length is given because the literal holds zero bytes: 16 letters are padded to the 20
    // bytes of a name field.
    EXPECT_EQ(arrangements.names[0], std::string("ABCDEFGHIJKLMNOP\0\0\0\0", 20));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(received().empty());

    WritePRG::Model cancelled({});
    cancelled.ShowMe(1100, Loader_Targets::kLoaderWindow, "x", 0);
    cancelled.Event_Close();
    // Still the one call from the write above: closing without Write confirms nothing.
    EXPECT_EQ(arrangements.calls.size(), 1U);
}

TEST_F(WriteProgramTest, UsagePanelListsTheSetupsThatPlayTheProgram) {
    stored_setup_fixture::ZoneShape shape;
    shape.program = 1027;
    // Program 1027 is played by the second zone of setup 12, so the panel must name zone 2,
    // counting from 1.
    store->Setup.write(test_seam::key, 12).CopyFrom(stored_setup_fixture::makeSetup("Stage", {stored_setup_fixture::makeZone({}), stored_setup_fixture::makeZone(shape)}));
    open(1025);
    model.MoreB_Action();
    EXPECT_EQ(model.height, WritePRG::kUsageHeight);
    // The opened panel is empty, since no stored setup plays 1025.
    EXPECT_EQ(model.EditF, "");
    // Row 2 moves the destination to 1027, and the open panel follows without another press of the
    // button.
    model.BankList_Change(2);
    EXPECT_NE(model.EditF.find("0012  Stage"), std::string::npos);
    EXPECT_NE(model.EditF.find(":  Zone 2\n"), std::string::npos);
    model.MoreB_Action();
    EXPECT_EQ(model.height, WritePRG::kHeight);
}

}  // namespace
