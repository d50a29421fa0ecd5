// The spoken interface window's logic: binding the engine at opening, a choice in a tree list, the
// Menus items kept in step with the open pages, Shift with "+" or "-", the chooser switch, the search
// a page prepares, and the menu dispatch (window first, then the application).

#include "access/vims_window_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/roz_class.h"
#include "access/vim_menu/vims_menu_bar.h"
#include "access/vims_module.h"
#include "editing/banks/search_combo_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "platform/dialogs/dialogs.h"

namespace {

// Records the commands the navigator runs.
class VimsModelCommands : public VIMSCommands {
public:
    // Calls in the order they are made, with the zone as an argument where there is one. Nothing
    // else happens: no edit state changes and no reply comes, so the tests supply both by hand.
    std::vector<std::string> calls;
    void CMD_SetupEdit() override { calls.push_back("SetupEdit"); }
    void CMD_ZON_Change(int zone) override { calls.push_back("ZoneChange " + std::to_string(zone)); }
    void CMD_STP_SetupMenu() override { calls.push_back("SetupMenu"); }
    void CMD_PRG_ProgramMenu() override { calls.push_back("ProgramMenu"); }
};

class VimsModelApplication : public VIMSApplication {
public:
    std::vector<std::string> actions;
    // Claims each name as handled, so a true result from the menu dispatch can come from here as
    // well as from the window; the recorded actions tell which it was.
    bool RunMenuAction(const std::string& name) override {
        actions.push_back(name);
        return true;
    }
};

class VimsWindowModelTest : public ::testing::Test {
protected:
    VimsWindowModelTest() {
        New_SetupModule::Initialize_STSSTP();  // the zone pages' controls
        Program_Banks_Module::MakeEditPrograms();
        engine.setCommands(&commands);
        platform::setDialogs(&dialogs);
        model.setApplication(&application);
        model.hooks.focusValueChooser = [this](int style) { focused.push_back(style); };
    }
    ~VimsWindowModelTest() override { platform::setDialogs(nullptr); }

    VIMSListClass& list(int n) { return engine.LBOX[static_cast<std::size_t>(n)]; }
    // A user's choice of the row with that text in list n.
    void choose(int n, const std::string& text) {
        const auto& rows = list(n).rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == text) {
                // Selecting a row reports to the model, which may rebuild lists, so the loop ends
                // at once and does not touch rows again.
                list(n).SelectRow(static_cast<int>(i));
                return;
            }
        }
        // FAIL returns from this helper only; the test itself goes on after the failure is
        // recorded.
        FAIL() << "no row " << text << " in list " << n;
    }
    // The names come in the order of kMenusHideOrder, not in that of the menu, and the expected
    // lists below are written in that order.
    std::vector<std::string> shownMenus() const {
        std::vector<std::string> shown;
        for (std::string_view name : VimsMenu::kMenusHideOrder) {
            if (bar.find(name)->visible) shown.emplace_back(name);
        }
        return shown;
    }
    // Opens a setup's zone page: Setup Mode, Edit Setup, zones "A" and "B", zone 1, Edit Zone.
    void openZonePage() {
        // The zone count is what later bounds Shift with "+": with 2 zones the highest index is 1.
        editState().ZR5SET.SetZoneCount(test_seam::key, 2);
        model.HandleMenuItem("ModeSETUP");
        choose(1, "Edit Setup");
        // Choosing Edit Setup just records a command here, so the zone names that would arrive
        // afterwards are handed in directly. They fill list 2 with rows such as "Zone 1 A",
        // numbered from 1.
        engine.ADD_ZONES("Duo", {"A", "B"}, 1);
        choose(2, "Zone 1 A");
        // The recording commands do not move the current zone, so it is set here before its page
        // opens.
        editState().CUR_Zone = 0;
        choose(3, "Edit Zone");
    }

    RozClass& engine = VIMS_Module::VIMC();
    MenuBarAppROZ& bar = MenuBarAppROZ::instance();
    BankSearch::SearchComboModel search;
    VimsModelCommands commands;
    VimsModelApplication application;
    platform::ScriptedDialogs dialogs;
    std::vector<int> focused;
    // Declared last because it is built on the engine, bar and search above, and so it is also
    // destroyed before the members it refers to.
    VIMSWindowModel model{engine, bar, search};
};

