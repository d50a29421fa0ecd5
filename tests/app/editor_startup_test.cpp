// The start-up: the early start-up, the editor start-up of the application's open event, and what a
// failing step does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_window/editor_startup.h"
#include "app/main_window/qt_menu_bar.h"
#include "app/shell/shell_state.h"
#include "app/start/program_start.h"
#include "app_fixture.h"
#include "codec/codec_state.h"
#include "midi/transport.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/control/parameter_control.h"
#include "params/control/program_page_controls.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "widgets/skin/widget_state.h"
#include "widgets/windows/on_mac.h"
#include "support/write_seam.h"

namespace {

using app_test::AppTest;

// Most tests here go through start(), then read the global states or the menu bar that the
// start-up left behind. Anything the start-up should find, such as a preferences file, has to be
// in place before that call.
class EditorStartupTest : public AppTest {
protected:
    // The order matters: the early start-up makes the application object that the open event is
    // then sent to. A test that wants the state between the two calls EarlyStartup alone.
    void start(AppStart::StartOptions options = {}) {
        AppStart::EarlyStartup(options);
        app::App().Event_Open();
    }

    // Each pair is a line index counted from 0 and its text; lines not named are left empty. {5,
    // "77"} therefore fills the sixth line of the file. The index is not checked and must stay
    // below 57.
    static void writePreferences(const std::vector<std::pair<int, std::string>>& lines) {
        std::vector<std::string> file(57);
        for (const auto& [line, text] : lines) file[static_cast<std::size_t>(line)] = text;
        std::ofstream out(platform::preferencesFolder() / "vzr5nmc.ini");
        for (const std::string& text : file) out << text << '\n';
    }

