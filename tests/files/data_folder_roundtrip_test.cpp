// The data folder: what the store holds at close (and after receives) is there again at the next
// start, kind by kind over the same id ranges; missing files give the factory sets.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data_folder_fixture.h"
#include "files/data_folder/bank_texts.h"
#include "platform/data/lent_file.h"
#include "support/write_seam.h"

namespace data_folder_test {
namespace {

using platform::ByteBuffer;
namespace Files = ZR5_File_Module;

const int kObjectCodes[] = {103, 112, 133, 151, 158, 163, 164};

template <class Array>
void fillArray(Array& cells, int last, std::size_t length) {
    for (int id : edgeIds(last)) (void)cells.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, length)));  // the round trip checks them
}

// Objects of every kind at the bank edges and at the last id each kind's file holds.
void fillStore(ZR5Class& s) {
    fillArray(s.Program, 2560, 300);
    fillArray(s.Setup, 2560, 400);
    fillArray(s.FXXChain, 7000, 250);
    fillArray(s.Alg, 2560, 24);
    fillArray(s.Song, 2560, 150);
    fillArray(s.Patt_Vel, 2560, 40);
    fillArray(s.Patt_Shift, 2560, 41);
    fillArray(s.Patt_Int, 2560, 42);
    fillArray(s.Sample, 5120, 60);
    fillArray(s.KeyMap, 5120, 61);
    fillArray(s.FXpreset, 2560, 30);
}

template <class Array>
void compareArray(const char* name, const Array& a, const Array& b, std::vector<std::string>& differences) {
    for (int id = 0; id <= a.lastId(); ++id) {
        if (!(a[id].DATA == b[id].DATA)) differences.push_back(std::string(name) + " " + std::to_string(id));
    }
}

std::vector<std::string> differences(const ZR5Class& a, const ZR5Class& b) {
    std::vector<std::string> found;
    compareArray("program", a.Program, b.Program, found);
    compareArray("setup", a.Setup, b.Setup, found);
    compareArray("chain", a.FXXChain, b.FXXChain, found);
    compareArray("algorithm", a.Alg, b.Alg, found);
    compareArray("song", a.Song, b.Song, found);
    compareArray("velocity pattern", a.Patt_Vel, b.Patt_Vel, found);
    compareArray("shift pattern", a.Patt_Shift, b.Patt_Shift, found);
    compareArray("intonation", a.Patt_Int, b.Patt_Int, found);
    compareArray("sample", a.Sample, b.Sample, found);
    compareArray("key map", a.KeyMap, b.KeyMap, found);
    compareArray("preset", a.FXpreset, b.FXpreset, found);
    return found;
}

void saveEverything() {
    EXPECT_TRUE(Files::PreSave_App());
    for (int code : kObjectCodes) EXPECT_TRUE(Files::FILE_OBJ_SAVE(code)) << code;
}

class DataFolderRoundTrip : public DataFolderTest {};

TEST_F(DataFolderRoundTrip, AFilledStoreLoadsBackEqualIntoAFreshStore) {
    fillStore(*store);
    saveEverything();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();

    const std::unique_ptr<ZR5Class> saved = std::move(store);
    restart();
    EXPECT_TRUE(Files::Load_ALL_ZR5(""));
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    const std::vector<std::string> found = differences(*saved, *store);
    EXPECT_TRUE(found.empty()) << found.size() << " objects differ, first: " << found.front();
}