TEST_F(VimsWindowModelTest, OpeningBindsEveryListHiddenAndTicksTheStoredStyle) {
    struct Case {
        int style;
        bool listTicked, comboTicked;
    };
    // Style 0 ticks the list box item and 1 the combo item; a stored value outside those two, such
    // as 7, ticks neither.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{7, false, false}}) {
        SCOPED_TRACE(c.style);
        // Leaves a row, a page, a visible list and a shown menu item behind, so the checks below
        // prove that opening clears them.
        list(3).AddRow("left over");
        list(3).Visible = true;
        list(3).Mode = "Edit Program";
        bar.setVisible("MenusProgramMenu", true);
        editState().Pref_Control[3] = c.style;
        model.Event_Open();
        for (const VIMSListClass& l : engine.LBOX) {
            EXPECT_FALSE(l.Visible);
            EXPECT_TRUE(l.rows.empty());
            EXPECT_TRUE(l.Mode.empty());
            // A filled Changed means that the list reports its choices to the model; closing the
            // window empties it again.
            EXPECT_TRUE(static_cast<bool>(l.Changed));
        }
        EXPECT_TRUE(static_cast<bool>(engine.PARBOX.Changed));
        EXPECT_EQ(engine.StatV, "-");
        EXPECT_EQ(engine.StatL, "-");
        EXPECT_TRUE(engine.DispPar.Visible);
        EXPECT_TRUE(shownMenus().empty());
        EXPECT_EQ(bar.find(VimsMenu::kPrefVB, 0)->checked, c.listTicked);
        EXPECT_EQ(bar.find(VimsMenu::kPrefVB, 1)->checked, c.comboTicked);
    }
}

TEST_F(VimsWindowModelTest, AChoiceResetsTheLaterListsAndOpensItsPageInTheNextList) {
    model.Event_Open();
    model.HandleMenuItem("ModeSETUP");
    choose(1, "Edit Setup");
    EXPECT_EQ(list(2).EditType, "Edit Setup");
    EXPECT_EQ(list(2).Mode, "Edit Setup");
    EXPECT_EQ(commands.calls, std::vector<std::string>{"SetupEdit"});
    engine.ADD_ZONES("Duo", {"A", "B"}, 1);
    choose(2, "Zone 1 A");
    choose(3, "Edit Zone");
    ASSERT_TRUE(list(4).Visible);
    // Set by hand, so that the check below sees the choice in list 1 hide it.
    engine.DispPar.Visible = true;

    // Choosing in list 1 again: every list after it goes before the new page opens in list 2.
    choose(1, "Select Setup");
    // EditType names the choice that opened the list, while Mode names an edit page. Select Setup
    // leaves Mode empty, where Edit Setup filled both.
    EXPECT_EQ(list(2).EditType, "Select Setup");
    EXPECT_TRUE(list(2).Mode.empty());
    for (int n = 3; n < RozClass::kTreeLists; ++n) EXPECT_FALSE(list(n).Visible) << n;
    EXPECT_FALSE(engine.PARBOX.Visible);
    EXPECT_FALSE(engine.DispPar.Visible);
    // The path is built from the choices, each with " :  " in front. The steps through the zone
    // page are gone from it.
    EXPECT_EQ(engine.StatV, " :  Setup Mode :  Select Setup");
}

TEST_F(VimsWindowModelTest, TheMenusItemsFollowThePagesTheVisibleListsHold) {
    model.Event_Open();
    model.HandleMenuItem("ModePROGRAM");
    choose(1, "Select Program");
    EXPECT_EQ(shownMenus(), (std::vector<std::string>{"MenusProgramMenu", "MenusProgramInfo", "MenusWriteProgram"}));

    openZonePage();
    // The program items of the step before are gone: what shows depends on the pages held now, not
    // on those opened earlier.
    EXPECT_EQ(shownMenus(), (std::vector<std::string>{"MenusSetupMenu", "MenusWriteSetup", "MenusZoneMenu"}));

    model.HandleMenuItem("ModeMIDISETTINGS");
    // Takes the first row whatever its text, as any page of this mode is enough here.
    choose(1, engine.LBOX[1].rows.at(0));
    EXPECT_EQ(shownMenus(), std::vector<std::string>{"MenusWriteMasterMIDI"});

    model.HandleMenuItem("ModeMASTER");  // its parameter page opens straight from the mode
    EXPECT_EQ(shownMenus(), std::vector<std::string>{"MenusWriteMasterTable"});

    model.HandleMenuItem("ModePROGRAM");
    choose(1, "Edit Program");
    // Stands in for the layer names that would arrive after Edit Program, as ADD_ZONES does for a
    // setup.
    engine.ADD_LAYERS("", {"Strings"}, 0);
    choose(2, "Layer 1 Strings");
    choose(3, "Edit Layer");
    EXPECT_EQ(shownMenus(), (std::vector<std::string>{"MenusProgramMenu", "MenusProgramInfo", "MenusLayerMenu",
                                                      "MenusWriteProgram"}));
}

