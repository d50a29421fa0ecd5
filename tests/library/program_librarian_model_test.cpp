// The program librarian's model without a window: what the grids show for a bank and a category,
// the count texts, each move's effect on the store, the library and the copy buffer, the question
// texts and answers, the bytes of a write to a user id, nothing sent off line, a round trip from
// the bank to the library and back that keeps every byte, the drop rules and the arrow's rows.

#include "editing/core/instrument_link.h"
#include "library/program_librarian_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/records/file_state.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_library.h"
#include "support/run_state.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"
#include "widgets/grid/grid_model.h"

namespace program_librarian_model_test {

using Librarian::ProgramLibrarianModel;
using platform::ByteBuffer;

// A whole program named `name` of main category `category`; `mark` makes its bytes its own.
ByteBuffer programBytes(const std::string& name, int category, int mark) {
    ByteBuffer data = ObjProgramClass::MinimalProgram();
    for (std::size_t i = 0; i < 20; ++i) data.setU8(i, i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
    data.setU8(30, static_cast<std::uint8_t>(category));
    data.setU8(40, static_cast<std::uint8_t>(mark));
    data.setU8(data.size() - 1, 0xFF);  // a byte above 127 travels too
    return data;
}

ObjProgramClass programOf(const std::string& name, int category, int mark) {
    ObjProgramClass p;
    p.CopyFrom(programBytes(name, category, mark));
    return p;
}

class LibrarianModel : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        bank.MultiSelect = lib.MultiSelect = true;
        model.Display.CategoryShown = [this](int c) { shown.push_back(c); };
        model.Bank_DisplayAll(8);
    }
    // Fresh state between the cases of a table.
    void restart() {
        test_support::resetRunState();
        dialogs = platform::ScriptedDialogs();
        SetUp();
    }
    auto& category(int c) { return fileState().Library.LIB_PRG.at(static_cast<std::size_t>(c)); }
    // Rows first to last (0-based) of a grid selected, the current row at first.
    static void select(Widgets::GridModel& grid, int first, int last) {
        grid.Row = first;
        grid.RowSel = last;
    }
    void holdInBank(int id, const std::string& name, int c, int mark) { store->Program.write(test_seam::key, id).DATA = programBytes(name, c, mark); }
    // Category c shown with n programs "Lib 0" ... of category c.
    void showCategory(int c, int n) {
        for (int i = 0; i < n; ++i) category(c).push_back(programOf("Lib " + std::to_string(i), c, 50 + i));
        model.Libra_DisplayCat(c);
    }

    Widgets::GridModel bank;
    Widgets::GridModel lib;
    ProgramLibrarianModel model{bank, lib};
    std::vector<int> shown;
};

TEST_F(LibrarianModel, TheGridsShowTheBankAndTheCategory) {
    EXPECT_EQ(model.LibCur_Bank, 8);
    EXPECT_EQ(model.BankName(), "User A");
    EXPECT_EQ(bank.getRows(), 128);
    EXPECT_EQ(bank.rowValue(0), 1025);
    EXPECT_EQ(bank.rowValue(127), 1152);
    EXPECT_EQ(model.UpperLimit(), 1152);
    holdInBank(1025, "Bright Keys", 2, 1);
    // Every bank the chooser offers reads the store by id, also beyond 2560.
    holdInBank(2600, "High Bank", 5, 2);
    struct Cell {
        int id, column;
        const char* text;
    };
    for (const Cell& c : {Cell{1025, 0, "1025"}, Cell{1025, 1, "Bright Keys"}, Cell{1025, 2, "E. Piano"},
                          Cell{1025, 3, "  Select"}, Cell{2600, 1, "High Bank"}, Cell{2600, 2, "Leads"},
                          Cell{1026, 1, ""}}) {
        EXPECT_EQ(ProgramLibrarianModel::BankCaption(c.id, c.column), c.text) << c.id << " " << c.column;
    }
    model.Bank_DisplayAll(20);
    EXPECT_EQ(bank.rowValue(127), 2688);
    EXPECT_EQ(model.UpperLimit(), 2688);
    EXPECT_EQ(model.BankName(), "User M");

    showCategory(5, 3);
    EXPECT_EQ(fileState().Library.Cur_LPrgCat, 5);
    EXPECT_EQ(shown, (std::vector<int>{5}));
    EXPECT_EQ(lib.getRows(), 3);
    EXPECT_EQ(lib.Heading, "Leads");
    EXPECT_EQ(lib.GetValue(), -1) << "no current row";
    EXPECT_EQ(ProgramLibrarianModel::CountText(5), "(3)");
    EXPECT_EQ(ProgramLibrarianModel::CountText(4), "-");
    EXPECT_EQ(ProgramLibrarianModel::LibraryCaption(2, 0), "2");
    EXPECT_EQ(ProgramLibrarianModel::LibraryCaption(2, 1), "Lib 1");
    EXPECT_EQ(ProgramLibrarianModel::LibraryCaption(2, 2), "  SEND");
    EXPECT_EQ(ProgramLibrarianModel::LibraryCaption(4, 1), "");
    model.Libra_DisplayCat(21);
    EXPECT_EQ(fileState().Library.Cur_LPrgCat, 5) << "no category 21";
}