// The loaded objects keep their bytes where the files' mappings hold them; another program that
// writes over a file in place, or cuts it short, after the load changes none of them, and they are
// saved as they were loaded.
TEST_F(DataFolderRoundTrip, AFileChangedByAnotherProgramAfterTheLoadChangesNoLoadedObject) {
    fillStore(*store);
    saveEverything();
    const std::unique_ptr<ZR5Class> saved = std::move(store);
    restart();
    ASSERT_TRUE(Files::Load_ALL_ZR5(""));
    if (!platform::LentFile::anyLent()) GTEST_SKIP() << "the system grants no lease here: files are read as copies";
    std::ofstream(dataFile("Program Data.dat"), std::ios::binary | std::ios::trunc) << "written over";
    std::filesystem::resize_file(dataFile("Setup Data.dat"), 10);
    const std::vector<std::string> found = differences(*saved, *store);
    EXPECT_TRUE(found.empty()) << found.size() << " objects differ, first: " << found.front();

    store->Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString(bytesFor(8, 300)));
    store->Setup.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString(bytesFor(8, 400)));
    ASSERT_TRUE(Files::PreSave_App());
    restart();
    ASSERT_TRUE(Files::Load_ALL_ZR5(""));
    EXPECT_EQ(store->Program[7].DATA, ByteBuffer::fromString(bytesFor(8, 300)));
    EXPECT_EQ(store->Program[2560].DATA, saved->Program[2560].DATA);
    EXPECT_EQ(store->Setup[2560].DATA, saved->Setup[2560].DATA);
}

// The load tells each array how many bytes its file brings, so each kind's objects fill one block
// of the array's memory (beside the block of an object the new store holds, key map 0).
TEST_F(DataFolderRoundTrip, EachKindLoadsIntoOneBlockOfItsArraysMemory) {
    fillStore(*store);
    saveEverything();
    restart();
    const auto blockCount = [&](ObjectKinds::Kind kind) {
        return visitArray(*store, kind, [](const auto& cells) { return cells.byteMemory().blockCount(); });
    };
    std::vector<std::size_t> before;
    for (const ObjectKinds::KindRow& row : ObjectKinds::kRows) before.push_back(blockCount(row.kind));
    EXPECT_TRUE(Files::Load_ALL_ZR5(""));
    for (const ObjectKinds::KindRow& row : ObjectKinds::kRows) {
        EXPECT_LE(blockCount(row.kind), before[static_cast<std::size_t>(row.kind)] + 1) << row.storeMember;
    }
    store->Program.clearAll(test_seam::key);
    EXPECT_EQ(store->Program.byteMemory().mapped(), 0u);
}

// The objects of a lent file keep their payloads where the file's mapping holds them, so their
// kind's memory holds room for the objects alone: pages kept for copies that are never made would
// be made and cleared at the start-up all the same, where they share a huge page with objects.
TEST_F(DataFolderRoundTrip, TheObjectsOfALentFileKeepNoRoomForCopiesOfTheirPayloads) {
    constexpr int kPrograms = 16;
    constexpr std::size_t kLength = 64 * 1024;  // the payloads together far more than the objects' room
    for (int id = 1; id <= kPrograms; ++id) {
        (void)store->Program.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, kLength)));
    }
    saveEverything();
    restart();
    ASSERT_TRUE(Files::Load_ALL_ZR5(""));
    if (!platform::LentFile::anyLent()) GTEST_SKIP() << "the system grants no lease here: files are read as copies";
    EXPECT_EQ(store->Program[kPrograms].DATA, ByteBuffer::fromString(bytesFor(kPrograms, kLength)));
    EXPECT_LT(store->Program.byteMemory().mapped(), kPrograms * kLength);
}

TEST_F(DataFolderRoundTrip, EachFileHoldsItsKindUpToTheLastIdItIsReadBackWith) {
    fillStore(*store);
    saveEverything();
    struct Case {
        const char* file;
        const char* recordTag;
        const char* bankEnd;
        int lastId;
    };
    const Case cases[] = {
        {"Program Data.dat", "<Prog*Dat*", "<Prog*Bank", 2560}, {"Setup Data.dat", "<Set**Dat*", "<Set**Bank", 2560},
        {"FX Chain Data.dat", "<FX***Data", "<FX***Bank", 7000}, {"Alg Data.dat", "<Alg**Data", "<Alg**Bank", 2560},
        {"Song Data.dat", "<Song*Dat*", "<Song*Bank", 2560},     {"KeyMap Data.dat", "<KeyM*Dat*", "<KeyM*Bank", 5120},
        {"Pat Vel Data.dat", "<PatV*Dat*", "<PatV*Bank", 2560},  {"Pat Shift Data.dat", "<PatS*Dat*", "<PatS*Bank", 2560},
        {"Pat Int Data.dat", "<IntT*Dat*", "<IntT*Bank", 2560},  {"FX Preset Data.dat", "<FXps*Dat*", "<FXpr*Bank", 2560},
        {"Sample Data.dat", "<Samp*Dat*", "<Samp*Bank", 5120},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = readDataFile(c.file);
        ASSERT_TRUE(text) << c.file;
        const std::string ending = c.recordTag + id4(c.lastId) + c.bankEnd;
        EXPECT_EQ(text->substr(text->size() - ending.size()), ending) << c.file;
    }
}