TEST_F(VimsWindowModelTest, AMenusItemRunsItsCommandThroughTheFirstListAndKeepsTheLists) {
    model.Event_Open();
    openZonePage();
    const std::vector<std::string> before = shownMenus();
    // Drops the commands recorded while the pages were opened, leaving just those of the menu
    // item.
    commands.calls.clear();
    EXPECT_TRUE(model.HandleMenuItem("MenusSetupMenu"));
    EXPECT_EQ(commands.calls, std::vector<std::string>{"SetupMenu"});
    // The command went through list 0, in front of the tree's page lists, so the open zone page in
    // list 4 is not reset as it would be by a choice in list 1.
    EXPECT_EQ(engine.LastControl, &list(0));
    EXPECT_TRUE(list(4).Visible);
    EXPECT_EQ(shownMenus(), before);
    EXPECT_TRUE(application.actions.empty());
}

TEST_F(VimsWindowModelTest, ShiftPlusAndMinusStepTheZoneOnItsPageAndAreNeverConsumed) {
    model.Event_Open();
    openZonePage();
    commands.calls.clear();
    // False means that the key is left for others to handle. It is returned in all four cases
    // here, also when the zone does step.
    EXPECT_FALSE(model.Event_KeyDown("+", false));
    EXPECT_TRUE(commands.calls.empty());
    EXPECT_FALSE(model.Event_KeyDown("+", true));
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ZoneChange 1"});
    // The recorded command did not move the zone, so the test does. From index 1 of 2 zones "+"
    // has nowhere to go, while "-" asks for zone 0.
    editState().CUR_Zone = 1;
    EXPECT_FALSE(model.Event_KeyDown("+", true));  // there is no third zone
    EXPECT_EQ(commands.calls.size(), 1u);
    EXPECT_FALSE(model.Event_KeyDown("-", true));
    EXPECT_EQ(commands.calls.back(), "ZoneChange 0");
}

TEST_F(VimsWindowModelTest, SwitchingTheChooserShowsTheParameterAgainInTheOtherOne) {
    editState().Pref_Control[3] = 0;
    model.Event_Open();
    model.HandleMenuItem("ModeMASTER");
    ASSERT_TRUE(engine.PARBOX.Visible);
    int reported = 0;
    // Counts the reports and passes them on, so the model still does its work. This has to come
    // after Event_Open, which binds Changed itself and would replace the counter.
    engine.PARBOX.Changed = [&](VIMSListClass& l) {
        ++reported;
        model.ParList_Changed(l);
    };
    engine.PARBOX.SelectRow(1);
    const std::string label = engine.PARBOX.rows.at(1);
    EXPECT_EQ(engine.LastControl, &engine.PARBOX);

    EXPECT_TRUE(model._OptionsPrefVB_Action(1));
    EXPECT_EQ(editState().Pref_Control[3], 1);
    // One report from SelectRow above and one from the switch, which selects the same row again so
    // that its value appears in the other chooser.
    EXPECT_EQ(reported, 2);  // shown again, as a new choice
    EXPECT_EQ(engine.PARBOX.ListIndex, 1);
    EXPECT_EQ(editState().SpeakText.rfind(label + " ", 0), 0u) << editState().SpeakText;
    EXPECT_FALSE(engine.ValueBoxL.Visible);
    EXPECT_FALSE(bar.find(VimsMenu::kPrefVB, 0)->checked);
    EXPECT_TRUE(bar.find(VimsMenu::kPrefVB, 1)->checked);

    // With no parameter list shown only the tick, the other chooser and the focus change.
    engine.ResetBoxes(0);
    // Shown by hand, so that the switch back to the list box can be seen to hide it.
    engine.ValueBoxC.Visible = true;
    // The name is in lower case and still finds its item.
    EXPECT_TRUE(model.HandleMenuItem("optionsprefvb", 0));
    EXPECT_EQ(reported, 2);
    EXPECT_FALSE(engine.ValueBoxC.Visible);
    EXPECT_TRUE(bar.find(VimsMenu::kPrefVB, 0)->checked);
    EXPECT_FALSE(bar.find(VimsMenu::kPrefVB, 1)->checked);
    // The hook gets the new style once for each switch, also when no parameter is shown.
    EXPECT_EQ(focused, (std::vector<int>{1, 0}));
}

