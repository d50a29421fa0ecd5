// The program bank panel without a screen: what its grid lists and shows, and what a click, a
// menu choice, a bank, an organise or a search command does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/banks/bank_button_panel.h"
#include "app/banks/bank_menu_windows.h"
#include "app/banks/category_button_panel.h"
#include "app/banks/function_bars.h"
#include "app/banks/program_bank_panel.h"
#include "app/banks/program_bank_panel_model.h"
#include "app/banks/view_panels.h"
#include "app/shell/app_windows.h"
#include "app/shell/status_line.h"
#include "editing/core/views/navigation_views.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/setup/zone/zone_copy_dialog.h"
#include "midi/ports/midi_send.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "model/stored_program_fixtures.h"
#include "params/labels/bank_number_text.h"
#include "platform/events/timer.h"
#include "support/fakes/recording_command_windows.h"
#include "support/sent_midi.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/grid/object_grid_adapter.h"
#include "widgets/grid/sts_grid_control.h"
#include "widgets/panels/lcd_display.h"
#include "widgets/widget_events.h"

namespace {

using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

// Each call becomes one line of text in the order it arrives, so a test can compare the whole
// sequence, and an empty list proves that no window was asked for.
class RecordingWindows : public app::AppWindows {
public:
    void Show(const std::string& window) override { calls.push_back("Show " + window); }
    void Edit_Program(int channel, bool show) override {
        // The flag is written as a number: channel 3 with show set gives "Edit_Program 3 1".
        calls.push_back("Edit_Program " + std::to_string(channel) + " " + std::to_string(show));
    }
    Texts calls;
};

// Keeps each editor request as "window channel", so "0 3" is the window with enum value 0 on
// channel 3. The layer is dropped, and no test here can check it.
class RecordingEditors : public WindowOpeners {
public:
    void ShowEditor(CommandModule::EditorWindow window, int channel, int /*layer*/) override {
        shown.push_back(std::to_string(static_cast<int>(window)) + " " + std::to_string(channel));
    }
    void FXWin_ShowMe(int /*layer*/) override {}
    Texts shown;
};

// The program info window's openings, while it reports itself open.
class BankPanelInfoWindow : public WindowOpeners {
public:
    void WritePRG_ShowMe(int, int, const std::string&, int) override {}
    void WriteSTP_ShowMe(int, int, const std::string&, int) override {}
    void WriteAlg_ShowMe(int) override {}
    // The answer is fixed, so code that asks first goes on to the close and show calls. Those two
    // share one list, which lets a test check that the close comes before the show.
    bool VinfoP_Open() const override { return true; }
    void VinfoP_Close() override { calls.push_back("close"); }
    void VinfoP_ShowMeObj(int id) override { calls.push_back("show " + std::to_string(id)); }
    void RenameProgramHere() override {}
    void RenameSetupHere() override {}
    void LAYR_RenameMe() override {}
    Texts calls;
};

// Keeps the status texts, so that a command which answers with a message instead of a menu can be
// told from one that does nothing.
class RecordingStatus : public app::StatusLine {
public:
    void ShowStatus(const std::string& text) override { texts.push_back(text); }
    Texts texts;
};

// Joins the panel model to a bare grid model and puts recorders in the places it reaches through
// the change hub. The hub, the timer factory, the on-line flag and the edit state are shared by
// the whole process, so what a test changes there lasts until something sets it back.
class ProgramBankPanelModelTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        platform::setTimerFactory(&clock);
        Program_Banks_Module::MakeEditPrograms();
        // On line is the starting state, in which choices send MIDI. Tests of the off-line path
        // switch it off themselves, and the next SetUp turns it on again.
        MIDI_Module::Set_OnOffLine(true);
        changeHub().attach<app::AppWindows>(&windows);
        changeHub().attach<app::StatusLine>(&status);
        changeHub().attach<WindowOpeners>(&editors);
        grid.Rows = 2560;
    }
    // The hub and the timer factory hold plain pointers to members of this fixture, so they are
    // released here, while those members still exist. The base class goes last, mirroring SetUp.
    void TearDown() override {
        changeHub().detach<WindowOpeners>(&editors);
        changeHub().detach<app::StatusLine>(&status);
        changeHub().detach<app::AppWindows>(&windows);
        platform::setTimerFactory(nullptr);
        StoreTest::TearDown();
    }

    // Stores a whole program under the id and then sets its category. The order matters: the
    // category is written into the data that the copy brought in.
    void put(int id, const std::string& name, int category = 0) {
        store->Program.write(test_seam::key, id).CopyFrom(stored_program_fixtures::wholeProgram({.name = name}));
        store->Program.write(test_seam::key, id).ReCatM(category);
    }
    Ids shown() const {
        Ids ids;
        // Reads the ids row by row in display order, so a comparison with a list checks the
        // sorting as well as the contents.
        for (int row = 0; row < grid.getRows(); ++row) ids.push_back(grid.rowValue(row));
        return ids;
    }
    // The ids of the program changes sent since the last call (bank x 128 + number).
    Ids programChanges() {
        Ids ids;
        for (const platform::ByteBuffer& m : sent.messages) {
            // A program change is told from other traffic by its length, its first byte and byte
            // 4. Bank and number sit in bytes 6 and 7: bank 1 with number 2 gives 1 x 128 + 2 =
            // 130.
            if (m.size() > 8 && m.u8(0) == 0xF0 && m.u8(4) == 0x20) ids.push_back(m.u8(6) * 128 + m.u8(7));
        }
        // Empties the whole record, other kinds of message included. Calling this and ignoring the
        // result is how tests throw away what their preparation sent.
        sent.messages.clear();
        return ids;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    RecordingWindows windows;
    RecordingStatus status;
    RecordingEditors editors;
    // Declared before the panel because the panel is constructed with a reference to it.
    Widgets::GridModel grid;
    app::ProgramBankPanelModel panel{grid};
};

