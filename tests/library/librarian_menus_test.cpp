// The program librarian's pop-ups and dispatch without Qt: the caption rules of the pop-up
// builder, the bank and library context menus for each kind of selection and copy buffer, the
// operations each command code runs on each side (UpdateMenus always last), a cut whose copy
// failed deleting nothing, and an operation's exception told as a problem.

#include "library/librarian_menus_model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/objects/store/stored_program.h"

namespace librarian_menus_test {

namespace LM = LibrarianMenus;
using LM::Op;

// Builds a program from a 120-byte image that is zero except for the name, which starts at byte 0.
// The name is copied without a terminator or padding and must fit in the image.
ObjProgramClass namedProgram(const std::string& name) {
    ObjProgramClass program;
    std::vector<std::uint8_t> bytes(120, 0);
    std::copy(name.begin(), name.end(), bytes.begin());
    program.CopyFrom(platform::ByteBuffer(bytes));
    return program;
}

// One line per item: "caption=code", "-" for a separator.
std::vector<std::string> linesOf(const LM::PopLists& lists) {
    std::vector<std::string> lines;
    // Goes through PopItems instead of reading the captions directly, so the expected lines show
    // what the user would get, after skips and the end mark.
    for (const platform::MenuItem& item : LM::PopItems(lists.captions, lists.codes))
        lines.push_back(item.text == "-" ? "-" : item.text + "=" + std::to_string(item.tag));
    return lines;
}

TEST(LibrarianPopUp, CaptionsMakeItemsSeparatorsSkipsAndAnEnd) {
    // A caption of one space is skipped together with its code, so Paste keeps 7 and does not slip
    // to 5. The empty caption ends the list, and "Never" is not reached: six captions give three
    // items.
    const std::vector<std::string> captions = {"Copy", "-", " ", "Paste", "", "Never"};
    const std::vector<int> codes = {1, 100, 5, 7, 9, 11};
    const std::vector<platform::MenuItem> items = LM::PopItems(captions, codes);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].text, "Copy");
    EXPECT_EQ(items[0].tag, 1);
    EXPECT_EQ(items[1].text, "-");
    EXPECT_EQ(items[2].text, "Paste");
    EXPECT_EQ(items[2].tag, 7);

    EXPECT_EQ(LM::ChosenCode(std::nullopt), std::nullopt) << "dismissed";
    EXPECT_EQ(LM::ChosenCode(0), std::nullopt) << "tag 0 is no choice";
    EXPECT_EQ(LM::ChosenCode(13), 13);

    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    // The first pop-up is dismissed and the second answers 7. The empty menu after them asks
    // nothing, which is why only two menus are counted.
    dialogs.menuAnswers = {std::nullopt, 7};
    EXPECT_EQ(LM::LibPopMenu(captions, codes, 10, 20), std::nullopt);
    EXPECT_EQ(LM::LibPopMenu(captions, codes, 10, 20), 7);
    EXPECT_EQ(LM::LibPopMenu({""}, {1}, 0, 0), std::nullopt) << "an empty menu is not shown";
    EXPECT_EQ(dialogs.menus.size(), 2U);
    platform::setDialogs(nullptr);
}

// The selections point at these programs, so they have to live as long as the test. The trailing
// spaces in two names check that captions are trimmed, and the default-made program stands for an
// empty row.
class LibrarianContextMenus : public ::testing::Test {
protected:
    ObjProgramClass a = namedProgram("Alpha  ");
    ObjProgramClass b = namedProgram("Bravo   ");
    ObjProgramClass c = namedProgram("Charlie");
    ObjProgramClass empty;
};

TEST_F(LibrarianContextMenus, BankMenuFollowsTheSelectionAndTheCopyBuffer) {
    struct Case {
        const char* what;
        std::vector<LM::Entry> selection;
        std::vector<ObjProgramClass> copy;
        std::vector<std::string> lines;
    };
    // Captions name the first and last row that hold a program: with 1026 empty, 1025 to 1027
    // still reads "1025 Alpha ... 1027 Charlie", and 1025 with 1026 shrinks to "1025 Alpha".
    // Rename, Delete and Program Property need a selection of exactly one row with a program, so
    // the two-row case lacks them although only one row is filled.
    const Case cases[] = {
        {"three rows, the middle one empty",
         {{1025, &a}, {1026, &empty}, {1027, &c}},
         {},
         {"Copy: 1025 Alpha ... 1027 Charlie=1", "Select All=13", "-"}},
        {"two rows, one holds a program", {{1025, &a}, {1026, &empty}}, {}, {"Copy: 1025 Alpha=1", "Select All=13", "-"}},
        {"one empty row, one program copied", {{1026, &empty}}, {b}, {"Paste Bravo=7", "Select All=13", "-"}},
        {"three programs copied", {{1026, &empty}}, {a, b, c}, {"Paste Alpha ... Charlie=7", "-", "Select All=13", "-"}},
        {"one program",
         {{2047, &b}},
         {},
         {"Copy: 2047 Bravo=1", "Select All=13", "-", "Rename 2047 Bravo=11", "Delete 2047 Bravo=5", "-",
          "Program Property=9"}},
    };
    for (const Case& test : cases) {
        const LM::PopLists lists = LM::BankMenu(LM::Summarize(test.selection), LM::SummarizeCopy(test.copy));
        EXPECT_EQ(linesOf(lists), test.lines) << test.what;
    }
}