TEST_F(VimsWindowModelTest, AParameterIsSpokenWithTheValueOfTheChooserInUse) {
    model.Event_Open();
    model.HandleMenuItem("ModeMASTER");
    // Row -1 means no row is chosen, so the selection that follows is a new choice. The same step
    // is repeated below before the row is chosen a second time.
    engine.PARBOX.SelectRow(-1);
    // Both choosers hold the same value, so the spoken text shows which one was read: the list's
    // value is spelled out as "C minus 1", the combo's is spoken as it stands.
    engine.ValueBoxL.rows = {"C-1", "C#-1"};
    engine.ValueBoxL.ListIndex = 0;
    engine.ValueBoxC.Text = "C-1";
    // The display leaves a chooser as it was for a row that names no parameter.
    engine.PARBOX.rows.push_back("No Such Parameter");
    const int row = static_cast<int>(engine.PARBOX.rows.size()) - 1;
    editState().Pref_Control[3] = 0;
    engine.PARBOX.SelectRow(row);
    EXPECT_EQ(editState().SpeakText, "No Such Parameter C minus 1");
    engine.PARBOX.SelectRow(-1);
    editState().Pref_Control[3] = 1;
    engine.PARBOX.SelectRow(row);
    EXPECT_EQ(editState().SpeakText, "No Such Parameter C-1");
}

TEST_F(VimsWindowModelTest, EffectChainOnlyTellsItIsNotThereYet) {
    model.Event_Open();
    model.HandleMenuItem("ModePROGRAM");
    // The path is compared before and after, since the item must not open a mode or a page.
    const std::string path = engine.StatV;
    EXPECT_TRUE(model.HandleMenuItem("EditEffect"));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"This feature is not yet available"});
    EXPECT_EQ(engine.StatV, path);
    EXPECT_TRUE(application.actions.empty());
}

TEST_F(VimsWindowModelTest, ItemsTheWindowDoesNotHandleGoToTheApplicationByName) {
    model.Event_Open();
    for (const char* name : {"MIDIMidiSetup", "OptionsSpeachEnable", "ReceiveDataSamples", "FileExit"}) {
        EXPECT_TRUE(model.HandleMenuItem(name));
    }
    // The window takes this one itself, so it is missing from the recorded actions although the
    // result is true as well.
    EXPECT_TRUE(model.HandleMenuItem("ModePROGRAM"));
    EXPECT_EQ(application.actions,
              (std::vector<std::string>{"MIDIMidiSetup", "OptionsSpeachEnable", "ReceiveDataSamples", "FileExit"}));
    model.setApplication(nullptr);
    // With no application attached, an item the window does not handle is reported as not handled.
    EXPECT_FALSE(model.HandleMenuItem("HelpAbout"));
}

TEST_F(VimsWindowModelTest, ASearchThePagesPrepareShowsTheBoxUntilTheNextChoice) {
    model.Event_Open();
    model.HandleMenuItem("ModePROGRAM");
    choose(1, "Select Program");
    choose(2, "By Program Name Search");
    EXPECT_TRUE(search.visible());
    EXPECT_EQ(search.SearchMode(), "By Program Name Search");
    // The page leaves its search in the engine's box, and the model takes it out when it hands it
    // to the search, so it is not applied twice.
    EXPECT_FALSE(engine.SearchBox.prepared.has_value());
    choose(2, "By Program Number");
    EXPECT_EQ(search.SearchMode(), "By Program Number");
    // A choice in an earlier list that prepares no search hides the box again.
    choose(1, "Select Channel");
    EXPECT_FALSE(search.visible());
}

