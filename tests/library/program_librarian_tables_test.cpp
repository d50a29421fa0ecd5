// The program librarian's menu bar and layout as data: the six menus with their items, texts and
// shortcuts, the bank retitling and the Paste rule; the count rows a press finds, the grids'
// fitting, the rename bar's place, the drop table and the bank chooser's stop at the first bank
// without a name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/program_librarian_layout.h"
#include "library/program_librarian_menu.h"
#include "model/objects/programs_in_edit/program_banks.h"

namespace program_librarian_tables_test {

namespace M = ProgramLibrarianMenu;
namespace L = ProgramLibrarianLayout;

// The sizes below count separators as items: the six menus hold 38 entries, 27 of them named in
// the table and 11 of them separators.
TEST(LibrarianMenuBar, SixMenusWithTheirItemsInBuildOrder) {
    const std::vector<M::Menu>& menus = M::Menus();
    // This has to stop the test on a mismatch, because the loop uses the menu index to read the
    // six-entry headings array.
    ASSERT_EQ(menus.size(), 6U);
    // The ampersand belongs to the expected text of the Bank menu, while the other five headings
    // carry none.
    const std::pair<const char*, std::size_t> headings[] = {{"File", 2}, {"&Bank", 11}, {"Librarian", 19},
                                                            {"MIDI", 4}, {"Options", 1}, {"Help", 1}};
    for (std::size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(menus[m].text, headings[m].first);
        EXPECT_EQ(menus[m].items.size(), headings[m].second) << headings[m].first;
    }
    struct Case {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    const Case cases[] = {
        {"FileQuit", "Exit", ""},
        {"mnuBankCopy", "Copy", "Cmd+C"},
        {"mnuBankPaste", "Paste", "Cmd+V"},
        {"mnuBankRename", "Rename", "Cmd+N"},
        {"mnuBankSelectAll", "Select All", "Cmd+A"},
        {"mnuBankDelete", "Delete", "Cmd+D"},
        {"mnuBankEdit", "Edit Program From Bank", "Cmd+E"},
        {"mnuBankLoadUserBank", "Load User Bank Data", "Cmd+Shift+O"},
        {"mnuBankSaveUserBank", "Save User Bank Data As", "Cmd+Shift+S"},
        {"mnuLibCopy", "Copy", "Cmd+Shift+Option+C"},
        {"mnuLibPaste", "Paste", "Cmd+Shift+Option+V"},
        {"mnuLibCut", "Cut", "Cmd+Shift+Option+X"},
        {"mnuLibDelete", "Delete", "Cmd+Shift+Option+D"},
        {"mnuLibSelectAll", "Select All", "Cmd+Shift+A"},
        {"mnuLibEdit", "Edit Program From Lib", "Cmd+Shift+Option+E"},
        {"mnuLibRename", "Rename Program", "Cmd+Shift+Option+N"},
        {"mnuLibNew", "New Library", ""},
        {"mnuLibClearCat", "Clear Category", ""},
        {"mnuLibLoad", "Load Library File", ""},
        {"mnuLibSave", "Save Library File As", ""},
        {"mnuLibLoadFromBank", "Load From User Bank Data", ""},
        {"mnuLibImportFromFile", "Import From Program Bank File", ""},
        {"MidiReceiveUserBank", "Receive User Bank", "Cmd+R"},
        {"MidiTransmitUserBank", "Transmit User Bank", "Cmd+T"},
        {"MIDIMidiSetup", "MIDI Setup", "Cmd+M"},
        {"OptionsPiano", "Mouse Piano", "Cmd+P"},
        {"HelpHelpOnLine", "Help On-Line", ""},
    };
    // Items are looked up by name because texts repeat: Copy, Paste, Delete and Select All occur
    // once for the bank and once for the library, told apart by their shortcuts.
    for (const Case& c : cases) {
        const M::Item* item = M::Find(c.name);
        // A missing name yields null, and the next two checks dereference the pointer.
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->text, c.text) << c.name;
        EXPECT_EQ(item->shortcut, c.shortcut) << c.name;
    }
    int separators = 0;
    for (const M::Menu& menu : menus) {
        // A separator is recognised by its text, a single dash, and not by its name.
        for (const M::Item& item : menu.items) separators += item.text == "-" ? 1 : 0;
    }
    EXPECT_EQ(separators, 11);
}

TEST(LibrarianMenuBar, NamesMatchWithoutCaseAndShortcutsMapToTheToolkit) {
    // The pointers are compared, so both spellings must lead to the very same entry and not just
    // to equal texts.
    EXPECT_EQ(M::Find("midimidisetup"), M::Find("MIDIMidiSetup"));
    EXPECT_EQ(M::Find("CloseMenu"), nullptr);
    // Cmd becomes Ctrl, Option becomes Alt and Shift stays. Qt reads Ctrl as the Command key on
    // macOS, so the same string serves there too.
    EXPECT_EQ(M::PortableShortcut("Cmd+Shift+Option+C"), "Ctrl+Shift+Alt+C");
    EXPECT_EQ(M::PortableShortcut("Cmd+A"), "Ctrl+A");
    EXPECT_EQ(M::PortableShortcut(""), "");
}

TEST(LibrarianMenuBar, BankItemsRetitledAndPasteFollowsTheCopyBuffer) {
    const std::pair<const char*, const char*> titles[] = {{"mnuBankLoadUserBank", "Load to Bank User A"},
                                                          {"mnuBankSaveUserBank", "Save Bank User A"},
                                                          {"MidiReceiveUserBank", "Receive Bank User A"},
                                                          {"MidiTransmitUserBank", "Send Bank User A"}};
    for (const auto& [item, text] : titles) EXPECT_EQ(M::BankTitle(item, "User A"), text);
    // An empty result marks an item whose text does not depend on the bank.
    EXPECT_EQ(M::BankTitle("mnuBankCopy", "User A"), "");
    EXPECT_FALSE(M::PasteEnabled(0));
    EXPECT_TRUE(M::PasteEnabled(1));
}

TEST(LibrarianLayout, CountRowsMarkerAndRenameBar) {
    // Count label i spans top < y < top + 16, with top = 46 + 20 i; between rows no row.
    const std::pair<int, int> rows[] = {{46, -1}, {47, 0}, {61, 0}, {62, -1}, {67, 1}, {447, 20}, {461, 20}, {462, -1}};
    // Both edges are excluded. Row 1 has its top at 66, so 67 is its first hit, and 62 to 66
    // belong to no row. Row 20 has its top at 446, so 461 is its last hit.
    for (const auto& [y, row] : rows) EXPECT_EQ(L::CountRowAt(y), row) << y;
    // The marker sits 4 below the top of its row: 46 + 4 for row 0.
    EXPECT_EQ(L::CatArrTop(0), 50);
    // The bar is centred but never placed left of 320. For width 901, (901 - 290) / 2 gives 305,
    // which is raised to 320; 930 gives exactly 320, and 1000 gives 355.
    EXPECT_EQ(L::RenameBarLeft(901, 290), 320);
    EXPECT_EQ(L::RenameBarLeft(930, 290), 320);
    EXPECT_EQ(L::RenameBarLeft(1000, 290), 355);
    // A count of zero shows as a dash instead of "(0)".
    EXPECT_EQ(L::CountText(0), "-");
    EXPECT_EQ(L::CountText(12), "(12)");
}

TEST(LibrarianLayout, WhatADropDoesOnEachTarget) {
    using A = L::DropAction;
    using T = L::DropTarget;
    struct Case {
        T target;
        const char* text;
        A action;
    };
    const Case cases[] = {
        {T::BankGrid, "Lib Panel", A::LibToBank},    {T::BankGrid, "Bank Preset", A::None},
        {T::LibraryGrid, "Bank Preset", A::BankToLib}, {T::LibraryGrid, "Lib Panel", A::None},
        {T::Category, "Bank Preset", A::BankToCat},  {T::Category, "Lib Panel", A::LibToCat},
        {T::Category, "", A::None},                  {T::Category, "bank preset", A::None},
    };
    // The result depends on the target and the drag's text together. A grid ignores a drag
    // carrying its own text, a category takes both kinds, and the text must match exactly, so
    // "bank preset" in lower case does nothing.
    for (const Case& c : cases) EXPECT_EQ(L::ActionOfDrop(c.target, c.text), c.action) << c.text;
}

TEST(LibrarianLayout, CaptionsAndTheBankChooser) {
    // The second argument selects the cell: 0 gives the program number, 3 a fixed text. In the
    // library captions the fixed text is already at 2, and 3 is empty.
    EXPECT_EQ(L::BankCaption(1025, 0, "Piano", "Keys"), "1025");
    EXPECT_EQ(L::BankCaption(1025, 3, "Piano", "Keys"), "  Select");
    EXPECT_EQ(L::LibraryCaption(3, 2, "Pad"), "  SEND");
    EXPECT_EQ(L::LibraryCaption(3, 3, "Pad"), "");
    // Bank 3 is the first with an empty name, so the list ends after banks 0 to 2, well before the
    // limit passed in.
    const auto named = [](int b) { return b < 3 ? "Bank " + std::to_string(b) : std::string(); };
    const std::vector<L::ChooserItem> items = L::BankChooser(L::kButtonChooserLast, named);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[2].text, "Bank 2");
    // The tag is the bank number plus one, so whoever reads it back must subtract one.
    EXPECT_EQ(items[2].tag, 3);
    // With a name for every bank, the limit alone ends the list: 33 entries are banks 0 to 32, and
    // 14 entries are banks 0 to 13.
    const auto all = [](int) { return std::string("B"); };
    EXPECT_EQ(L::BankChooser(L::kButtonChooserLast, all).size(), 33U);
    EXPECT_EQ(L::BankChooser(L::kHeadingChooserLast, all).size(), 14U);
}