// The banks at the id edges: each lists 128 ids ending at its UpperLimit; id 1024, the last of
// bank 7, is the first user id and takes a write, 1023 does not.
TEST_F(LibrarianModel, BanksAtTheIdEdges) {
    struct Edge {
        int bank, first, last;
    };
    for (const Edge& e : {Edge{0, 1, 128}, Edge{1, 129, 256}, Edge{7, 897, 1024}, Edge{8, 1025, 1152},
                          Edge{15, 1921, 2048}, Edge{16, 2049, 2176}}) {
        model.Bank_DisplayAll(e.bank);
        EXPECT_EQ(bank.rowValue(0), e.first) << e.bank;
        EXPECT_EQ(bank.rowValue(127), e.last) << e.bank;
        EXPECT_EQ(model.UpperLimit(), e.last) << e.bank;
    }
    model.Bank_DisplayAll(7);
    model.LIB_COPY = {programOf("One", 1, 1), programOf("Two", 1, 2)};
    dialogs.questionAnswers = {0, 0};
    for (int id : {1023, 1024}) {
        holdInBank(id, "Before", 1, 3);
        bank.SetValue(id, false);
        model.Paste_ToBank();
    }
    EXPECT_EQ(store->Program[1023].Name(), "Before");
    EXPECT_EQ(store->Program[1024].Name(), "One");
    EXPECT_FALSE(store->Program[1025].OK()) << "beyond the shown bank";
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Write/Replace Programs: Before...Before in the Bank?"});
}

// Bank rows 0 to 2 of bank 8 (1025 to 1027) with 1026 empty: each program goes to its own
// category, the empty one is skipped, a second move adds nothing, and a category the library does
// not show goes to category 0.
TEST_F(LibrarianModel, BankProgramsGoToTheirOwnCategoryOrTheOneDroppedOn) {
    holdInBank(1025, "Piano One", 1, 1);
    holdInBank(1027, "Pad Two", 6, 2);
    holdInBank(1028, "Odd", 23, 3);
    select(bank, 0, 3);
    model.Move_BankToLib();
    model.Move_BankToLib();
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(1), 1);
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(6), 1);
    ASSERT_EQ(fileState().Library.LIB_PRG_SIZE(0), 1);
    EXPECT_EQ(category(0)[0].CatM(), 0);
    EXPECT_EQ(category(1)[0].DATA, store->Program[1025].DATA);
    EXPECT_TRUE(fileState().Library.LIB_PRG_On);

    // To a chosen category: the copy says that category, and the second drop finds it there.
    select(bank, 0, 0);
    model.Move_BankToCat(7);
    model.Move_BankToCat(7);
    ASSERT_EQ(fileState().Library.LIB_PRG_SIZE(7), 1);
    EXPECT_EQ(category(7)[0].CatM(), 7);
    EXPECT_EQ(store->Program[1025].CatM(), 1) << "the bank keeps its program";

    // Adding nothing still marks the library and redraws.
    fileState().Library.LIB_PRG_On = false;
    shown.clear();
    select(bank, 1, 1);
    model.Move_BankToLib();
    EXPECT_TRUE(fileState().Library.LIB_PRG_On);
    EXPECT_EQ(shown.size(), 1U);
}

