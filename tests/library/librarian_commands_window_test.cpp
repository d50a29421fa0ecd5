// The program librarian window's commands on the offscreen screen: menu bar items reach the
// windows the librarian opens through its calls (the transmit dialog for the bank shown), Help
// without an address says so, a copy chosen in the bank grid's pop-up turns both Paste items on,
// a rename chosen in the pop-up opens the rename bar and, off line, renames the stored program
// with nothing sent and the user told; Edit from the library hides the window, from the bank it
// stays open. The properties, the empty category's paste, the cut, the cancelled bank file
// dialogs, Clear Category and Exit. One screenshot with the rename bar open.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include <string>
#include <utility>
#include <vector>

#include "editing/banks/librarian_program_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/program/display/program_property_view.h"
#include "files/records/file_state.h"
#include "library/program_librarian_window.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/notices/notices.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/program_browser_fixture.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/rename/rename_container.h"
#include "widgets/widget_events.h"

namespace librarian_commands_window_test {

using Librarian::Prg_LIB;

// Gives each test an offscreen librarian window on bank 8, over a store with three programs named
// Prog 1025 to Prog 1027. Whatever the window would open is recorded as text in opened, notices go
// to notices, and questions, messages and pop-ups go to the scripted dialogs.
class LibrarianCommands : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the loop below writes into its store.
        StoreTest::SetUp();
        platform::setNotices(&notices);
        Program_Banks_Module::MakeEditPrograms();
        // An id is bank * 128 + number, so 1025 to 1027 are numbers 1 to 3 of bank 8, the bank
        // displayed below. The name repeats the id, so a caption or a copied program shows where
        // it came from.
        for (int id : {1025, 1026, 1027}) {
            ObjProgramClass stored;
            stored.CopyFrom(sim::ProgramMemory(sim::sampleProgram(id, 1)).bytes());
            stored.ReName(platform::ByteBuffer::fromString("Prog " + std::to_string(id)));
            store->Program.write(test_seam::key, id) = stored;
        }
        // The lambdas capture the fixture, so the window that holds these calls must not outlive
        // it; TearDown deletes it.
        Librarian::LibrarianCalls calls;
        calls.Show = [this](const std::string& window) { opened.push_back(window); };
        calls.M_REC_ShowMe = [this](int kind, int bank) { opened.push_back("M_REC " + pair(kind, bank)); };
        calls.M_TRN_ShowMe = [this](int kind, int bank) { opened.push_back("M_TRN " + pair(kind, bank)); };
        calls.HelpOnLine = [this] { opened.push_back("help"); };
        Librarian::ShowPrg_LIB(std::move(calls));
        window = Librarian::Prg_LIB_Existing();
        // A fatal failure here also keeps the test body from running, so the tests use window
        // without a null check.
        ASSERT_NE(window, nullptr);
        window->Bank_DisplayAll(8);
        (void)window->grab();
    }
    void TearDown() override {
        // Asks for the existing window instead of using the member, since a test may have replaced
        // it. It goes before the notices and the store are taken away.
        delete Librarian::Prg_LIB_Existing();
        platform::setNotices(nullptr);
        StoreTest::TearDown();
    }
    static std::string pair(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }
    void trigger(const char* item) {
        // The assertion leaves only this helper when an item is missing; the test itself runs on
        // with the failure recorded.
        QAction* action = window->menuItem(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    platform::RecordingNotices notices;
    std::vector<std::string> opened;
    Prg_LIB* window = nullptr;
};

TEST_F(LibrarianCommands, MenuItemsOpenTheWindowsThroughTheCalls) {
    for (const char* item : {"MidiTransmitUserBank", "MidiReceiveUserBank", "MIDIMidiSetup", "OptionsPiano", "HelpHelpOnLine"})
        trigger(item);
    // The whole list is compared, so the order of the items above matters. In "M_TRN 1,8" the 1 is
    // the kind and the 8 the bank on display.
    EXPECT_EQ(opened, (std::vector<std::string>{"M_TRN 1,8", "M_REC 1,8", "MIDI_IO", "VPiano", "help"}));
    // Changing the bank after the window was opened shows that the command reads the bank when it
    // is chosen: 10 now, not 8.
    window->Bank_DisplayAll(10);
    trigger("MidiTransmitUserBank");
    EXPECT_EQ(opened.back(), "M_TRN 1,10") << "the transmit dialog gets the bank shown";
    EXPECT_TRUE(dialogs.messages.empty());

    // A second window is opened without calls, so that HelpOnLine is unset and the item has to
    // answer with a message. The member must be set again, as the old pointer is dead.
    delete window;
    Librarian::ShowPrg_LIB();
    window = Librarian::Prg_LIB_Existing();
    ASSERT_TRUE(window->chooseMenuItem("HelpHelpOnLine"));
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0], "There is no address of an on-line help to open.");
}

