// The data folder when things go wrong: every failed write is answered to the caller and leaves the
// old file whole, and a file that could not be read at start is never saved over.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "data_folder_fixture.h"
#include "support/write_seam.h"

namespace data_folder_test {
namespace {

using platform::ByteBuffer;
namespace Files = ZR5_File_Module;

class DataFolderFailures : public DataFolderTest {};

// Runs the action while this process may write no file longer than a few bytes.
template <class Action>
void withTinyFiles(Action action) {
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

TEST_F(DataFolderFailures, AFailedSaveIsToldAndLeavesTheOldFiles) {
    ASSERT_TRUE(Files::PreSave_App());
    const std::optional<std::string> oldPrograms = readDataFile("Program Data.dat");
    const std::optional<std::string> oldSetups = readDataFile("Setup Data.dat");
    ASSERT_TRUE(oldPrograms && oldSetups);

    // A change of each kind, so that every file is written (a file that already holds its text is not).
    store->Program.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString(bytesFor(1, 300)));
    store->Setup.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString(bytesFor(1, 400)));
    store->FXXChain.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString(bytesFor(1, 300)));
    store->Song.write(test_seam::key, 1).CopyFrom(ByteBuffer::fromString(bytesFor(1, 300)));
    platform::Outcome closing;
    platform::Outcome songs;
    withTinyFiles([&] {
        closing = Files::PreSave_App();
        songs = Files::FILE_OBJ_SAVE(112);
    });