struct WriteCase {
    const char* what;
    int rows;         // library rows selected
    int first;        // the bank's current id
    int answer;       // 0 Yes, 1 No, 2 Cancel
    const char* question;
    std::vector<int> written;  // the ids that hold library programs afterwards
};

// Library rows written into the bank from its current program on, stopping at the bank's last id;
// off line the store takes them at once and the user is told nothing went to the instrument.
TEST_F(LibrarianModel, LibraryProgramsAreWrittenToTheBankOnlyOnYes) {
    const WriteCase cases[] = {
        {"three at the end of the bank", 3, 1150, 0,
         "Write/Replace Programs:  Old 1150...Old 1152  in the Bank?", {1150, 1151, 1152}},
        {"five: the last two do not fit", 5, 1150, 0,
         "Write/Replace Programs:  Old 1150...Old 1152  in the Bank?", {1150, 1151, 1152}},
        {"one", 1, 1100, 0, "Write/Replace Program:  Old 1100  in the Bank?", {1100}},
        {"No writes nothing", 2, 1100, 1, "Write/Replace Programs:  Old 1100...Old 1101  in the Bank?", {}},
        {"Cancel writes nothing", 1, 1100, 2, "Write/Replace Program:  Old 1100  in the Bank?", {}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        test_support::SentMidi sent;
        for (int id = 1095; id <= 1152; ++id) holdInBank(id, " Old " + std::to_string(id) + " ", 3, id % 100);
        showCategory(3, 5);
        select(lib, 0, c.rows - 1);
        bank.SetValue(c.first, false);
        dialogs.questionAnswers = {c.answer};
        model.Move_LibToBank();
        ASSERT_EQ(dialogs.questions, std::vector<std::string>{c.question});
        for (int id = 1095; id <= 1152; ++id) {
            const auto at = std::find(c.written.begin(), c.written.end(), id);
            const ByteBuffer expected = at != c.written.end() ? category(3)[static_cast<std::size_t>(at - c.written.begin())].DATA
                                                              : programBytes(" Old " + std::to_string(id) + " ", 3, id % 100);
            EXPECT_EQ(store->Program[id].DATA, expected) << id;
        }
        EXPECT_EQ(dialogs.messages.size(), c.written.empty() ? 0U : 1U);
        if (!c.written.empty()) {
            EXPECT_EQ(dialogs.messages[0], InstrumentLink::OffLineText(ProgramLibrarianModel::kOffLineWrite));
        }
        EXPECT_TRUE(sent.messages.empty()) << "off line nothing is sent";
        EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(3), 5) << "the library keeps its programs";
    }
}

// Factory programs are never overwritten: no question, a message, the store unchanged.
TEST_F(LibrarianModel, FactoryProgramsAreNotOverwritten) {
    holdInBank(1023, "Factory", 1, 1);
    showCategory(1, 1);
    model.Bank_DisplayAll(7);
    bank.SetValue(1023, false);
    select(lib, 0, 0);
    model.Move_LibToBank();
    model.CopyFromLibrary();
    model.Paste_ToBank();
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>(2, "Factory program ID# 1023 cannot be overwritten."));
    EXPECT_EQ(store->Program[1023].Name(), "Factory");
}