    // Hidden items are left out and separators appear as "-", so a comparison covers the order and
    // grouping of a menu as well as its captions.
    static std::vector<std::string> shownCaptions(const char* menu) {
        std::vector<std::string> captions;
        for (const auto* item : app::App().MenuBar().children(menu)) {
            if (item->visible) captions.push_back(item->text);
        }
        return captions;
    }
};

TEST_F(EditorStartupTest, UntilTheEditorStartsTheDeveloperBarIsTheApplicationsBar) {
    AppStart::EarlyStartup({});
    // Compares addresses, since the question is which bar object is in use and not whether two
    // bars look alike.
    EXPECT_EQ(&app::App().MenuBar(), &app::MenuBarAppDeb());
    EXPECT_NE(app::App().MenuBar().find("ModelMenu"), nullptr);
    EXPECT_NE(app::App().MenuBar().find("DebugMenu"), nullptr);
    EXPECT_EQ(app::App().version.shortVersion, "3.1.0");
    EXPECT_EQ(app::App().version.build, 111);
    EXPECT_TRUE(app::App().hasMenuHandler("DebugToolsMaster"));
}

TEST_F(EditorStartupTest, WithoutPreferencesTheEditorStartsWithItsDefaults) {
    start();
    EXPECT_EQ(editState().Pref_Control[0], 1);
    EXPECT_EQ(editState().MIDIVolume, 100);
    EXPECT_EQ(editState().Octave, 60);
    EXPECT_EQ(transport().Chunk_Size_IN, 2048);
    EXPECT_EQ(transport().Chunk_Size_OUT, 1024);
    EXPECT_EQ(codecState().Model_ID, 24);
    EXPECT_TRUE(codecState().OFF_LINE);
    EXPECT_TRUE(shellState().MACX);
    EXPECT_GT(shellState().ScreenRes, 0);
    EXPECT_FALSE(editState().SpeachON);
}

TEST_F(EditorStartupTest, TheEditorsObjectsAndTablesExistAndMidiIsOpenedOffLine) {
    start();
    ASSERT_NE(editState().ZR5OBJ, nullptr);
    ASSERT_NE(editState().ZR5MASTER, nullptr);
    for (int channel = 0; channel < 16; ++channel) {
        EXPECT_NE(editState().ZR5EDIT[static_cast<std::size_t>(channel)], nullptr);
        EXPECT_EQ(editState().CUR_Prg[static_cast<std::size_t>(channel)], 1);
    }
    EXPECT_EQ(editState().ZR5EDIT[16], nullptr);
    EXPECT_EQ(editState().CUR_Prg[16], 0);
    EXPECT_EQ(editState().CUR_SetNo, 1);
    EXPECT_NE(New_ProgramModule::layerControl(0), nullptr);
    EXPECT_NE(New_SetupModule::setupControl(2), nullptr);
    EXPECT_FALSE(widgetState().ContrLabSurf[0].isNull());
    EXPECT_TRUE(widgetState().LedRd[0].isNull()) << "the LED sets wait for the first control that shows one";
    EXPECT_NE(transport().client, nullptr);
    EXPECT_NE(MIDI_OSX_Module::offlineStatus(), "");
    // Failing to get a MIDI client does not stop the start-up: it is reported once and the editor
    // goes on off line. Counting this one text leaves room for other messages.
    EXPECT_EQ(std::count(dialogs.messages.begin(), dialogs.messages.end(), "Couldn't create a MIDI Client..."), 1);
    const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
    // The stored path ends with the separator, so a file name can be added to it directly.
    EXPECT_EQ(shellState().app_pref_path, platform::preferencesFolder().string() + separator);
}

// The parameter controls read what they show and edit from the programs in edit: a control that
// read nothing would start every drag and step from 0 and send a wrong value.
TEST_F(EditorStartupTest, TheParameterControlsReadTheProgramsInEditValues) {
    start();
    // Written after the start-up, so the controls must look the value up when asked and not keep
    // one from when they were made. Here channel 2 gets 9 for common parameter 37, and the control
    // at index 37 must then read 9 for channel 2.
    New_ProgramModule::PRG_COM_SET(test_seam::key, 2, 37, 9);
    // Channel 3, layer 1, parameter 76, value -6; the negative number also shows that the sign
    // survives the way to the control.
    New_ProgramModule::PRG_LAY_SET(test_seam::key, 3, 1, 76, -6);
    StSVirPRGCont& common = parameterState().STSCOM[37];
    common.TakeStoredValue(2, 0);
    EXPECT_EQ(common.mValue, 9);
    StSVirPRGCont* layer = New_ProgramModule::layerControl(76);
    ASSERT_NE(layer, nullptr);
    layer->TakeStoredValue(3, 1);
    EXPECT_EQ(layer->mValue, -6);
}

TEST_F(EditorStartupTest, TheEditionsBarReplacesTheDeveloperBarWithItsHiddenItemsAndVersion) {
    start();
    EXPECT_EQ(&app::App().MenuBar(), &app::MenuBarAppZRN());
    // Captions are compared exactly, including the space after the dots in the first one.
    std::vector<std::string> file{"Save ZR5 All Data As... ", "Load ZR5 Data File", "-", "Preferences"};
    if (!Widgets::kOnMac) file.push_back("Exit");  // the Mac quits from its application menu
    EXPECT_EQ(shownCaptions("FileMenu"), file);
    EXPECT_EQ(shownCaptions("EditMenu"), (std::vector<std::string>{"Copy", "Paste", "-", "Write", "Rename"}));
    EXPECT_EQ(shownCaptions("OptionsMenu"),
              (std::vector<std::string>{"Mouse Piano", "CC Sliders", "-", "Speach Enable ON/OFF"}));
    EXPECT_EQ(shownCaptions("HelpMenu"),
              (std::vector<std::string>{"About", "User's Guide", "Help On-Line", "-", "Version Velmarin"}));
    // The developer bar stays as it was built.
    for (const auto& item : app::MenuBarAppDeb().items()) EXPECT_TRUE(item.visible) << item.name;
    // The longer version caption goes only to the bar in use: here the developer bar keeps the
    // short one, while a start with the developer option gives it the long one.
    EXPECT_EQ(app::MenuBarAppDeb().find("HelpVersion")->text, "Version");
}

// Off the Mac the File menu's Exit is the way out: it shows with Ctrl+Q, and choosing it quits the
// way every other quit does.
TEST_F(EditorStartupTest, OffTheMacTheFileMenuShowsExitWithCtrlQAndItQuits) {
    if (Widgets::kOnMac) GTEST_SKIP() << "the application menu's Quit serves on the Mac";
    start();
    const app::MenuBarModel::Item* exit = app::MenuBarAppZRN().find("FileExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->visible);
    EXPECT_TRUE(shellState().MACX) << "MACX keeps its other uses";

    // A real Qt bar is built from the model so that visibility and shortcut are read from the
    // action the user would trigger. Triggering it runs through chooseMenuItem to the recorded
    // windows calls.
    QMenuBar bar;
    auto* built = new app::QtMenuBar(app::App().MenuBar(), bar, &app::chooseMenuItem);
    QAction* item = built->action("FileExit");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Calls recorded during the start-up are dropped, because the check below expects the quit to
    // be the only entry.
    windows.calls.clear();
    dialogs.questionAnswers = {0};  // "Quit", should the preferences ask first
    item->trigger();
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Quit 0"});
}

TEST_F(EditorStartupTest, DeveloperOptionKeepsTheDeveloperBarWithEveryItem) {
    // Only the form with two dashes counts. The single-dash form and the stray word are passed
    // over without an error.
    EXPECT_TRUE(AppStart::parseArguments({"--developer"}).developer);
    EXPECT_FALSE(AppStart::parseArguments({"-developer", "x"}).developer);
    start({.developer = true});
    EXPECT_EQ(&app::App().MenuBar(), &app::MenuBarAppDeb());
    EXPECT_TRUE(app::MenuBarAppDeb().find("ZR5forROZ")->visible);
    EXPECT_TRUE(app::MenuBarAppDeb().find("FileExit")->visible);
    EXPECT_EQ(app::MenuBarAppDeb().find("HelpVersion")->text, "Version Velmarin");
}

TEST_F(EditorStartupTest, PreferencesReadAtStartWinOverTheStartValues) {
    writePreferences({{5, "77"}, {22, "-1"}, {38, "512"}, {39, "0"}, {41, "1"}});
    start();
    EXPECT_EQ(editState().MIDIVolume, 77);
    EXPECT_EQ(editState().Pref_Control[0], -1);
    EXPECT_EQ(transport().Chunk_Size_IN, 512);
    EXPECT_EQ(transport().Chunk_Size_OUT, 1024);
    EXPECT_TRUE(editState().SpeachON);
    // The tick in the menu has to follow the flag read from the file, or the first choice of the
    // item would seem to do the opposite.
    EXPECT_TRUE(app::MenuBarAppZRN().find("OptionsSpeachEnable")->checked);
}

// Kept outside the test so that the third step can set it without capturing anything.
bool ranThird = false;

TEST(EditorStartupSteps, TheFirstFailingStepStopsTheStartUpAndIsNamed) {
    // Reset here because the variable outlives the test and would keep its value if the tests were
    // repeated in one process.
    ranThird = false;
    const EditorStartup::Step steps[] = {
        {1, "first", [] {}},
        {2, "second", [] { throw std::runtime_error("no room"); }},
        {3, "third", [] { ranThird = true; }},
    };
    // Caught by hand because the step number and the text are both examined. FAIL() leaves the
    // test at once if nothing was thrown.
    try {
        EditorStartup::runSteps(steps);
        FAIL() << "the start-up went on";
    } catch (const EditorStartup::StartupError& error) {
        // The number comes from the step's own entry, and the text joins number, name and the
        // original error: 2, "second" and "no room".
        EXPECT_EQ(error.stepNumber, 2);
        EXPECT_EQ(std::string(error.what()), "Start-up step 2 (second) failed: no room");
    }
    EXPECT_FALSE(ranThird);
}

TEST_F(EditorStartupTest, AFailedStartIsShownAndEndsWithoutOpeningOrSavingAnything) {
    // A preferences folder that cannot be made: a file stands where its parent folder should be.
    const std::filesystem::path blocker = platform::preferencesFolder() / "not-a-folder";
    // The temporary stream closes at the end of the statement, so the file exists on disk before
    // the start-up runs.
    std::ofstream(blocker) << "x";
    // No folder can be made below a regular file, so creating "prefs" fails whatever rights the
    // user has. The blocker's path was worked out before the variable changes.
    setenv("XDG_CONFIG_HOME", (blocker / "prefs").c_str(), 1);

    // The failure comes back as false together with one message; no exception reaches the caller.
    EXPECT_FALSE(AppStart::startProgram({}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("The program could not start."), std::string::npos);
    EXPECT_NE(dialogs.messages[0].find("step 7 (system folders)"), std::string::npos);
    // The failing step comes before the editor's objects and the MIDI client are made, so both are
    // still null.
    EXPECT_EQ(editState().ZR5OBJ, nullptr);
    EXPECT_EQ(transport().client, nullptr);
    // The cast gives null for every other kind of window, so this fails only if a splash window is
    // still around.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_EQ(qobject_cast<app::SplashWindow*>(window), nullptr);
    }
}

TEST_F(EditorStartupTest, OnlyOneApplicationObjectExists) {
    AppStart::EarlyStartup({});
    // EarlyStartup has already made the application object, so asking for another throws and does
    // not replace the first.
    EXPECT_THROW(app::NewAppInstance(false), std::logic_error);
}

TEST(SystemFolders, TheProgramsFolderIsThePathUpToItsLastSeparator) {
    // The separator stays in the result, so a file name can follow it directly. A separator at the
    // very start still counts and gives "/", while a path without one gives an empty folder.
    EXPECT_EQ(MacModule::FolderOfPath("/opt/zr5n/bin/zr5n-editor"), "/opt/zr5n/bin/");
    EXPECT_EQ(MacModule::FolderOfPath("/zr5n-editor"), "/");
    EXPECT_EQ(MacModule::FolderOfPath("zr5n-editor"), "");
    EXPECT_EQ(MacModule::FolderOfPath(""), "");
}

}  // namespace