TEST_F(ProgramBankPanelModelTest, CellsReadTheStoreEachTime) {
    put(12, "Bright Keys", 3);
    EXPECT_EQ(panel.PRGGrid_GetCaption(12, 0), "12");
    EXPECT_EQ(panel.PRGGrid_GetCaption(12, 1), "Bright Keys");
    EXPECT_EQ(panel.PRGGrid_GetCaption(12, 2), Program_Banks_Module::CategoryPrg_M(3));
    EXPECT_EQ(panel.PRGGrid_GetCaption(12, 3), "");
    EXPECT_EQ(panel.PRGGrid_GetCaption(13, 1), "") << "an id without data has an empty name";
    // An id without data still has a category text, that of category 0, although its name is
    // empty.
    EXPECT_EQ(panel.PRGGrid_GetCaption(13, 2), Program_Banks_Module::CategoryPrg_M(0));
    EXPECT_EQ(panel.PRGGrid_GetCaption(-1, 1), "") << "an id outside the store reads nothing";
    // Nothing lists the grid again between the two reads, so a caption kept from the first one
    // would still show category 3.
    store->Program.write(test_seam::key, 12).ReCatM(5);
    EXPECT_EQ(panel.PRGGrid_GetCaption(12, 2), Program_Banks_Module::CategoryPrg_M(5));
}

// A name shows in the list as every name shows: without a control byte and without its fill.
TEST_F(ProgramBankPanelModelTest, TheNameColumnShowsANameWithoutControlBytesOrFill) {
    put(12, "Ctl\x01Name\x02");
    put(13, "Instr Organ 003     ");
    // The control byte inside the name turns into a blank, while the one at the end disappears
    // together with trailing blanks.
    EXPECT_EQ(panel.PRGGrid_GetCaption(12, 1), "Ctl Name");
    EXPECT_EQ(panel.PRGGrid_GetCaption(13, 1), "Instr Organ 003");
}