TEST_F(LibrarianContextMenus, LibraryMenuAddsCutAndAnEmptyCategoryOffersOnlyPaste) {
    // The library menu has the same items as the bank's, plus Cut. With several rows, Rename,
    // Delete and Program Property drop out but Cut stays.
    EXPECT_EQ(linesOf(LM::LibraryMenu(LM::Summarize({{3, &c}}), LM::SummarizeCopy({a}))),
              (std::vector<std::string>{"Copy: 3 Charlie=1", "Paste Alpha=7", "Cut 3 Charlie=3", "-", "Select All=13", "-",
                                        "Rename 3 Charlie=11", "Delete 3 Charlie=5", "-", "Program Property=9"}));
    EXPECT_EQ(linesOf(LM::LibraryMenu(LM::Summarize({{1, &a}, {2, &b}}), LM::SummarizeCopy({a, c}))),
              (std::vector<std::string>{"Copy: 1 Alpha ... 2 Bravo=1", "Paste Alpha ... Charlie=7", "-",
                                        "Cut 1 Alpha ... 2 Bravo=3", "-", "Select All=13", "-"}));
    EXPECT_EQ(linesOf(LM::EmptyCategoryMenu(LM::SummarizeCopy({a, b}))), (std::vector<std::string>{"Paste Alpha ... Bravo=7"}));
    EXPECT_EQ(linesOf(LM::EmptyCategoryMenu(LM::SummarizeCopy({b}))), (std::vector<std::string>{"Paste Bravo=7"}));
    // With nothing copied there is not even a Paste, so the lists are empty and no menu would be
    // shown.
    EXPECT_TRUE(LM::EmptyCategoryMenu(LM::SummarizeCopy({})).empty());
}

// Records each operation with its value; one operation may fail or throw.
class RecordingOps final : public LM::Operations {
public:
    platform::Outcome Run(Op op, int value) override {
        // Logged before the throw or the failure, so the list holds attempted operations too.
        calls.emplace_back(op, value);
        // An unset optional equals no operation, so by default every one succeeds.
        if (op == throwing) throw std::out_of_range("row 7 is not there");
        if (op == failing) return platform::Outcome::failed("refused");
        return {};
    }
    std::vector<std::pair<Op, int>> calls;
    std::optional<Op> failing;
    std::optional<Op> throwing;
};

TEST(LibrarianDispatch, EachCodeRunsItsSidesOperationsThenUpdateMenus) {
    struct Case {
        int code;
        std::vector<Op> bank;
        std::vector<Op> library;
    };
    // The sides differ most at 3: the library copies and then deletes, while the bank has no cut.
    // 17 runs the same operation on both. 100 and 2 stand for codes without a command, which still
    // end in UpdateMenus.
    const Case cases[] = {
        {1, {Op::CopyFromBank}, {Op::CopyFromLibrary}},
        {3, {}, {Op::CopyFromLibrary, Op::Delete_FromLib}},
        {5, {Op::Delete_FromBank}, {Op::Delete_FromLib}},
        {7, {Op::Paste_ToBank}, {Op::Paste_ToLib}},
        {9, {Op::BankProperties}, {Op::LibraryProperties}},
        {11, {Op::Rename_Bank}, {Op::Rename_Lib}},
        {13, {Op::SelectAllBank}, {Op::SelectAllLib}},
        {15, {Op::Edit_BankProg}, {Op::Edit_LibProg}},
        {17, {Op::Load_LibFromBank}, {Op::Load_LibFromBank}},
        {100, {}, {}},
        {2, {}, {}},
    };
    for (const Case& test : cases) {
        for (bool bankSide : {true, false}) {
            RecordingOps ops;
            const platform::Outcome outcome =
                bankSide ? LM::MenuFunctions_Bank(ops, test.code, 4) : LM::MenuFunctions_Lib(ops, test.code, 4);
            EXPECT_TRUE(outcome.ok());
            std::vector<std::pair<Op, int>> expected;
            // The value 4 must reach each operation unchanged, while UpdateMenus gets 0. Code 3 on
            // the library side gives CopyFromLibrary 4, Delete_FromLib 4, UpdateMenus 0.
            for (Op op : bankSide ? test.bank : test.library) expected.emplace_back(op, 4);
            expected.emplace_back(Op::UpdateMenus, 0);
            EXPECT_EQ(ops.calls, expected) << "code " << test.code << (bankSide ? " bank" : " library");
        }
    }
}

TEST(LibrarianDispatch, AFailedCopyCutsNothingAndAnExceptionIsTold) {
    RecordingOps ops;
    // Deleting after a refused copy would lose the programs, so the failure has to stop the cut
    // before Delete_FromLib. Its text is still handed back after the menus are updated.
    ops.failing = Op::CopyFromLibrary;
    EXPECT_EQ(LM::MenuFunctions_Lib(ops, LM::kCut, 0).text(), "refused");
    EXPECT_EQ(ops.calls, (std::vector<std::pair<Op, int>>{{Op::CopyFromLibrary, 0}, {Op::UpdateMenus, 0}}));

    RecordingOps throwing;
    // The exception must not leave the dispatcher: it comes back as a failed outcome, with the
    // exception's own text after a fixed beginning.
    throwing.throwing = Op::Delete_FromBank;
    EXPECT_EQ(LM::MenuFunctions_Bank(throwing, LM::kDelete, 1030).text(), "The command failed: row 7 is not there");
    EXPECT_EQ(throwing.calls.back().first, Op::UpdateMenus) << "the menus are updated all the same";
}

}  // namespace librarian_menus_test