    // Every step ran and each failure is answered: one problem for the close, one for the songs;
    // the callers show them.
    for (const char* file : {"Program Data.dat", "Setup Data.dat", "FX Chain Data.dat"}) {
        EXPECT_NE(closing.text().find(file), std::string::npos) << file;
    }
    // Told in the order of the close, whatever order the texts are made in.
    EXPECT_LT(closing.text().find("Program Data.dat"), closing.text().find("FX Chain Data.dat"));
    EXPECT_LT(closing.text().find("FX Chain Data.dat"), closing.text().find("Setup Data.dat"));
    EXPECT_NE(songs.text().find("Song Data.dat"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readDataFile("Program Data.dat"), oldPrograms);
    EXPECT_EQ(readDataFile("Setup Data.dat"), oldSetups);
    EXPECT_FALSE(readDataFile("Song Data.dat"));
}

TEST_F(DataFolderFailures, TheNextStartRemovesWhatASaveCutShortLeft) {
    // A save killed while it wrote leaves its temporary files (partial copies) beside the data files.
    ASSERT_TRUE(Files::PreSave_App());
    const std::optional<std::string> programs = readDataFile("Program Data.dat");
    writeDataFile(".Program Data.dat.tmp-Ab12Cd", "half a program file");
    writeDataFile(".Song Data.dat.tmp-zZ9yY8", "half a song file");
    writeDataFile("my notes.txt", "the user's own file");

    ASSERT_TRUE(Files::Load_ALL_ZR5(""));
    EXPECT_FALSE(readDataFile(".Program Data.dat.tmp-Ab12Cd"));
    EXPECT_FALSE(readDataFile(".Song Data.dat.tmp-zZ9yY8"));
    EXPECT_EQ(readDataFile("my notes.txt"), "the user's own file");
    EXPECT_EQ(readDataFile("Program Data.dat"), programs);
}

TEST_F(DataFolderFailures, AFolderThatCannotBeMadeIsTold) {
    // A plain file where the data folder should be.
    ASSERT_EQ(platform::writeFileAtomic(Files::DataFolder(), "in the way"), "");
    const platform::Outcome saved = Files::PreSave_App();
    EXPECT_NE(saved.text().find("Cannot create the data folder"), std::string::npos) << saved.text();
}

TEST_F(DataFolderFailures, FilesThatFailedToLoadAreNotSavedOver) {
    resources.write("ZR5N_ProgramData.dat", programRecord(999, bytesFor(999, 300)));
    // Programs: no data file of its kind. Setups: cannot be read (a folder). Chains: a damaged
    // record and one too short to be a chain, next to a good one. Songs: damaged. Algorithms: fine.
    const std::string programs = "not a data file";
    const std::string chains = "FX***Bank>" + chainRecord(1, bytesFor(1, 250)) + chainRecord(3, bytesFor(3, 66)) +
                               "FX***Data>0002FX*-*Data>" + bytesFor(2, 250) + "<FX***Bank";
    const std::string songs = "Song*Bank>Song*Dat*>0003" + bytesFor(3, 150);
    const std::string algs = "Alg**Bank>" + smallRecord("Alg**Data>", 5, bytesFor(5, 24)) + "<Alg**Bank";
    writeDataFile("Program Data.dat", programs);
    std::filesystem::create_directories(dataFile("Setup Data.dat"));
    writeDataFile("FX Chain Data.dat", chains);
    writeDataFile("Song Data.dat", songs);
    writeDataFile("Alg Data.dat", algs);

    const platform::Outcome loaded = Files::Load_ALL_ZR5("");
    EXPECT_TRUE(dialogs.messages.empty()) << "the start-up step shows it";
    const std::string& told = loaded.text();
    EXPECT_NE(told.find("\"Program Data.dat\" holds no data of its kind."), std::string::npos) << told;
    EXPECT_NE(told.find("\"Setup Data.dat\" cannot be read."), std::string::npos) << told;
    EXPECT_NE(told.find("\"FX Chain Data.dat\": Some FX chains were not loaded. Damaged records: 2, 3."),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("\"Song Data.dat\": the file is cut short."), std::string::npos) << told;
    EXPECT_EQ(told.find("Alg Data.dat"), std::string::npos) << told;
    // The largest file is read first; the files are still told in the order of the folder's table.
    EXPECT_LT(told.find("Program Data.dat"), told.find("Setup Data.dat")) << told;
    EXPECT_LT(told.find("Setup Data.dat"), told.find("FX Chain Data.dat")) << told;
    EXPECT_LT(told.find("FX Chain Data.dat"), told.find("Song Data.dat")) << told;
    // What could be read is there; a kind without a readable file has its factory set.
    EXPECT_TRUE(store->Program[999].OK());
    EXPECT_EQ(store->FXXChain[1].DATA.toString(), bytesFor(1, 250));
    EXPECT_EQ(store->Alg[5].DATA.toString(), bytesFor(5, 24));

    ASSERT_TRUE(store->Alg.write(test_seam::key, 6).CopyFrom(ByteBuffer::fromString(bytesFor(6, 24))));
    const platform::Outcome closing = Files::PreSave_App();
    const platform::Outcome songsSaved = Files::FILE_OBJ_SAVE(112);
    EXPECT_EQ(readDataFile("Program Data.dat"), programs);
    EXPECT_TRUE(std::filesystem::is_directory(dataFile("Setup Data.dat")));
    EXPECT_EQ(readDataFile("FX Chain Data.dat"), chains);
    EXPECT_EQ(readDataFile("Song Data.dat"), songs);
    EXPECT_NE(readDataFile("Alg Data.dat")->find("Alg**Data>0006"), std::string::npos);
    EXPECT_NE(closing.text().find("\"Program Data.dat\" was left as it was"), std::string::npos);
    EXPECT_NE(songsSaved.text().find("\"Song Data.dat\" was left as it was"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty());
}

// One kind's file loaded alone reads as the whole folder's load reads it, and touches no other kind.
TEST_F(DataFolderFailures, OneFileLoadsAsInTheFolderAndLeavesTheOtherKinds) {
    writeDataFile("Alg Data.dat", "Alg**Bank>" + smallRecord("Alg**Data>", 5, bytesFor(5, 24)) + "<Alg**Bank");
    writeDataFile("Song Data.dat", "Song*Bank>Song*Dat*>0003" + bytesFor(3, 150));
    ASSERT_TRUE(Files::Load_ZR5_File(ObjectKinds::Kind::Alg));
    EXPECT_EQ(store->Alg[5].DATA.toString(), bytesFor(5, 24));
    EXPECT_EQ(store->Song[3].OKN(), "Bad") << "not loaded";

    const platform::Outcome songs = Files::Load_ZR5_File(ObjectKinds::Kind::Song);
    EXPECT_NE(songs.text().find("\"Song Data.dat\": the file is cut short."), std::string::npos) << songs.text();
    EXPECT_NE(songs.text().find("could not be read completely"), std::string::npos) << songs.text();
    EXPECT_TRUE(fileState().FailedFiles.count(ObjectKinds::Kind::Song));
}

// Problems found below the data folder (a factory set that skips ids, records left out of a bank
// text) come back in the folder's own answer, with anything else it answers, and nothing is shown.
TEST_F(DataFolderFailures, FactoryAndBankTextProblemsAreAnsweredWithTheFoldersOwn) {
    resources.write("ZR5N_KeyMapData.dat", smallRecord("KeyM*Dat*>", 5120, "map") + "9999");
    const platform::Outcome loaded = Files::Load_ALL_ZR5("");
    EXPECT_EQ(loaded.text(), "Some key maps were not loaded. Ids outside 0 to 5120 were skipped: 5121 to 9999.");
    EXPECT_TRUE(store->KeyMap[5120].OK());

    ASSERT_TRUE(store->Alg.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString("12345<Alg**Data000567890")));
    ASSERT_TRUE(store->Alg.write(test_seam::key, 6).CopyFrom(ByteBuffer::fromString(bytesFor(6, 24))));
    store->Song.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString("name<Song*Dat*0007"));
    const platform::Outcome closing = Files::PreSave_App();
    const platform::Outcome songs = Files::FILE_OBJ_SAVE(112);
    EXPECT_EQ(closing.text(),
              "Some algorithms could not be saved, because their data holds the end mark of their own record: 5.");
    EXPECT_EQ(songs.text(),
              "Some songs could not be saved, because their data holds the end mark of their own record: 7.");
    EXPECT_NE(readDataFile("Alg Data.dat")->find("Alg**Data>0006"), std::string::npos);
    EXPECT_EQ(readDataFile("Song Data.dat")->find("Song*Dat*>0007"), std::string::npos);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace data_folder_test