TEST_F(ProgramBankPanelModelTest, FoundAndByNameListTheWholeStoreOrTheShownList) {
    put(5, "Zither");
    put(1030, "Alto Pad");
    put(3201, "Mellow");
    panel.PRGGrid_Open();
    EXPECT_EQ(grid.ModeX, 1);
    EXPECT_EQ(shown(), (Ids{5, 1030, 3201})) << "the start list is every stored program by id";

    // Mode 0 is the plain list of 5120 rows, so the command that follows works on the whole store.
    // From there Found keeps id order.
    grid.ChangeMode(0, {0}, 5120, "");  // "All Programs"
    panel.BOrgClick(app::kOrgFound);
    EXPECT_EQ(shown(), (Ids{5, 1030, 3201}));
    // The plain list is set again because the Found command before it left the grid on an id list,
    // and By Name is to start from the whole store as well.
    grid.ChangeMode(0, {0}, 5120, "");
    panel.BOrgClick(app::kOrgByName);
    EXPECT_EQ(shown(), (Ids{1030, 3201, 5}));
    // The grid now holds an id list, so Found takes its scope from the rows shown and orders by
    // name: Alto Pad, Mellow, Zither.
    panel.BOrgClick(app::kOrgFound);
    EXPECT_EQ(shown(), (Ids{1030, 3201, 5})) << "Found on an id list orders by name too";
}

// The panel's work list is the scratch of its organise commands, of the choosers' object lists
// and of the user bank listing: each writer leaves its own rows there and none from before.
TEST_F(ProgramBankPanelModelTest, TheOrganiseCommandsTheChoosersAndTheUserBankWriteTheSortList) {
    put(5, "Zither");
    put(1030, "Alto Pad");
    std::string setup = "Duo";
    // The setup is its name followed by zero bytes up to 600, enough for the zone copy window to
    // find it as a stored setup.
    setup.resize(600, '\0');
    store->Setup.write(test_seam::key, 9).CopyFrom(platform::ByteBuffer::fromString(setup));
    // Takes a fresh copy of the ids at each call. The work list is reached through the class and
    // not through one panel, which is why every writer below can be checked with the same helper.
    const auto listed = [] {
        Ids ids;
        for (const CommandModule::WorkRow& row : app::ProgramBankPanelModel::SortList()) ids.push_back(row.id);
        return ids;
    };
    grid.ChangeMode(0, {0}, 5120, "");
    // Row 77 belongs to no stored program. It would turn up in the next comparison if a writer
    // added to the list without emptying it first.
    app::ProgramBankPanelModel::SortList() = {{77, "left from before"}};

    panel.BOrgClick(app::kOrgByName);
    EXPECT_EQ(listed(), (Ids{1030, 5}));
    EXPECT_EQ(panel.SortList().front().name, store->Program(1030).Name());
    EXPECT_EQ(shown(), (Ids{1030, 5}));

    // The chooser gets a grid of its own, so the work list is all it shares with the panel. That
    // makes it visible that filling the work list leaves the panel's rows alone.
    Widgets::GridModel chooserGrid;
    Widgets::ObjectGridAdapter chooser(chooserGrid);
    ZoneCopyModel::WinCopyZoneModel zoneCopy(chooser);
    zoneCopy.GridShowType(0);  // "Found"
    EXPECT_EQ(listed(), (Ids{9})) << "the zone copy window lists into it";
    EXPECT_EQ(shown(), (Ids{1030, 5})) << "the panel's grid keeps what it shows";

    UserBankListing::Org_User_Prg(panel);
    // Id 1030 lies in bank 8, since 8 x 128 + 6 = 1030, and is kept. Id 5 lies in bank 0 and drops
    // out.
    EXPECT_EQ(listed(), (Ids{1030}));
    EXPECT_EQ(shown(), (Ids{1030}));
}

TEST_F(ProgramBankPanelModelTest, FoundOnABankDropsItsEmptySlotsAndOrdersByName) {
    // Ids 130 and 140 are in bank 1, which covers 128 to 255. Id 300 is in bank 2 and must stay
    // out of the result.
    put(130, "Strings");
    put(140, "Bass");
    put(300, "Elsewhere");
    panel.BBankClick(1);
    EXPECT_EQ(grid.getRows(), 128);
    panel.BOrgClick(app::kOrgFound);
    EXPECT_EQ(shown(), (Ids{140, 130}));

    // The slots are emptied behind the grid's back, while it still lists 140 and 130. Found has to
    // look at the store again and must not keep the old rows when nothing is left.
    store->Program.write(test_seam::key, 140) = ObjProgramClass{};
    store->Program.write(test_seam::key, 130) = ObjProgramClass{};
    panel.BOrgClick(app::kOrgFound);
    EXPECT_EQ(grid.ModeX, 1);
    EXPECT_EQ(grid.getRows(), 0) << "nothing stored in scope: an id list without rows";
}