// On line a write to user id 1030 leaves as the object write of program 1030; the store takes the
// bytes only once the instrument has acknowledged the save, and a program that went from the bank
// to the library and back holds every byte it had.
TEST_F(LibrarianModel, AWriteOnLineSendsTheProgramAndTheStoreFollowsTheInstrument) {
    editState().offline = true;  // on line
    holdInBank(1025, "Round Trip", 4, 9);
    const ByteBuffer original = store->Program[1025].DATA;
    select(bank, 0, 0);
    model.Move_BankToLib();
    model.Libra_DisplayCat(4);
    ASSERT_EQ(lib.getRows(), 1);
    select(lib, 0, 0);
    bank.SetValue(1030, false);
    dialogs.questionAnswers = {0};
    model.Move_LibToBank();
    ASSERT_NE(transport().SendSpool, nullptr);
    SpoolClass& spool = *transport().SendSpool;
    ASSERT_GE(spool.Count(), 3);
    const std::size_t body = original.size() - 20;
    std::vector<std::uint8_t> prepare = {0xF0, 0x07, 0x18, 0x00, 0x5A, 0x06, 0x00, 0x0A, 0x01, 0x06, 0x08,
                                         static_cast<std::uint8_t>(body & 0x7F), static_cast<std::uint8_t>(body >> 7), 0x00};
    for (char ch : std::string("Round Trip")) prepare.push_back(static_cast<std::uint8_t>(ch));
    prepare.resize(prepare.size() + 8, 0x00);
    prepare.push_back(0xF7);
    EXPECT_EQ(spool.Item(0), ByteBuffer(prepare));
    EXPECT_EQ(spool.ItemDesc(1), "Program: 1030 Round Trip");
    EXPECT_FALSE(store->Program[1030].OK()) << "not before the instrument has it";
    EXPECT_TRUE(dialogs.messages.empty());
    for (int i = 0; i < spool.Count(); ++i) spool.Acknowledged(i);
    EXPECT_EQ(store->Program[1030].DATA, original);
}

// Between categories: nothing to the shown one; a program the target holds leaves the source
// without a second copy in the target.
TEST_F(LibrarianModel, LibraryProgramsMoveToAnotherCategory) {
    showCategory(2, 3);
    select(lib, 0, 1);
    model.Move_LibToCat(2);
    EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(2), 3);
    ObjProgramClass inTarget = category(2)[0];
    inTarget.ReCatM(9);
    category(9).push_back(inTarget);
    model.Libra_DisplayCat(2);
    select(lib, 0, 1);
    model.Move_LibToCat(9);
    ASSERT_EQ(fileState().Library.LIB_PRG_SIZE(2), 1);
    EXPECT_EQ(category(2)[0].Name(), "Lib 2");
    ASSERT_EQ(fileState().Library.LIB_PRG_SIZE(9), 2);
    EXPECT_EQ(category(9)[1].Name(), "Lib 1");
    EXPECT_EQ(category(9)[1].CatM(), 9);
    EXPECT_TRUE(fileState().Library.LIB_PRG_On);
    EXPECT_EQ(lib.getRows(), 1);
}

// A move into a category without room for all it would add moves nothing and says why; one that
// fits moves whole, even when the library as a whole is at its most.
struct FullMoveCase {
    const char* what;
    int targetHolds;    // programs already in category 9
    bool firstInTarget;  // the first selected program is among them
    int libraryHolds;    // programs in the library as a whole, filled up in category 12
    bool moved;
    const char* message;
};

