// A whole run: start-up, the splash's ticks, the main window, and the shut-down with what it saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/editor_shutdown.h"
#include "app/start/program_start.h"
#include "app_fixture.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/transport.h"
#include "support/write_seam.h"

namespace {

namespace fs = std::filesystem;
using app::Intr;
using app_test::AppTest;

// Runs the application from startProgram to Event_Close on a manual clock and checks the files
// left on disk and the messages shown. The splash does its work in ticks of Intr::kPeriodMs: the
// first loads the data folder, and after seven the main window is up. Event_Close then saves
// settings and data and puts what went wrong into one message. Whether the data folder is written
// depends on how its load went, which is why the tests stop the start-up at different ticks. The
// last test runs the shut-down steps on their own.
class ProgramRunTest : public AppTest {
protected:
    // With 0 ticks the program has started but loaded no data, with 1 the data is loaded, and with
    // 7 the start-up is complete.
    void startAndWait(int ticks) {
        ASSERT_TRUE(AppStart::startProgram({}));
        clock.advance(Intr::kPeriodMs * ticks);
    }
    static fs::path preferencesFile(const char* name) { return platform::preferencesFolder() / name; }
    static fs::path dataFile(const char* name) { return ZR5_File_Module::DataFolder() / name; }
};

TEST_F(ProgramRunTest, TheSplashLoadsTheDataThenOpensTheMainWindowAndQuitSavesEverything) {
    startAndWait(1);
    EXPECT_TRUE(app::dataFolderLoaded());
    EXPECT_TRUE(windows.calls.empty());
    // One tick has passed already, so these six make seven.
    clock.advance(Intr::kPeriodMs * 6);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Show VMAIN"});
    ASSERT_NE(app::splashWindow(), nullptr);
    EXPECT_FALSE(app::splashWindow()->isVisible());

    // Drops what the start-up may have said, so that the check below judges the quit alone.
    dialogs.messages.clear();
    app::App().Event_Close();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(fs::exists(preferencesFile("vzr5nmc.ini")));
    EXPECT_TRUE(fs::exists(preferencesFile("vzr5med.ini")));
    EXPECT_TRUE(fs::exists(dataFile("Program Data.dat")));
    EXPECT_EQ(transport().client, nullptr);
}

TEST_F(ProgramRunTest, QuitBeforeTheDataFolderWasLoadedLeavesItAlone) {
    startAndWait(0);
    app::App().Event_Close();
    EXPECT_TRUE(fs::exists(preferencesFile("vzr5nmc.ini")));
    // The folder is not even created. Saving a store that was never loaded could replace the
    // user's data with an empty one.
    EXPECT_FALSE(fs::exists(ZR5_File_Module::DataFolder()));
}

TEST_F(ProgramRunTest, AfterALoadThatFailedTheDataFolderIsNotSavedAtQuit) {
    ASSERT_TRUE(AppStart::startProgram({}));
    // The loader passed in throws in place of a real load. The exception is turned into a message
    // and does not leave loadDataFolder, and no tick follows that could load the folder properly.
    app::loadDataFolder([]() -> platform::Outcome { throw std::runtime_error("damaged store"); });
    app::App().Event_Close();
    EXPECT_TRUE(told("damaged store"));
    EXPECT_FALSE(fs::exists(ZR5_File_Module::DataFolder()));
}

TEST_F(ProgramRunTest, ADataFileThatCouldNotBeReadAtStartIsNotSavedOverAtQuit) {
    fs::create_directories(ZR5_File_Module::DataFolder());
    const std::string damaged = "this is no program bank";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // start-up reads it.
    std::ofstream(dataFile("Program Data.dat")) << damaged;
    startAndWait(7);
    // The start-up step shows the load's problem, once.
    EXPECT_EQ(std::count_if(dialogs.messages.begin(), dialogs.messages.end(),
                            [](const std::string& m) { return m.find("Program Data.dat") != std::string::npos; }),
              1);
    dialogs.messages.clear();

    app::App().Event_Close();
    // Protection goes file by file: the unreadable file keeps its bytes, while the setup file
    // beside it is written as usual.
    EXPECT_EQ(platform::readWholeFile(dataFile("Program Data.dat")), damaged);
    EXPECT_TRUE(fs::exists(dataFile("Setup Data.dat")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("left as it was"), std::string::npos);
}

TEST_F(ProgramRunTest, EverySavingStepRunsAndTheirFailuresAreToldTogether) {
    startAndWait(7);
    dialogs.messages.clear();
    // Neither settings file can be written where a folder stands in its place.
    fs::remove(preferencesFile("vzr5nmc.ini"));
    // create_directories throws where a plain file stands in the path, hence the removal first.
    // The inner folder keeps the outer one from being empty, so a simple remove cannot clear it
    // either.
    fs::create_directories(preferencesFile("vzr5nmc.ini") / "x");
    fs::create_directories(preferencesFile("vzr5med.ini") / "x");

    app::App().Event_Close();
    EXPECT_TRUE(fs::exists(dataFile("Program Data.dat")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& told = dialogs.messages[0];
    // rfind with position 0 looks only at the start of the text, so this checks that the message
    // begins with the sentence.
    EXPECT_EQ(told.rfind("Not everything could be saved when the program closed:", 0), 0u);
    EXPECT_NE(told.find("vzr5nmc.ini"), std::string::npos);
    EXPECT_NE(told.find("vzr5med.ini"), std::string::npos);
}

// A silent instrument: the question whether to ask again for an unanswered object stands when the
// user quits. The quit saves everything and withdraws it, while the application object still lives.
TEST_F(ProgramRunTest, AQuitWithdrawsTheQuestionStandingAboutAnUnansweredRequestAndSavesEverything) {
    startAndWait(7);
    transport().I_O_I.REQUEST_ROM_ONE(138, 12, 12, 0, 0);
    // Two periods of the repeat timer pass without an answer, which brings up the question about
    // object 12.
    clock.advance(2 * ClockWin::kTimerRRPeriodMs);
    ASSERT_EQ(dialogs.standing(), std::vector<std::string>{"Request object ID# 12 again?"});
    dialogs.messages.clear();

    app::App().Event_Close();
    // The quit itself must take the question down, as nobody answers it here.
    EXPECT_TRUE(dialogs.standing().empty()) << "the question outlived the quit";
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(fs::exists(preferencesFile("vzr5nmc.ini")));
    EXPECT_TRUE(fs::exists(preferencesFile("vzr5med.ini")));
    EXPECT_TRUE(fs::exists(dataFile("Program Data.dat")));
}

TEST_F(ProgramRunTest, WhatAFactorySetCouldNotLoadIsShownOnceByTheStartUpStep) {
    // No data folder: the songs come from a factory text that names ids beyond the store.
    resources.write("ZR5N_SongData.dat", store_fixtures::smallRecord("Song*Dat*>", 5120, "song") + "9999");
    startAndWait(7);
    // The store ends at id 5120, so the first id skipped is 5121.
    const std::string skipped = "Some songs were not loaded. Ids outside 0 to 5120 were skipped: 5121 to 9999.";
    EXPECT_EQ(std::count_if(dialogs.messages.begin(), dialogs.messages.end(),
                            [&](const std::string& m) { return m.find(skipped) != std::string::npos; }),
              1);
}

TEST_F(ProgramRunTest, ARecordThatCannotBeSavedIsToldOnceInTheQuitsReport) {
    startAndWait(7);
    dialogs.messages.clear();
    // Algorithm 5 holds its own record's end mark: its record is left out of the file.
    ASSERT_TRUE(editState().ZR5OBJ->Alg.write(test_seam::key, 5).CopyFrom(platform::ByteBuffer::fromString("12345<Alg**Data000567890")));

    app::App().Event_Close();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string refused =
        "Some algorithms could not be saved, because their data holds the end mark of their own record: 5.";
    const std::string& told = dialogs.messages[0];
    EXPECT_NE(told.find(refused), std::string::npos) << told;
    // The first and the last place of the sentence are the same only if it occurs once.
    EXPECT_EQ(told.find(refused), told.rfind(refused)) << told;
}

// The step lambdas below capture nothing, so they record their names at namespace scope. The
// vector outlives a test and is cleared before use.
std::vector<std::string> ran;

TEST_F(AppTest, ShutDownStepsAllRunAndReportWhatWentWrongInOrder) {
    ran.clear();
    // An empty string means success. The steps cover success, an exception, a message together
    // with a returned problem, and a success after failures, which shows that nothing cuts the run
    // short.
    const EditorShutdown::Step steps[] = {
        {"first", [] { ran.push_back("first"); return std::string(); }},
        {"second", []() -> std::string { ran.push_back("second"); throw std::runtime_error("boom"); }},
        {"third",
         [] {
             ran.push_back("third");
             platform::dialogs().message("told by the third");
             return std::string("third failed");
         }},
        {"fourth", [] { ran.push_back("fourth"); return std::string(); }},
    };
    const std::vector<std::string> problems = EditorShutdown::runSteps(steps);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    // Problems keep the order of the steps. Within the third, the message shown while it ran comes
    // before the string it returned, and an exception is reported under its step's name.
    EXPECT_EQ(problems,
              (std::vector<std::string>{"Saving the second failed: boom", "told by the third", "third failed"}));
    EXPECT_TRUE(dialogs.messages.empty());
    // While the steps run, their messages are collected instead of shown; afterwards the previous
    // dialogs object must be back in place.
    EXPECT_EQ(&platform::dialogs(), &dialogs);
}

}  // namespace