TEST_F(VimsWindowModelTest, AfterClosingTheListsReportToNobody) {
    model.Event_Open();
    model.HandleMenuItem("ModeSETUP");
    model.Event_Close();
    for (const VIMSListClass& l : engine.LBOX) {
        EXPECT_FALSE(static_cast<bool>(l.Changed));
        EXPECT_FALSE(l.Visible);
    }
    EXPECT_FALSE(static_cast<bool>(engine.PARBOX.Changed));
    commands.calls.clear();
    // Names that arrive after closing find no list with the Edit Setup page, so they are dropped.
    engine.ADD_ZONES("Duo", {"A"}, 0);  // no list holds the setup's page any more
    EXPECT_TRUE(list(2).rows.empty());
}

}  // namespace

#include "editing/banks/bank_grid_rows.h"
#include "model/core/change_hub.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/stored_program_fixtures.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

// The window's search box selects the program on the current channel, or the setup, it lists.
class VimsWindowSearchTest : public store_fixtures::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Program_Banks_Module::MakeEditPrograms();
        // The one program in the store, under id 17, has to be written before a search is prepared
        // from it.
        store->Program.write(test_seam::key, 17).CopyFrom(stored_program_fixtures::wholeProgram({.name = "Grand Piano"}));
        model.Event_Open();
    }

    RozClass& engine = VIMS_Module::VIMC();
    BankSearch::SearchComboModel search;
    VIMSWindowModel model{engine, MenuBarAppROZ::instance(), search};
};

TEST_F(VimsWindowSearchTest, APickedProgramBecomesTheCurrentChannelsProgram) {
    editState().CUR_CHANNEL = 3;
    engine.Z_SEARCH(-1, "By Program Number");
    // Z_SEARCH only leaves the search with the engine; this call passes it to the search model,
    // and without it there would be no rows to pick from.
    model.syncSearch();
    ASSERT_EQ(search.rows().size(), 1u);
    EXPECT_EQ(search.rows()[0].text, "17 Grand Piano");
    search.Event_Change(0);
    EXPECT_EQ(editState().ZR5EDIT[3]->ProgramName(), "Grand Piano");
    // Channel 0 is checked as well, to prove that the pick went to the current channel alone.
    EXPECT_NE(editState().ZR5EDIT[0]->ProgramName(), "Grand Piano");
}

// The main window's grids as the app attaches them: the rows a pick selects there.
class RecordingGridRows final : public BankSearch::BankGridRows {
public:
    void SelectProgramRow(int id, bool scroll) override { rows.push_back({"program", id, scroll}); }
    void SelectSetupRow(int id, bool scroll) override { rows.push_back({"setup", id, scroll}); }
    struct Row {
        std::string grid;
        int id;
        bool scroll;
        // Lets the whole list be compared at once, with grid, id and scroll flag of each row.
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
};

// A pick selects the program's row of the main window's program grid without scrolling, and a
// setup's row of its setup grid, scrolled into view; with no main window nothing else happens.
TEST_F(VimsWindowSearchTest, APickSelectsItsRowInTheMainWindowsGrid) {
    engine.Z_SEARCH(-1, "By Program Number");
    model.syncSearch();
    search.Event_Change(0);  // no grid attached: the program is still chosen
    EXPECT_EQ(editState().ZR5EDIT[static_cast<std::size_t>(editState().CUR_CHANNEL)]->ProgramName(), "Grand Piano");

    RecordingGridRows grids;
    changeHub().attach<BankSearch::BankGridRows>(&grids);
    // The search is prepared again for the second pick, this time with the grids attached.
    engine.Z_SEARCH(-1, "By Program Number");
    model.syncSearch();
    search.Event_Change(0);
    platform::ByteBuffer setup(600);
    // A setup's name starts at its first byte, so writing "Duet" there names the setup stored
    // under id 42.
    for (std::size_t i = 0; i < 4; ++i) setup.setU8(i, static_cast<std::uint8_t>("Duet"[i]));
    store->Setup.write(test_seam::key, 42).CopyFrom(setup);
    engine.Z_SEARCH(-1, "By Setup Number");
    model.syncSearch();
    ASSERT_EQ(search.rows().size(), 1u);
    search.Event_Change(0);
    changeHub().detach<BankSearch::BankGridRows>(&grids);
    using Row = RecordingGridRows::Row;
    // The pick made before the grids were attached is not among them. The two rows differ in the
    // scroll flag: false for the program, true for the setup.
    EXPECT_EQ(grids.rows, (std::vector<Row>{{"program", 17, false}, {"setup", 42, true}}));
}

}  // namespace