// Factory texts whose last four bytes name the last id, one object each.
void writeFactoryTexts(const ResourceFolder& resources) {
    resources.write("ZR5N_ProgramData.dat", programRecord(999, bytesFor(999, 300)));
    resources.write("ZR5N_SetupData.dat", setupRecord(128, bytesFor(128, 400)));
    resources.write("ZR5N_FXChainData.dat", chainRecord(3, bytesFor(3, 250)));
    resources.write("ZR5N_AlgData.dat", smallRecord("Alg**Data>", 4, bytesFor(4, 24)));
    resources.write("ZR5N_SongData.dat", smallRecord("Song*Dat*>", 5, bytesFor(5, 150)));
    resources.write("ZR5N_KeyMapData.dat", smallRecord("KeyM*Dat*>", 6, bytesFor(6, 61)));
    resources.write("ZR5N_PatVelData.dat", smallRecord("PatV*Dat*>", 7, bytesFor(7, 40)));
    resources.write("ZR5N_PatShiftData.dat", smallRecord("PatS*Dat*>", 8, bytesFor(8, 41)));
    resources.write("ZR5N_PatIntData.dat", smallRecord("IntT*Dat*>", 9, bytesFor(9, 42)));
    resources.write("FXPresetData.dat", "FXpr*Bank>" + smallRecord("FXps*Dat*>", 10, bytesFor(10, 30)) + "<FXpr*Bank");
}

TEST_F(DataFolderRoundTrip, FirstStartTakesEveryKindFromItsFactoryText) {
    writeFactoryTexts(resources);
    EXPECT_TRUE(Files::Load_ALL_ZR5(""));
    EXPECT_EQ(store->Program[999].DATA.toString(), bytesFor(999, 300));
    EXPECT_EQ(store->Setup[128].DATA.toString(), bytesFor(128, 400));
    EXPECT_EQ(store->FXXChain[3].DATA.toString(), bytesFor(3, 250));
    EXPECT_EQ(store->Alg[4].DATA.toString(), bytesFor(4, 24));
    EXPECT_EQ(store->Song[5].DATA.toString(), bytesFor(5, 150));
    EXPECT_EQ(store->KeyMap[6].DATA.toString(), bytesFor(6, 61));
    EXPECT_EQ(store->Patt_Vel[7].DATA.toString(), bytesFor(7, 40));
    EXPECT_EQ(store->Patt_Shift[8].DATA.toString(), bytesFor(8, 41));
    EXPECT_EQ(store->Patt_Int[9].DATA.toString(), bytesFor(9, 42));
    EXPECT_EQ(store->FXpreset[10].DATA.toString(), bytesFor(10, 30));
    EXPECT_TRUE(dialogs.messages.empty());

    // The close writes the four close-time files; the small kinds wait for a receive.
    EXPECT_TRUE(Files::PreSave_App());
    for (const char* file : {"Program Data.dat", "Setup Data.dat", "FX Chain Data.dat", "Alg Data.dat"}) {
        EXPECT_TRUE(readDataFile(file)) << file;
    }
    EXPECT_FALSE(readDataFile("Song Data.dat"));
}