TEST_F(ProgramBankPanelModelTest, ABankSelectsItsFirstProgramOnTheCurrentChannel) {
    struct Case {
        int bank;
        Ids sent;
    };
    // The first program is not simply bank x 128. Banks 0, 1 and 19 start at number 1 (19 x 128 +
    // 1 = 2433), 25 and 32 at number 0 (25 x 128 = 3200), while 28 and 33 lead to 3700 and 951.
    // Banks 26 and 20 send no program change.
    const Case cases[] = {{0, {1}}, {1, {129}}, {19, {2433}}, {25, {3200}}, {28, {3700}},
                          {32, {4096}}, {33, {951}}, {26, {}}, {20, {}}};
    editState().CUR_CHANNEL = 2;
    for (const Case& c : cases) {
        // Every case starts from 0. Without this the program left by the case before would hide
        // the step from 0 to 1 in the banks that send nothing.
        editState().CUR_Prg[2] = 0;
        panel.BBankClick(c.bank);
        EXPECT_EQ(programChanges(), c.sent) << c.bank;
        if (c.sent.empty()) {
            EXPECT_EQ(editState().CUR_Prg[2], 1) << "a current program of 0 becomes 1";
        }
    }
}

TEST_F(ProgramBankPanelModelTest, AClickSelectsExactlyOnceAndValuesBelowOneSelectNothing) {
    put(140, "Bass");
    editState().CUR_CHANNEL = 3;
    panel.PRGGrid_ValueChanged(140);
    EXPECT_EQ(programChanges(), Ids{140});
    EXPECT_EQ(editState().CUR_Prg[3], 140);
    EXPECT_TRUE(windows.calls.empty()) << "no info window open";

    BankPanelInfoWindow info;
    changeHub().attach<WindowOpeners>(&info);
    // Three things are arranged for the info window to follow a choice: it reports itself open,
    // Loaded_PN is set and the panel's hook answers true. The first click above ran before any of
    // this was arranged.
    editState().Loaded_PN = true;
    panel.hooks.infoPageOpen = [] { return true; };
    panel.PRGGrid_ValueChanged(141);
    EXPECT_EQ(programChanges(), Ids{141}) << "an empty id is still selected";
    EXPECT_EQ(info.calls, (Texts{"close", "show 141"})) << "the open info window shows the program chosen";
    // The recorder is a local object, so it has to leave the hub before it goes out of scope.
    changeHub().detach<WindowOpeners>(&info);

    // Both entry points are tried, the selection and the pop-up menu. Neither may send, open a
    // menu or move the current program away from 141.
    for (int v : {0, -1}) {
        panel.PRGGrid_ValueChanged(v);
        panel.PRGGridPop(v, 2, 0, 0);
    }
    EXPECT_TRUE(programChanges().empty());
    EXPECT_TRUE(dialogs.menus.empty());
    EXPECT_EQ(editState().CUR_Prg[3], 141);

    panel.PRGGrid_Double_Click();
    EXPECT_EQ(editors.shown, Texts{"0 3"}) << "the program editor of the current channel";
}

TEST_F(ProgramBankPanelModelTest, ACategoryChangeAsksBeforeItOverwritesTheInstrumentsProgram) {
    put(140, "Bass", 2);
    // There are three menu answers but only two question answers, because a dismissed menu never
    // reaches the question. Of the question answers, 1 declines and 0 confirms.
    dialogs.menuAnswers = {std::nullopt, 7, 7};
    dialogs.questionAnswers = {1, 0};

    panel.PRGGridPop(140, 2, 10, 10);  // dismissed
    EXPECT_TRUE(dialogs.questions.empty());
    panel.PRGGridPop(140, 2, 10, 10);  // declined
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_NE(dialogs.questions[0].find("program 140"), std::string::npos);
    EXPECT_EQ(store->Program(140).CatM(), 2);
    EXPECT_TRUE(sent.messages.empty());
    // Menu 1 is the one from the second call. Its entry 2 stands for category 2, which the program
    // still has because the change was declined.
    EXPECT_EQ(dialogs.menus[1][2].checked, true) << "the menu marks the present category";

    panel.PRGGridPop(140, 2, 10, 10);  // confirmed
    EXPECT_EQ(store->Program(140).CatM(), 7);
    EXPECT_FALSE(sent.messages.empty());
    EXPECT_EQ(panel.PRGGrid_GetCaption(140, 2), Program_Banks_Module::CategoryPrg_M(7));
}

