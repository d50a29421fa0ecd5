// Whole-file saving: a file is replaced whole, a failed save keeps the old file and answers the
// problem, and a data folder is made on its first use.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data_folder_fixture.h"
#include "file_size_limit.h"
#include "files/opening/file_manager.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"

namespace {

namespace fs = std::filesystem;

// Saving answers its problems through the returned Outcome. The scripted dialogs are installed
// only to show that no message is raised along the way, since telling the user is left to the
// caller.
class FileSavingTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setDialogs(&dialogs); }
    void TearDown() override { platform::setDialogs(nullptr); }

    static fs::path inPreferences(const std::string& name) { return platform::preferencesFolder() / name; }

    data_folder_test::PreferencesFolder folder;
    platform::ScriptedDialogs dialogs;
};

TEST_F(FileSavingTest, SaveFileReplacesTheWholeFile) {
    const std::string path = inPreferences("Bank.5pb").string();
    // The old content is longer than the new, so leftover bytes would show if the file were
    // overwritten in place.
    ASSERT_TRUE(MacModule::Save_File(path, "a much longer old content"));
    const std::string bytes("new\0\r\n", 6);
    EXPECT_TRUE(MacModule::Save_File(path, bytes));
    EXPECT_EQ(platform::readWholeFile(path), bytes);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FileSavingTest, SaveFileIntoAMissingFolderFailsAndCreatesNothing) {
    const fs::path missing = inPreferences("no such folder");
    const platform::Outcome saved = MacModule::Save_File((missing / "x.5pr").string(), "data");
    EXPECT_FALSE(saved);
    // Save_File does not make the parent folder; Save_File_Folder, tested below, does.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_NE(saved.text().find("x.5pr"), std::string::npos) << saved.text();
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
}

TEST_F(FileSavingTest, AFailedSaveKeepsTheOldFileAndAnswersWhy) {
    const std::string path = inPreferences("vz5.5prl").string();
    ASSERT_TRUE(MacModule::Save_File(path, "old library"));
    platform::Outcome saved;
    {
        // The old text fits in 32 bytes and the new 4096 do not, so the write fails. The inner
        // block lifts the limit again before the results are read.
        FileSizeLimit limit(32);
        saved = MacModule::Save_File(path, std::string(4096, 'x'));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(platform::readWholeFile(path), "old library");
    EXPECT_NE(saved.text().find("Cannot write"), std::string::npos) << saved.text();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FileSavingTest, SaveFileFolderMakesTheFolderOnFirstUse) {
    EXPECT_TRUE(MacModule::Save_File_Folder("ZR5N Data", "Alg Data.dat", "algorithms"));
    EXPECT_EQ(platform::readWholeFile(inPreferences("ZR5N Data") / "Alg Data.dat"), "algorithms");
    // The folder exists by now, which must not count as a failure, and the file is replaced, not
    // added to.
    EXPECT_TRUE(MacModule::Save_File_Folder("ZR5N Data", "Alg Data.dat", "again"));
    EXPECT_EQ(platform::readWholeFile(inPreferences("ZR5N Data") / "Alg Data.dat"), "again");

    // A plain file where the folder should be: answered, and the file is left alone.
    ASSERT_EQ(platform::writeFileAtomic(inPreferences("Blocked"), "in the way"), "");
    // The folder cannot be made because a file already has its name, so nothing may be written and
    // the text must name the folder as the cause.
    const platform::Outcome blocked = MacModule::Save_File_Folder("Blocked", "x.dat", "data");
    EXPECT_EQ(platform::readWholeFile(inPreferences("Blocked")), "in the way");
    EXPECT_NE(blocked.text().find("Cannot create the data folder"), std::string::npos) << blocked.text();
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