TEST_F(DataFolderRoundTrip, AQuitWritesOnlyTheFilesWhoseTextChanged) {
    // Every quit once wrote all four files in full, changed or not. A file that already holds the
    // text is left alone (an atomic write would give it a new inode).
    ASSERT_TRUE(Files::PreSave_App());
    const auto inodeOf = [](const char* name) {
        struct stat info {};
        return ::stat(dataFile(name).c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    const std::vector<const char*> names = {"Program Data.dat", "Setup Data.dat", "FX Chain Data.dat", "Alg Data.dat"};
    std::vector<ino_t> before;
    for (const char* name : names) before.push_back(inodeOf(name));

    ASSERT_TRUE(Files::PreSave_App());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(inodeOf(names[i]), before[i]) << names[i];

    store->Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString(bytesFor(7, 300)));
    ASSERT_TRUE(Files::PreSave_App());
    EXPECT_NE(inodeOf("Program Data.dat"), before[0]);
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_EQ(inodeOf(names[i]), before[i]) << names[i];
    // Other bytes of the same length: the file is compared byte for byte, not by its size.
    store->Program.write(test_seam::key, 7).CopyFrom(ByteBuffer::fromString(bytesFor(8, 300)));
    ASSERT_TRUE(Files::PreSave_App());
    EXPECT_EQ(readDataFile("Program Data.dat"), Files::BankText(ObjectKinds::Kind::Program).text);
    ZR5Class again;
    editState().ZR5OBJ = &again;
    ASSERT_TRUE(Files::Load_ALL_ZR5(""));
    EXPECT_EQ(again.Program[7].DATA, store->Program[7].DATA);
    editState().ZR5OBJ = store.get();
}

// Files longer than the parts their texts are made and written in: each file holds its kind's
// bank text byte for byte, and a change near the end of a long text is found and written.
TEST_F(DataFolderRoundTrip, LongFilesHoldTheirBankTextsAndAChangeAtTheEndIsWritten) {
    for (int id = 1; id <= 2560; ++id) {
        (void)store->Program.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, 300)));
        (void)store->Setup.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, 400)));
    }
    for (int id = 1; id <= 7000; id += 3) (void)store->FXXChain.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, 250)));
    fillArray(store->Alg, 2560, 24);
    const auto holdsItsBankText = [&] {
        for (const auto& [file, kind] : {std::pair{"Program Data.dat", ObjectKinds::Kind::Program},
                                         std::pair{"Setup Data.dat", ObjectKinds::Kind::Setup},
                                         std::pair{"FX Chain Data.dat", ObjectKinds::Kind::FXChain},
                                         std::pair{"Alg Data.dat", ObjectKinds::Kind::Alg}}) {
            EXPECT_EQ(readDataFile(file), Files::BankText(kind).text) << file;
        }
    };
    ASSERT_TRUE(Files::PreSave_App());
    ASSERT_GT(readDataFile("Setup Data.dat")->size(), 1000000u);
    holdsItsBankText();

    store->Setup.write(test_seam::key, 2560).CopyFrom(ByteBuffer::fromString(bytesFor(2559, 400)));
    store->Program.write(test_seam::key, 2560).CopyFrom(ByteBuffer::fromString(bytesFor(2559, 300)));
    ASSERT_TRUE(Files::PreSave_App());
    holdsItsBankText();
}

TEST_F(DataFolderRoundTrip, AlgorithmFileIsWrittenOnlyWhenAnAlgorithmHoldsBytes) {
    EXPECT_TRUE(Files::PreSave_App());
    EXPECT_TRUE(readDataFile("Program Data.dat"));
    EXPECT_FALSE(readDataFile("Alg Data.dat"));

    // An older file stays and is loaded at the next start.
    const std::string older = "Alg**Bank>" + smallRecord("Alg**Data>", 5, bytesFor(5, 24)) + "<Alg**Bank";
    writeDataFile("Alg Data.dat", older);
    EXPECT_TRUE(Files::PreSave_App());
    EXPECT_EQ(readDataFile("Alg Data.dat"), older);
    restart();
    EXPECT_TRUE(Files::Load_ALL_ZR5(""));
    EXPECT_EQ(store->Alg[5].DATA.toString(), bytesFor(5, 24));
}