TEST_F(LibrarianCommands, ACopyInThePopUpTurnsPasteOnAndARenameOffLineIsKeptHere) {
    // Paste starts off, so finding it on further down can only come from the copy.
    ASSERT_FALSE(window->menuItem("mnuBankPaste")->isEnabled());
    window->PRGGrid()->SetValue(1025, false);
    // Answers are used up one per pop-up: 1 is Copy for the first, 11 is Rename for the second.
    dialogs.menuAnswers = {1, 11};
    window->PRGGrid_Pop(1025, 1);
    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(dialogs.menus[0][0].text, "Copy: 1025 Prog 1025");
    EXPECT_EQ(window->LIB_COPY_COUNT(), 1);
    EXPECT_TRUE(window->menuItem("mnuBankPaste")->isEnabled());
    EXPECT_TRUE(window->menuItem("mnuLibPaste")->isEnabled());

    window->PRGGrid_Pop(1025, 1);
    EXPECT_GE(window->RenameCon()->x(), 0) << "the rename bar is open";
    const QImage shot = window->grab().toImage();
    ASSERT_TRUE(shot.save(window_clicks::shotPath("program_librarian_rename.png")));
    // The colour count guards against a blank or nearly blank picture.
    EXPECT_GT(widget_events::colourCount(shot), 50U);

    test_support::SentMidi sent;
    // Clearing this flag is not enough for the rename to go out: the store changes, no MIDI is
    // sent, and the user is told exactly once that the change is kept in the editor.
    editState().offline = false;
    window->RenameCon_RenameObj("Bank", 1025, "Renamed");
    EXPECT_EQ(store->Program[1025].Name(), "Renamed");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(notices.log.countOf(InstrumentLink::OffLineText(LibrarianProgramSends::kKeptInEditor)), 1U);
}