TEST_F(ProgramBankPanelModelTest, OffLineACategoryChangeTakesTheStoreWithoutAsking) {
    put(140, "Bass", 2);
    MIDI_Module::Set_OnOffLine(false);
    // The second answer is for the empty id further down. Picking a category there must not bring
    // a program into being.
    dialogs.menuAnswers = {4, 4};
    panel.PRGGridPop(140, 2, 0, 0);
    EXPECT_EQ(store->Program(140).CatM(), 4);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(sent.messages.empty());

    panel.PRGGridPop(141, 2, 0, 0);  // an empty id
    EXPECT_EQ(store->Program(141).OK(), false);
}

TEST_F(ProgramBankPanelModelTest, SearchReturnsToThePlainListShowsTheBoxAndSelects) {
    put(7, "Organ");
    // Id 2600 lies past the 2560 rows that a search covers, so program 7 is the only entry
    // expected.
    put(2600, "Beyond Search");
    panel.BBankClick(0);
    // Throws away the program change that opening bank 0 sent, so that only the choice from the
    // search box is counted later.
    programChanges();
    panel.BOrgClick(app::kSearchById);
    EXPECT_EQ(grid.ModeX, 0);
    EXPECT_EQ(grid.getRows(), 2560);
    EXPECT_TRUE(panel.searchVisible());
    EXPECT_EQ(panel.SearchMode(), "By Program Number");
    ASSERT_EQ(panel.searchEntries().size(), 1u);
    EXPECT_EQ(panel.searchEntries()[0].id, 7);
    EXPECT_EQ(panel.searchEntries()[0].text.substr(0, 7), "7 Organ");

    panel.ChooseSearchEntry(7);
    EXPECT_EQ(programChanges(), Ids{7});
    EXPECT_EQ(grid.GetValue(), 7);
    EXPECT_EQ(editState().SpeakText, panel.searchEntries()[0].text) << "the chosen entry is spoken";

    panel.BOrgClick(app::kSearchByName);
    // By number the entry text begins with the id ("7 Organ"), by name it begins with the name.
    EXPECT_EQ(panel.searchEntries()[0].text.substr(0, 5), "Organ");
    // Bank 26 sends no program change, so hiding the box depends on the bank command and not on a
    // selection.
    panel.BBankClick(26);
    EXPECT_FALSE(panel.searchVisible()) << "a bank command hides the box";
}

TEST_F(ProgramBankPanelModelTest, RenameOffersTheBareNameAndRenamesOnlyRealIds) {
    put(300, "Old Name");
    editState().CUR_Prg[0] = 300;
    // Leading blanks and the bank mark at the end are cut from the text. The id comes from the
    // current program and not from the text, so both offers carry 300.
    EXPECT_EQ(panel.RenameProgramHere("  Organ 1   -QH7-"), (app::RenameOffer{300, "Organ 1"}));
    EXPECT_EQ(panel.RenameProgramHere("Piano"), (app::RenameOffer{300, "Piano"}));

    MIDI_Module::Set_OnOffLine(false);
    panel.CommitRename(300, "A name far longer than sixteen");
    EXPECT_EQ(store->Program(300).Name(), "A name far longe") << "the pop-up takes 16 characters";
    // The literal is split before the 5 because a hex escape takes in every hex digit that
    // follows. The accented letter is two bytes and the currency sign three, yet each comes out as
    // a single question mark.
    panel.CommitRename(300, "Caf\xC3\xA9 \xE2\x82\xAC" "5");
    EXPECT_EQ(store->Program(300).Name(), "Caf? ?5") << "only printable ASCII reaches the name";
    panel.CommitRename(0, "Nothing");
    EXPECT_FALSE(store->Program(0).OK());
}