TEST_F(DataFolderRoundTrip, EmptyFileGivesTheFactorySetButAnEmptyBankDoesNot) {
    resources.write("ZR5N_SetupData.dat", setupRecord(128, bytesFor(128, 400)));
    struct Case {
        const char* what;
        std::string file;
        bool factory;
    };
    const Case cases[] = {{"empty file", "", true}, {"wrappers only", "Set**Bank><Set**Bank", false}};
    for (const Case& c : cases) {
        restart();
        store->Setup.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString("kept"));
        writeDataFile("Setup Data.dat", c.file);
        EXPECT_TRUE(Files::Load_ALL_ZR5(""));
        EXPECT_EQ(store->Setup[128].OK(), c.factory) << c.what;
        EXPECT_EQ(store->Setup[5].DATA.toString(), "kept") << c.what;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DataFolderRoundTrip, AnyReadableEffectPresetFileIsRead) {
    resources.write("FXPresetData.dat", "FXpr*Bank>" + smallRecord("FXps*Dat*>", 10, bytesFor(10, 30)) + "<FXpr*Bank");
    // Far shorter than a file of all 2560 presets, and still the user's presets.
    writeDataFile("FX Preset Data.dat", "FXpr*Bank>" + smallRecord("FXps*Dat*>", 2, bytesFor(2, 30)) + "<FXpr*Bank");
    EXPECT_TRUE(Files::Load_ALL_ZR5(""));
    EXPECT_EQ(store->FXpreset[2].DATA.toString(), bytesFor(2, 30));
    EXPECT_FALSE(store->FXpreset[10].OK());
}

TEST_F(DataFolderRoundTrip, ObjectKindCodesWriteOnlyTheirFile) {
    EXPECT_TRUE(Files::FILE_OBJ_SAVE(999));
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder()));
    EXPECT_TRUE(Files::FILE_OBJ_SAVE(112));
    EXPECT_TRUE(readDataFile("Song Data.dat"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::DataFolder()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(DataFolderRoundTrip, AllDataTextIsReturnedNotWritten) {
    const std::string text = Files::Save_ALL_ZR5("SSS");
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder()));
    EXPECT_EQ(text.rfind("Prog*Bank>Prog*Dat*>0001", 0), 0u);
    EXPECT_NE(text.find("<Prog*BankSet**Bank>"), std::string::npos);
    // The ten banks in their order, and no effect presets.
    std::size_t at = 0;
    for (const char* wrapper : {"<Prog*Bank", "<Set**Bank", "<FX***Bank", "<Alg**Bank", "<Song*Bank", "<PatS*Bank",
                                "<PatV*Bank", "<IntT*Bank", "<KeyM*Bank", "<Samp*Bank"}) {
        const std::size_t found = text.find(wrapper, at);
        ASSERT_NE(found, std::string::npos) << wrapper;
        at = found;
    }
    EXPECT_EQ(at + 10, text.size());
    EXPECT_EQ(text.find("FXpr*Bank>"), std::string::npos);
}

TEST_F(DataFolderRoundTrip, RecordsInAnyOrderLoadWhileTheFileIsGivenBackBehindTheWalk) {
    // Records of many pages each (the text is given back a megabyte at a time), in an order that
    // makes the walk jump back: the walk gives back only what no record still ahead of it needs.
    const std::vector<int> order{900, 3, 700, 2, 1, 800};
    std::string text = "KeyM*Bank>";
    for (int id : order) text += smallRecord("KeyM*Dat*>", id, bytesFor(id, 600000 + id));
    writeDataFile("KeyMap Data.dat", text + "<KeyM*Bank");

    EXPECT_TRUE(Files::Load_ALL_ZR5(""));
    for (int id : order) EXPECT_EQ(store->KeyMap[id].DATA.toString(), bytesFor(id, 600000 + id)) << id;
}

}  // namespace
}  // namespace data_folder_test