TEST_F(LibrarianCommands, EditFromTheLibraryHidesTheWindowFromTheBankItStaysOpen) {
    editState().offline = false;
    // The library gets 1026 while the bank selection is 1027, so the name in edit tells which side
    // the command took its program from.
    fileState().Library.LIB_PRG[0].push_back(store->Program[1026]);
    window->Libra_DisplayCat(0);
    // The bank side goes first because the library's Edit hides the window.
    window->PRGGrid()->SetValue(1027, false);
    ASSERT_TRUE(window->chooseMenuItem("mnuBankEdit"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(editState().ZR5EDIT[editState().CUR_CHANNEL]->ProgramName(), "Prog 1027");

    // The library grid counts rows from 1, so this is the category's first entry, Prog 1026; the
    // bank grid is addressed by program id.
    window->LIBGrid()->SetValue(1, false);
    ASSERT_TRUE(window->chooseMenuItem("mnuLibEdit"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(editState().ZR5EDIT[editState().CUR_CHANNEL]->ProgramName(), "Prog 1026");
}

// Records what the properties window would show.
class RecordingProperties final : public ProgramPropertyView::ProgProp {
public:
    void ShowModal(const ProgramPropertyView::ProgramPropertyContent& content) override { shown.push_back(content); }
    void SetMaximum(int) override {}
    void SetValue(int) override {}
    std::vector<ProgramPropertyView::ProgramPropertyContent> shown;
};

TEST_F(LibrarianCommands, PropertiesShowTheBankProgramByIdAndTheLibraryEntryWithout) {
    RecordingProperties properties;
    // The view is registered for this scope only and is declared after properties, so it is
    // detached before the recorder is destroyed.
    ScopedView<ProgramPropertyView::ProgProp> attached(&properties);
    auto& programs = fileState().Library.LIB_PRG[0];
    // The fourth entry is a second copy of 1025. Its new name, set through index 3, tells row 4
    // from row 1.
    for (int id : {1025, 1026, 1027, 1025}) programs.push_back(store->Program[id]);
    programs[3].ReName(platform::ByteBuffer::fromString("Fourth"));
    window->Libra_DisplayCat(0);
    // Command 9 shows the properties. Its value is a program id on the bank side and a row counted
    // from 1 on the library side; row 5 lies past the four entries and must show nothing.
    window->MenuFunctions_Bank(9, 1026);
    window->MenuFunctions_Lib(9, 4);
    window->MenuFunctions_Lib(9, 5);
    ASSERT_EQ(properties.shown.size(), 2U) << "row 5 holds nothing";
    EXPECT_EQ(properties.shown[0].lastChecked, 1026);
    // A library entry has no id in the instrument, so it reports 0 where the bank program reports
    // 1026.
    EXPECT_EQ(properties.shown[1].lastChecked, 0);
    EXPECT_EQ(properties.shown[1].lcd.nameCap, "Fourth");
}

TEST_F(LibrarianCommands, PasteIntoAnEmptyCategoryAndACutOfTwoPrograms) {
    auto& programs = fileState().Library.LIB_PRG[4];
    window->Libra_DisplayCat(4);
    // The selection covers the whole bank, yet the copy counts 3: rows without a program are left
    // out.
    window->PRGGrid()->SelectAll();
    window->MenuFunctions_Bank(1, 0);
    ASSERT_EQ(window->LIB_COPY_COUNT(), 3);
    // 7 is Paste, the one item an empty category offers.
    dialogs.menuAnswers = {7};
    window->LIBGrid_Pop(0, 1);
    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(dialogs.menus[0].size(), 1U);
    EXPECT_EQ(dialogs.menus[0][0].text, "Paste Prog 1025 ... Prog 1027");
    ASSERT_EQ(programs.size(), 3U);
    EXPECT_EQ(programs[2].Name(), "Prog 1027");
    dialogs.menuAnswers = {7};
    // Without a current row no pop-up may appear. If one did, the waiting 7 would paste again and
    // the category would hold 6 programs instead of 3.
    window->LIBGrid()->setRow(-1);
    window->LIBGrid_Pop(0, 1);
    EXPECT_EQ(programs.size(), 3U) << "the grid has rows: no menu without a current row";

    // Rows 1 and 2 selected: the cut copies both and leaves the third.
    window->LIBGrid()->SetValue(2, false);
    // Moves the other end of the selection to index 0 while the current row stays on number 2,
    // which selects numbers 1 and 2.
    window->LIBGrid()->model().RowSel = 0;
    dialogs.menuAnswers = {3};
    window->LIBGrid_Pop(2, 1);
    // Two menus in all: the paste and this cut. The call without a current row added none.
    ASSERT_EQ(dialogs.menus.size(), 2U);
    // Index 3 because Copy, Paste and a separator come first; the separator follows Paste when
    // several programs are in the copy buffer.
    EXPECT_EQ(dialogs.menus[1][3].text, "Cut 1 Prog 1025 ... 2 Prog 1026");
    // The cut replaces the three programs copied before with its own two.
    EXPECT_EQ(window->LIB_COPY_COUNT(), 2);
    ASSERT_EQ(programs.size(), 1U);
    EXPECT_EQ(programs[0].Name(), "Prog 1027");
    EXPECT_EQ(window->CatNu(4)->text(), "(1)");
}

TEST_F(LibrarianCommands, CancelledBankFileDialogsAnEmptyClearAndExit) {
    platform::ScriptedFileDialogs files;
    platform::setFileDialogs(&files);
    // Cleared beforehand, so that an import that went on after the cancel would show in the flag.
    fileState().Library.LIB_PRG_On = false;
    ASSERT_TRUE(window->chooseMenuItem("mnuLibImportFromFile"));
    EXPECT_EQ(files.requests.size(), 1U);
    EXPECT_FALSE(fileState().Library.LIB_PRG_On) << "a cancelled import changes nothing";
    for (const auto& programs : fileState().Library.LIB_PRG) EXPECT_TRUE(programs.empty());

    window->Bank_DisplayAll(9);
    // Empties the grid so that the 128 rows found afterwards prove the bank was displayed again
    // after the cancel.
    window->PRGGrid()->setRows(0);
    ASSERT_TRUE(window->chooseMenuItem("mnuBankLoadUserBank"));
    EXPECT_EQ(files.requests.size(), 2U);
    EXPECT_EQ(window->PRGGrid()->getRows(), 128) << "the bank is shown again all the same";
    // Bank 32 is refused before a file dialog is asked for, so the request count stays at 2.
    window->Bank_DisplayAll(32);
    ASSERT_TRUE(window->chooseMenuItem("mnuBankSaveUserBank"));
    EXPECT_EQ(files.requests.size(), 2U) << "the General MIDI bank is not saved";
    platform::setFileDialogs(nullptr);

    ASSERT_TRUE(window->chooseMenuItem("mnuLibClearCat"));
    EXPECT_TRUE(dialogs.questions.empty()) << "an empty category asks nothing";
    ASSERT_TRUE(window->chooseMenuItem("mnuBankDelete"));
    EXPECT_TRUE(dialogs.questions.empty()) << "no program selected: nothing";
    // Exit only hides the window; the object can still be asked, and TearDown deletes it.
    ASSERT_TRUE(window->chooseMenuItem("FileQuit"));
    EXPECT_FALSE(window->isVisible()) << "Exit closes the window";
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace librarian_commands_window_test