TEST_F(ProgramBankPanelModelTest, BarAndGridCommandsOpenTheirMenusOrWindows) {
    put(12, "Harp");
    // Id 1030 is 8 x 128 + 6, so the bank commands must name bank 8, User A, while the grid menu
    // names program 12, which was clicked.
    editState().CUR_Prg[0] = 1030;
    panel.PRGGridPop(12, 0, 0, 0);  // the program's own menu
    panel.PRGGrid_PopHeader();
    panel.BarButPClick(app::kBarFile, 0, 0);
    panel.BarButPClick(app::kBarMidi, 0, 0);
    EXPECT_EQ(status.texts.size(), 1u) << "only the channel bar is not there";
    ASSERT_EQ(dialogs.menus.size(), 3u);
    EXPECT_EQ(dialogs.menus[0][0].text, "Copy (12)  Harp");
    EXPECT_EQ(dialogs.menus[1][0].text, "Load Bank To Bank User A") << "the bank of the current program";
    EXPECT_EQ(dialogs.menus[2][1].text, "Send Bank User A");
    int shown = 0;
    // The header command above ran without this hook and produced the one status text. With the
    // hook set, the Channel button and the grid header both call it, hence 2.
    panel.hooks.showChannelBar = [&shown] { ++shown; };
    panel.BarButPClick(app::kBarChannel, 0, 0);
    panel.PRGGrid_PopHeader();
    EXPECT_EQ(shown, 2);
    BankPanelInfoWindow info;
    changeHub().attach<WindowOpeners>(&info);
    editState().Loaded_PN = true;
    // Two openers are attached at this point. The editor request is recorded by the fixture's
    // recorder and the info calls by the local one, so the test relies on the hub reaching both.
    panel.BarButPClick(app::kBarEdit, 0, 0);
    panel.BarButPClick(app::kBarInfo, 0, 0);
    EXPECT_EQ(editors.shown, Texts{"0 0"});
    EXPECT_EQ(info.calls, (Texts{"close", "show 1030"})) << "Info shows the current program";
    changeHub().detach<WindowOpeners>(&info);
}

// ---- the panel on screen

TEST_F(ProgramBankPanelModelTest, ThePanelPlacesItsControlsAndRoutesAGridClick) {
    put(5, "Zither");
    put(1030, "Alto Pad");
    // This widget hides the fixture's member of the same name and has a grid of its own. Its
    // program changes still land in the shared MIDI record.
    app::ProgBankCon panel;
    panel.show();
    EXPECT_EQ(panel.size(), QSize(1009, 577));
    EXPECT_EQ(panel.BarCan5().geometry(), QRect(0, 0, 1009, 128));
    EXPECT_EQ(panel.LCD().geometry(), QRect(62, 28, 293, 38));
    // The height is 24 for the heading and 20 rows of 20 pixels: 24 + 400 = 424.
    EXPECT_EQ(panel.PRGGrid().geometry(), QRect(16, 135, 310, 424)) << "the heading and 20 rows";
    EXPECT_EQ(panel.FrameView().geometry(), QRect(400, 140, 376, 56));
    EXPECT_EQ(panel.FrameBanks().geometry(), QRect(400, 199, 376, 148));
    EXPECT_EQ(panel.FrameCats().geometry(), QRect(400, 350, 376, 148));
    EXPECT_EQ(panel.LCD().Count, 4);
    EXPECT_EQ(panel.StatA().geometry(), QRect(424, 67, 143, 15));
    EXPECT_TRUE(panel.StatA().isHidden());
    EXPECT_FALSE(panel.SearchBox().isVisible());

    // The first row under the heading is program 5.
    widget_events::press(panel.PRGGrid(), QPoint(50, 24 + 10));
    widget_events::release(panel.PRGGrid(), QPoint(50, 24 + 10));
    EXPECT_EQ(programChanges(), Ids{5});

    panel.model().BOrgClick(app::kSearchByName);
    EXPECT_TRUE(panel.SearchBox().isVisible());
    EXPECT_EQ(panel.SearchBox().count(), 2);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&panel.PRGGrid(), &enter);
    EXPECT_FALSE(panel.SearchBox().isVisible()) << "entering the grid hides the box";

    editState().CUR_Prg[0] = 1030;
    // The display text is set by hand with a bank mark, to show that a click on its first field
    // offers the bare name.
    panel.LCD().nameCap = "Alto Pad  -QH7-";
    panel.LCD().handlers.Click(panel.LCD(), 0);
    ASSERT_NE(panel.renameField(), nullptr);
    EXPECT_EQ(panel.renameField()->text(), "Alto Pad");
    EXPECT_EQ(panel.renameField()->geometry(), QRect(62, 28, 293, 25));
    // The bank menus' Rename opens the field for the program they were opened on.
    app::bankMenuWindows().RenameProgram(5);
    EXPECT_EQ(panel.renameField()->text(), "Zither");

    const QImage shot = panel.grab().toImage();
    shot.save("/tmp/program_bank_panel.png");
    EXPECT_EQ(shot.size(), QSize(1009, 577));
    // A blank or single-coloured picture would pass the size check, so the number of colours shows
    // that something was really drawn.
    EXPECT_GT(widget_events::colourCount(shot), 10u);
}