TEST_F(LibrarianModel, AMoveIntoAFullCategoryMovesNothingAndSaysSo) {
    const int most = Lib_Prg_Module::kRowCapacity;
    const FullMoveCase cases[] = {
        {"full", most, false, 0, false,
         "The library category 9, \"Strings\", is full: it holds 32001 programs, the most it can hold. The 2 "
         "selected programs were not moved and stay in category 6, \"Pads\"."},
        {"room for one of two", most - 1, false, 0, false,
         "The library category 9, \"Strings\", has room for 1 more program, and the move would add 2 (it holds at "
         "most 32001). The 2 selected programs were not moved and stay in category 6, \"Pads\"; move fewer at a "
         "time."},
        {"one of two already there", most - 1, true, 0, true, nullptr},
        {"library at its most", 10, false, Lib_Prg_Module::kLibraryCapacity, true, nullptr},
    };
    for (const FullMoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        showCategory(6, 3);
        const std::vector<ObjProgramClass> before = category(6);
        category(9).resize(static_cast<std::size_t>(c.targetHolds));
        if (c.firstInTarget) {
            category(9).back() = category(6)[0];
            category(9).back().ReCatM(9);
        }
        const int others = c.libraryHolds - fileState().Library.programCount();
        if (others > 0) category(12).resize(static_cast<std::size_t>(others));
        const std::vector<ObjProgramClass> targetBefore = category(9);
        model.Libra_DisplayCat(6);
        select(lib, 0, 1);
        model.Move_LibToCat(9);
        if (c.moved) {
            EXPECT_TRUE(dialogs.messages.empty());
            ASSERT_EQ(category(6).size(), 1U);
            EXPECT_EQ(category(6)[0].Name(), "Lib 2");
            ASSERT_EQ(category(9).size(), targetBefore.size() + (c.firstInTarget ? 1U : 2U));
            EXPECT_EQ(category(9).back().Name(), "Lib 1");
            EXPECT_EQ(category(9).back().CatM(), 9);
            continue;
        }
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
        ASSERT_EQ(category(6).size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(category(6)[i].DATA, before[i].DATA) << i;
        EXPECT_EQ(category(9).size(), targetBefore.size());
        EXPECT_EQ(lib.getRows(), 3);
    }
}

TEST_F(LibrarianModel, TheCopyBufferFillsFromEitherSideAndPastesIntoEither) {
    // Only empty bank programs: the buffer is emptied and Paste is off.
    model.LIB_COPY.push_back(programOf("Before", 1, 1));
    select(bank, 0, 2);
    model.CopyFromBank();
    EXPECT_EQ(model.LIB_COPY_COUNT(), 0);
    EXPECT_FALSE(model.PasteEnabled());
    holdInBank(1026, "Bank Copy", 9, 1);
    model.CopyFromBank();
    ASSERT_EQ(model.LIB_COPY_COUNT(), 1);
    EXPECT_TRUE(model.PasteEnabled());

    // Into category 4 twice: a program of category 9 is found there the second time too.
    showCategory(4, 0);
    model.Paste_ToLib();
    model.Paste_ToLib();
    ASSERT_EQ(fileState().Library.LIB_PRG_SIZE(4), 1);
    EXPECT_EQ(category(4)[0].CatM(), 4);
    EXPECT_EQ(lib.getRows(), 1);
    EXPECT_EQ(model.LIB_COPY_COUNT(), 1) << "a paste keeps the buffer";

    // Without a current library row the buffer stays; with one it takes the selection.
    model.CopyFromLibrary();
    EXPECT_EQ(model.LIB_COPY[0].Name(), "Bank Copy");
    showCategory(5, 2);
    select(lib, 0, 1);
    model.CopyFromLibrary();
    ASSERT_EQ(model.LIB_COPY_COUNT(), 2);
    EXPECT_EQ(model.LIB_COPY[1].Name(), "Lib 1");
}

// A paste into the bank asks first; No and Cancel write nothing, Yes writes off line into the store.
TEST_F(LibrarianModel, APasteIntoTheBankAsksAndWritesOnYes) {
    holdInBank(1100, " Target ", 1, 1);
    model.LIB_COPY = {programOf("  Pasted  ", 6, 2)};
    bank.SetValue(1100, false);
    dialogs.questionAnswers = {1, 2, 0};
    model.Paste_ToBank();
    model.Paste_ToBank();
    EXPECT_EQ(store->Program[1100].Name(), " Target ");
    model.Paste_ToBank();
    EXPECT_EQ(store->Program[1100].DATA, model.LIB_COPY[0].DATA);
    ASSERT_EQ(dialogs.questions.size(), 3U);
    EXPECT_EQ(dialogs.questions[0], "Write/Replace Program: Target with Pasted?");

    // Several: the question names the first and last id written; none beyond the bank's end.
    model.LIB_COPY = {programOf("A", 1, 1), programOf("B", 1, 2), programOf("C", 1, 3)};
    holdInBank(1151, "Next", 1, 1);
    holdInBank(1152, "Last", 1, 1);
    bank.SetValue(1151, false);
    dialogs.questionAnswers = {0};
    model.Paste_ToBank();
    EXPECT_EQ(dialogs.questions[3], "Write/Replace Programs: Next...Last in the Bank?");
    EXPECT_EQ(store->Program[1152].Name(), "B");
    EXPECT_FALSE(store->Program[1153].OK());
}

// A click in the SEND column auditions the program in the current channel's edit buffer: on line
// through a send, off line only in the editor, and the user is told.
TEST_F(LibrarianModel, ASendClickAuditionsTheLibraryProgram) {
    showCategory(0, 4);
    lib.SetValue(4, false);
    {
        test_support::SentMidi sent;
        model.Change_LibSelection(3, false);
        EXPECT_EQ(model.Cur_InLib, 3);
        model.Change_LibSelection(3, true);
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{InstrumentLink::OffLineText(ProgramLibrarianModel::kOffLineAudition)});
    }
    editState().offline = true;
    model.Change_LibSelection(3, true);
    ASSERT_NE(transport().SendSpool, nullptr);
    EXPECT_GT(transport().SendSpool->Count(), 0);
    EXPECT_EQ(dialogs.messages.size(), 1U);
}