// Records what each menu bar item runs.
class BarRecordingOps final : public LibrarianMenus::Operations {
public:
    // Returns a default outcome, which counts as success, so a command with several steps carries
    // on to its last one.
    platform::Outcome Run(LibrarianMenus::Op op, int value) override {
        calls.emplace_back(op, value);
        return {};
    }
    // Kept in call order, since the test reads the first and the last entry.
    std::vector<std::pair<LibrarianMenus::Op, int>> calls;
};

// Each of the 27 items reaches its operation with its value (the bank grid's value is 1030, the
// bank shown 9); the dispatcher's items end with UpdateMenus, the others run alone.
TEST(LibrarianMenuBar, EachItemRunsItsOperationWithItsValue) {
    using Op = LibrarianMenus::Op;
    struct Case {
        const char* item;
        Op op;
        int value;
        bool updatesMenus;
    };
    // The operation listed is the first one run, which is why mnuLibCut and mnuLibCopy share
    // CopyFromLibrary.
    const Case cases[] = {
        {"FileQuit", Op::CloseWindow, 0, false},
        {"mnuBankCopy", Op::CopyFromBank, 0, true},
        {"mnuBankPaste", Op::Paste_ToBank, 0, true},
        {"mnuBankRename", Op::Rename_Bank, 0, true},
        {"mnuBankSelectAll", Op::SelectAllBank, 0, false},
        {"mnuBankDelete", Op::Delete_FromBank, 1030, true},
        {"mnuBankEdit", Op::Edit_BankProg, 0, true},
        {"mnuBankLoadUserBank", Op::LoadUserBank, 9, false},
        {"mnuBankSaveUserBank", Op::SaveUserBank, 9, false},
        {"mnuLibCopy", Op::CopyFromLibrary, 0, true},
        {"mnuLibPaste", Op::Paste_ToLib, 0, true},
        {"mnuLibCut", Op::CopyFromLibrary, 0, true},
        {"mnuLibDelete", Op::Delete_FromLib, 0, true},
        {"mnuLibSelectAll", Op::SelectAllLib, 0, false},
        {"mnuLibEdit", Op::Edit_LibProg, 0, true},
        {"mnuLibRename", Op::Rename_Lib, 0, true},
        {"mnuLibNew", Op::NewLibrary, 0, false},
        {"mnuLibClearCat", Op::ClearCategory, 0, false},
        {"mnuLibLoad", Op::LoadLibrary, 0, false},
        {"mnuLibSave", Op::SaveLibrary, 0, false},
        {"mnuLibLoadFromBank", Op::Load_LibFromBank, 9, true},
        {"mnuLibImportFromFile", Op::ImportBankFile, 0, false},
        {"MidiReceiveUserBank", Op::ReceiveBank, 9, false},
        {"MidiTransmitUserBank", Op::TransmitBank, 9, false},
        {"MIDIMidiSetup", Op::MidiSetup, 0, false},
        {"OptionsPiano", Op::Piano, 0, false},
        {"HelpHelpOnLine", Op::HelpOnLine, 0, false},
    };
    // Together with the lookups below, equal sizes mean that a command added without a row here
    // fails the test.
    ASSERT_EQ(M::Commands().size(), std::size(cases));
    for (const Case& c : cases) {
        const M::Command* command = M::FindCommand(c.item);
        ASSERT_NE(command, nullptr) << c.item;
        EXPECT_NE(M::Find(command->item), nullptr) << "a command for an item of the bar: " << c.item;
        // A fresh recorder per item, so that the first entry belongs to this command and not to
        // the one before.
        BarRecordingOps ops;
        // The two values differ, so a command that passes on the wrong one is caught by the table.
        EXPECT_TRUE(M::RunCommand(*command, ops, 1030, 9).ok());
        ASSERT_FALSE(ops.calls.empty()) << c.item;
        EXPECT_EQ(ops.calls.front(), std::make_pair(c.op, c.value)) << c.item;
        // Checks both directions: UpdateMenus must come last where the table says so and must not
        // come last elsewhere.
        EXPECT_EQ(ops.calls.back().first == Op::UpdateMenus, c.updatesMenus) << c.item;
    }
    // The MIDI Setup handler is registered as "MIDIMIDISetup" and answers its item.
    EXPECT_EQ(M::FindCommand("MIDIMIDISetup"), M::FindCommand("midimidisetup"));
    // The item is spelled MIDIMidiSetup and its handler MIDIMIDISetup; they differ in case alone,
    // so a lookup that ignores case finds the command under either.
    EXPECT_EQ(M::FindCommand("MIDIMIDISetup")->handler, "MIDIMIDISetup");
    EXPECT_EQ(M::FindCommand("FileSeparator2"), nullptr);
}

// The header chooser lists banks 0 to 13 and the button chooser banks 0 to 20; "User B" is bank 9.
TEST(LibrarianLayout, TheChoosersListTheNamedBanks) {
    // Uses the program's own bank names, unlike the made-up ones in the test above.
    const auto named = [](int b) { return Program_Banks_Module::BankNameLG(b); };
    const std::vector<L::ChooserItem> header = L::BankChooser(L::kHeadingChooserLast, named);
    const std::vector<L::ChooserItem> button = L::BankChooser(L::kButtonChooserLast, named);
    ASSERT_EQ(header.size(), 14U);
    // The button chooser's limit would allow 33 entries, so 21 means that the names run out after
    // bank 20. The heading chooser is cut by its limit instead, at bank 13.
    ASSERT_EQ(button.size(), 21U);
    EXPECT_EQ(header.front().text, "Base 1");
    EXPECT_EQ(header.back().text, "User F");
    EXPECT_EQ(button.back().text, "User M");
    EXPECT_EQ(header[9].text, "User B");
    // Taking one from the tag gives back the bank number, here equal to the list index because the
    // list starts at bank 0 without gaps.
    EXPECT_EQ(header[9].tag - 1, 9);
}

}  // namespace program_librarian_tables_test