// A program chosen in the grid is shown on the panel's display (bank and number with the name, its
// categories, its layer count) and its row is selected, as the program change selects it.
TEST_F(ProgramBankPanelModelTest, TheSearchBoxSelectsOnceForATypedNameAPickOrReturn) {
    put(7, "Organ");
    put(9, "Oboe");
    app::ProgBankCon panel;
    panel.show();
    // Drops whatever building and showing the panel may have sent, so that the counts below belong
    // to the search box alone.
    programChanges();
    panel.model().BOrgClick(app::kSearchByName);
    QComboBox& box = panel.SearchBox();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.currentText(), "");
    EXPECT_EQ(programChanges(), Ids{}) << "preparing the box selects nothing";

    box.lineEdit()->setText("o");
    EXPECT_EQ(programChanges(), Ids{}) << "partial input selects nothing";
    // Case does not matter for a match: "OBOE" finds "Oboe". The single id in the result also
    // proves that one complete name selects once.
    box.lineEdit()->setText("OBOE");
    EXPECT_EQ(programChanges(), Ids{9});

    // Row 0 is program 7, because the entries stand in id order even when they are searched by
    // name.
    box.setCurrentIndex(0);
    emit box.activated(0);  // a pick from the list: the box reports its text change as well
    EXPECT_EQ(programChanges(), Ids{7});
    EXPECT_EQ(editState().SpeakText, "Organ");

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(box.lineEdit(), &enter);
    EXPECT_EQ(programChanges(), Ids{7}) << "Return selects the row again";

    box.lineEdit()->setText("Oboe");
    EXPECT_EQ(programChanges(), Ids{9});
    EXPECT_EQ(editState().CUR_Prg[0], 9);
}

TEST_F(ProgramBankPanelModelTest, AChosenProgramIsShownOnTheDisplayAndSelectedInTheGrid) {
    put(130, "Glass Harp", 5);
    // The panel is never shown in this test: its display and grid follow the program change even
    // while it is off screen.
    app::ProgBankCon panel;
    editState().CUR_CHANNEL = 0;
    panel.model().PRGGrid_ValueChanged(130);
    EXPECT_EQ(programChanges(), Ids{130});
    EXPECT_EQ(panel.LCD().Caption[0].toStdString(), ZR5_Program_Setup_Module::BANKNOPROGNO(130) + "Glass Harp");
    EXPECT_EQ(panel.LCD().Caption[1].toStdString(), "Leads");
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the layer count open.
    EXPECT_EQ(panel.LCD().Caption[3].toStdString().rfind("Layers: ", 0), 0u);
    EXPECT_EQ(panel.LCD().nameCap.toStdString(), "Glass Harp");
    EXPECT_EQ(panel.PRGGrid().model().GetValue(), 130);
}