struct DropCase {
    const char* target;  // "cat", "bank" or "lib"
    const char* payload;
    bool categoryEmpty;  // the shown category holds nothing
    int addedToCat6;     // programs category 6 gains
    int questions;       // Move_LibToBank asked
    int addedToOwn;      // programs the bank program's own category (1) gains
};

TEST_F(LibrarianModel, DropRules) {
    const DropCase cases[] = {
        {"cat", "Bank Preset", true, 0, 0, 0},  {"cat", "Bank Preset", false, 1, 0, 0},
        {"cat", "Lib Panel", false, 1, 0, 0},   {"cat", "Lib Panel ", false, 0, 0, 0},
        {"cat", "", false, 0, 0, 0},            {"bank", "Lib Panel", false, 0, 1, 0},
        {"bank", "Bank Preset", false, 0, 0, 0}, {"lib", "Bank Preset", false, 0, 0, 1},
        {"lib", "Lib Panel", false, 0, 0, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " <- '" + c.payload + "'" + (c.categoryEmpty ? " empty" : ""));
        restart();
        holdInBank(1025, "Dragged", 1, 1);
        holdInBank(1030, "Target", 1, 2);
        showCategory(3, c.categoryEmpty ? 0 : 1);
        select(bank, 0, 0);
        select(lib, 0, 0);
        dialogs.questionAnswers = {2};
        const std::string target = c.target;
        if (target == "cat") model.DropOnCategory(6, c.payload);
        if (target == "bank") model.DropOnBankGrid(c.payload);
        if (target == "lib") model.DropOnLibraryGrid(c.payload);
        EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(6), c.addedToCat6);
        EXPECT_EQ(static_cast<int>(dialogs.questions.size()), c.questions);
        EXPECT_EQ(fileState().Library.LIB_PRG_SIZE(1), c.addedToOwn);
    }
}

// The arrow's column is strict on both sides; a row is hit strictly between its top and top + 16;
// a press between rows is taken and moves nothing, and the drag then follows the rows.
TEST_F(LibrarianModel, TheArrowFollowsTheCountRows) {
    struct Press {
        int x, y;
        bool taken;
        int moveTo;
    };
    const Press presses[] = {{552, 47, false, 0}, {582, 47, false, 0}, {553, 47 + 20 * 4, true, 4},
                             {581, 46 + 20 * 9, true, 4}, {560, 62 + 20 * 9, true, 4}, {560, 61 + 20 * 9, true, 9},
                             {560, 47 + 20 * 20, true, 20}, {560, 47 + 20 * 21, true, 20}};
    for (const Press& p : presses) {
        EXPECT_EQ(model.ArrowPress(p.x, p.y, 552, 30), p.taken) << p.x << "," << p.y;
        EXPECT_EQ(model.Cur_MoveTo, p.moveTo) << p.x << "," << p.y;
    }
    model.ArrowDrag(47 + 20 * 2);
    EXPECT_EQ(model.Cur_MoveTo, 2);
    EXPECT_EQ(model.ArrowTop(), 86);
    model.PlaceArrow(11);
    EXPECT_EQ(model.ArrowTop(), 46 + 220);
}

}  // namespace program_librarian_model_test
