// Every file dialog goes through SetFileDial: titles, filters, offered names, extension completion,
// and the whole file moved through FILEMANData.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/opening/file_manager.h"
#include "files/records/file_state.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/file_dialogs.h"

namespace {

namespace fs = std::filesystem;
using namespace QSR_FileM_Module;

// Scripted dialogs stand in for the real ones: chooser records every request and gives out its
// answers in order, and messages collects what would be told to the user. With no answer left, a
// dialog counts as cancelled. Tests call SetFileDial with a kind code, a mode and a name, then
// check the result, the requests and fileState(), which this fixture does not reset between tests.
class FileDialogCalls : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for the tests within one process.
        static int serial = 0;
        folder = fs::temp_directory_path() /
                 ("zr5n-file-dialogs-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(folder);
        // The platform is given pointers to members of this fixture, so TearDown has to take them
        // back before the fixture is destroyed.
        platform::setDialogs(&messages);
        platform::setFileDialogs(&chooser);
    }
    void TearDown() override {
        platform::setDialogs(nullptr);
        platform::setFileDialogs(nullptr);
        // With an error code, remove_all does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
    platform::ScriptedDialogs messages;
    platform::ScriptedFileDialogs chooser;
};

TEST_F(FileDialogCalls, OfferedNamesLoseEveryCharacterThatCannotStandInAFileName) {
    struct Case {
        std::string given;
        std::string offered;
    };
    // Each unfit character becomes one space and runs are not merged: in the fifth row the colon
    // and backslash give two spaces, and so do the last two characters. The length 13 keeps the
    // zero byte inside the last name.
    const Case cases[] = {
        {"a/b/c", "a b c"},
        {"Piano 1.2/3", "Piano 1 2 3"},
        {"rock'n'roll's", "rock n roll s"},
        {"", ""},
        {"C:\\x;y,z?*", "C  x y z  "},
        {std::string("tab\there\0nul\x7F", 13), "tab here nul "},
    };
    for (const Case& c : cases) EXPECT_EQ(GetRidOdWildCh(c.given), c.offered) << c.given;
}

// The name a save proposes is the name as it shows, made fit for a file name: no control byte, no
// fill, and 8-bit bytes as the characters they stand for.
TEST_F(FileDialogCalls, ASaveProposesTheNameAsItShows) {
    // Control bytes turn into spaces and the end is then trimmed, so the \x02 after "Name" leaves
    // nothing. The byte E9 is proposed as the two UTF-8 bytes C3 A9, and the dot becomes a space.
    const struct {
        std::string name;
        std::string proposed;
    } cases[] = {
        {"Instr Organ 003     ", "Instr Organ 003"},
        {"Ctl\x01Name\x02", "Ctl Name"},
        {std::string("Pad\0\0\0", 6), "Pad"},
        {"Caf\xE9 Pad.2", "Caf\xC3\xA9 Pad 2"},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so that request 0 is the one this row made.
        chooser.requests.clear();
        (void)SetFileDial(13, kModeSave, c.name);
        ASSERT_EQ(chooser.requests.size(), 1u);
        EXPECT_EQ(chooser.requests[0].suggestedName, c.proposed) << c.name;
    }
}

TEST_F(FileDialogCalls, SaveCompletesTheExtensionOfItsKind) {
    struct Case {
        int code;
        const char* typed;
        const char* written;
    };
    // The code gives the extension to add, .5pb for 10. An extension of another known kind is
    // kept, as in "Bank.5pr", while an unknown one counts as part of the name: "Bank.txt" becomes
    // "Bank.txt.5pb". "B" is shorter than any extension.
    const Case cases[] = {
        {10, "Bank", "Bank.5pb"},     {10, "Bank.5pb", "Bank.5pb"}, {10, "Bank.5pr", "Bank.5pr"},
        {10, "Bank.txt", "Bank.txt.5pb"}, {17, "Maps.vmap", "Maps.vmap"}, {20, "Vel", "Vel.vvsb"},
        {10, "B", "B.5pb"},
    };
    for (const Case& c : cases) {
        // The zero byte in the middle shows that the data is written by its length and not up to
        // the first zero.
        fileState().FILEMANData = std::string("bank\0text", 9);
        chooser.answers = {path(c.typed)};
        EXPECT_TRUE(SetFileDial(c.code, kModeSave, "My Bank").done) << c.typed;
        // The state holds the completed path, not the one typed in the dialog.
        EXPECT_EQ(fileState().FILEMANFileName, path(c.written)) << c.typed;
        EXPECT_EQ(platform::readWholeFile(path(c.written)), fileState().FILEMANData) << c.typed;
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FileDialogCalls, DialogsAreTitledAndFilteredByTheirFileType) {
    // Only the dialogs asked for matter here, not whether a file was chosen.
    (void)SetFileDial(13, kModeSave, "Grand/Piano");
    (void)SetFileDial(13, kModeOpen, "ignored");
    (void)SetFileDial(4, kModeSave, "");
    ASSERT_EQ(chooser.requests.size(), 3u);
    // Requests stand in the order of the calls. The references stay valid because no further
    // dialog is asked for in this test.
    const platform::FileDialogRequest& save = chooser.requests[0];
    EXPECT_EQ(save.mode, platform::FileDialogMode::Save);
    EXPECT_EQ(save.title, "Save ZR5 Program As...");
    EXPECT_EQ(save.filter.displayName, "ZR5 Program");
    EXPECT_EQ(save.filter.extension, ".5pr");
    EXPECT_EQ(save.suggestedName, "Grand Piano");
    const platform::FileDialogRequest& open = chooser.requests[1];
    EXPECT_EQ(open.mode, platform::FileDialogMode::Open);
    EXPECT_EQ(open.title, "Load ZR5 Program");
    // The name passed in is not offered when opening.
    EXPECT_EQ(open.suggestedName, "");
    // The two spaces are expected: this kind's display name ends in a space, and " As..." brings
    // its own.
    EXPECT_EQ(chooser.requests[2].title, "Save ZR5 FX Preset Bank  As...");
    // DefExt follows the latest dialog, here kind 4.
    EXPECT_EQ(fileState().DefExt, ".5xf");
}

TEST_F(FileDialogCalls, OpenFillsTheDataWithTheWholeFile) {
    // A zero byte, an 8-bit byte and a CR LF pair would each show a read that stops early or
    // converts line ends.
    const std::string bytes("\0\xFF\r\nraw", 7);
    ASSERT_EQ(platform::writeFileAtomic(path("a.5pr"), bytes), "");
    ASSERT_EQ(platform::writeFileAtomic(path("empty.5pr"), ""), "");
    // The empty file comes second, so its read must clear the seven bytes of the first and still
    // count as done, not as cancelled.
    chooser.answers = {path("a.5pr"), path("empty.5pr")};
    EXPECT_TRUE(SetFileDial(13, kModeOpen, "").done);
    EXPECT_EQ(fileState().FILEMANData, bytes);
    EXPECT_EQ(fileState().FILEMANFileName, path("a.5pr"));
    EXPECT_TRUE(SetFileDial(13, kModeOpen, "").done);
    EXPECT_EQ(fileState().FILEMANData, "");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FileDialogCalls, CancelledOrRefusedCallsAreNotDoneAndNoProblem) {
    // A cancelled open empties the data; a cancelled save writes nothing and keeps it.
    fileState().FILEMANData = "before";
    EXPECT_TRUE(SetFileDial(13, kModeOpen, "").cancelled());
    EXPECT_EQ(fileState().FILEMANData, "");
    fileState().FILEMANData = "to save";
    EXPECT_TRUE(SetFileDial(13, kModeSave, "x").cancelled());
    EXPECT_EQ(fileState().FILEMANData, "to save");
    // The name is taken over even though the save was cancelled.
    EXPECT_EQ(fileState().FILEMANFileName, "x");
    EXPECT_TRUE(fs::is_empty(folder));
    // No dialog for another mode or an unknown kind.
    chooser.requests.clear();
    // Mode 3 is neither open nor save, and 0 and 23 lie just outside the kinds 1 to 22. Since no
    // answers are set, the empty request list below is what proves that no dialog came up.
    EXPECT_TRUE(SetFileDial(13, 3, "x").cancelled());
    EXPECT_TRUE(SetFileDial(0, kModeOpen, "x").cancelled());
    EXPECT_TRUE(SetFileDial(23, kModeSave, "x").cancelled());
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FileDialogCalls, FilesThatCannotBeReadOrWrittenAnswerTheProblem) {
    // A folder whose name looks like a program file can be chosen, but not read as one.
    fs::create_directories(folder / "a folder.5pr");
    chooser.answers = {path("a folder.5pr"), path("missing.5pr")};
    const FileDialResult folderRead = SetFileDial(13, kModeOpen, "");
    EXPECT_FALSE(folderRead.done);
    EXPECT_EQ(folderRead.outcome.text(), "The file \"" + path("a folder.5pr") + "\" cannot be read.");
    const FileDialResult missingRead = SetFileDial(13, kModeOpen, "");
    // Neither done nor cancelled is the third result, a failure, and its reason is in outcome.
    EXPECT_FALSE(missingRead.done || missingRead.cancelled());

    // A save into a folder that does not exist fails and says why.
    fileState().FILEMANData = "data";
    chooser.answers = {path("no such folder/Bank.5pb")};
    const FileDialResult saved = SetFileDial(10, kModeSave, "Bank");
    EXPECT_FALSE(saved.done || saved.cancelled());
    // Only the file name is looked for, so the rest of the wording may change.
    EXPECT_NE(saved.outcome.text().find("Bank.5pb"), std::string::npos) << saved.outcome.text();
    EXPECT_TRUE(messages.messages.empty()) << "the caller tells it";
    // Load_File by path gives the empty text for all of these.
    EXPECT_EQ(Load_File(path("missing.5pr")), "");
    EXPECT_EQ(Load_File(path("a folder.5pr")), "");
    EXPECT_EQ(Load_File(""), "");
}

}  // namespace