// "Write" of the function bar is the channel bar's write command: the Write Program dialog in
// program and setup mode, nothing in song mode.
TEST_F(ProgramBankPanelModelTest, TheWriteButtonOpensTheWriteProgramDialogExceptInSongMode) {
    test_support::RecordingCommandWindows dialogs;
    changeHub().attach<WindowOpeners>(&dialogs);
    app::ProgBankCon panel;
    Button_Class* write = nullptr;
    for (Button_Class* b : panel.FunctionBar().findChildren<Button_Class*>()) {
        if (b->Caption == "Write") write = b;
    }
    ASSERT_NE(write, nullptr);
    // Mode 0 opens the dialog and mode 2, song mode, adds nothing, so two clicks leave exactly one
    // recorded call.
    for (const int mode : {0, 2}) {
        editState().ZR5_Mode = mode;
        widget_events::press(*write, {5, 5});
        widget_events::release(*write, {5, 5});
    }
    // Detached before the assertions, because a failing ASSERT leaves the function at once and the
    // hub would keep a pointer to a dead local object.
    changeHub().detach<WindowOpeners>(&dialogs);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].rfind("WritePRG 1 2 ", 0), 0u) << dialogs.calls[0];
    // SetUp does not reset the edit state, so the test puts back what it changed for those that
    // run after it.
    editState().ZR5_Mode = 0;
    editState().CUR_Prg = {};
}

}  // namespace

namespace {

// The panels of the program view reach its grid: a bank button lists the bank and makes its first
// program current (again when pressed again), a category button hides the search box and lists
// the category, "All Programs" lists 5120 plain rows without a heading.
TEST_F(ProgramBankPanelModelTest, TheViewsPanelsListIntoItsGrid) {
    // Id 129 is number 1 of bank 1, the one its button selects. Id 200 is in the same bank (128 +
    // 72) and shares category 9, so the category list has two rows.
    put(129, "Warm Bell", 9);
    put(200, "Cello", 9);
    app::ProgBankCon panel;
    panel.show();
    EXPECT_EQ(panel.FrameBanks().LocationType, 0);
    EXPECT_EQ(panel.FrameCats().LocationType, 0);
    EXPECT_EQ(panel.FrameBanks().BBank(8)->Caption, "User A");
    // The second press finds 129 already current and must still send it.
    for (int press = 0; press < 2; ++press) {
        widget_events::press(*panel.FrameBanks().BBank(1), {4, 4});
        widget_events::release(*panel.FrameBanks().BBank(1), {4, 4});
        EXPECT_EQ(programChanges(), Ids{129}) << "press " << press;
    }
    EXPECT_EQ(panel.PRGGrid().model().Heading, Program_Banks_Module::BankNameLG(1));
    EXPECT_EQ(panel.PRGGrid().getRows(), 128);

    panel.model().BOrgClick(app::kSearchByName);
    ASSERT_TRUE(panel.SearchBox().isVisible());
    widget_events::press(*panel.FrameCats().BCat(9), {4, 4});
    widget_events::release(*panel.FrameCats().BCat(9), {4, 4});
    EXPECT_FALSE(panel.SearchBox().isVisible());
    EXPECT_EQ(panel.PRGGrid().model().Heading, Program_Banks_Module::CategoryPrg_M(9));
    EXPECT_EQ(panel.PRGGrid().getRows(), 2);
    EXPECT_TRUE(programChanges().empty()) << "a category selects nothing";

    // The category button has just hidden the search box, so it is opened again to let the next
    // button prove that it hides it too.
    panel.model().BOrgClick(app::kSearchById);
    widget_events::press(*panel.FrameView().BBank3(), {4, 4});
    widget_events::release(*panel.FrameView().BBank3(), {4, 4});
    EXPECT_FALSE(panel.SearchBox().isVisible());
    EXPECT_EQ(panel.PRGGrid().getRows(), 5120);
    EXPECT_EQ(panel.PRGGrid().model().ModeX, 0);
    EXPECT_EQ(panel.PRGGrid().model().Heading, "");

    widget_events::press(*panel.FrameView().BLib(), {4, 4});
    widget_events::release(*panel.FrameView().BLib(), {4, 4});
    // This is the complete record of the test, so none of the bank, category or list buttons
    // pressed before asked for a window.
    EXPECT_EQ(windows.calls, Texts{"Show Prg_LIB"});
    EXPECT_EQ(panel.FunctionBar().geometry(), QRect(16, 94, 406, 18));
}

}  // namespace
