// Reading an all-data file into a loader image: which objects of the four kinds it takes and
// which it marks factory, records in any order and tag strings inside bodies, files refused with
// their messages (the image left as it was), and every load starting from a fresh image.

#include "files/data_folder/all_data_image.h"
#include "files/records/record_index.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/records/file_state.h"
#include "model/objects/store/object_store.h"
#include "model/stored_setup_fixture.h"
#include "platform/dialogs/file_dialogs.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace all_data_image_test {
namespace {

using Loader_Functions::AllDataLoad;
using platform::ByteBuffer;
using store_fixtures::chainRecord;
using store_fixtures::programRecord;
using store_fixtures::setupRecord;
using store_fixtures::smallRecord;

// Object bytes: a 20-byte name field, then `length` bytes of `fill`.
std::string named(const std::string& name, std::size_t length, char fill) {
    // The name is padded with zero bytes to 20, or cut there if longer: "Hall" is followed by 16
    // zeros. The result is 20 + length bytes.
    std::string bytes = name;
    bytes.resize(20, '\0');
    return bytes + std::string(length, fill);
}
// The 20 bytes of the name field are taken off, so that the whole object is exactly the least
// length. The chains are built the same way.
std::string programBytes(const std::string& name, char fill = 'p') {
    return named(name, ObjProgramClass::kLeastLength - 20, fill);
}
std::string chainBytes(const std::string& name, char fill) {
    return named(name, ObjFXChainClass::kLeastLength - 20, fill);
}
std::string setupBytes(const std::string& name) { return stored_setup_fixture::makeSetup(name, {}).toString(); }
std::string algBytes(char fill) { return std::string(24, fill); }
std::string algRecord(int id, char fill) { return smallRecord("Alg**Data>", id, algBytes(fill)); }

std::string bank(const RecordTags::TagPair& tags, const std::string& records) {
    return std::string(tags.start) + records + std::string(tags.end);
}
// Lays the banks out in the order programs, setups, chains, algorithms, songs. An empty argument
// still writes the bank's two tags, which makes an empty bank and not a missing one. The song bank
// is there to show that a load passes over it.
std::string allData(const std::string& programs, const std::string& setups, const std::string& chains,
                    const std::string& algs) {
    return bank(RecordTags::kProgramBank, programs) + bank(RecordTags::kSetupBank, setups) +
           bank(RecordTags::kFXChainBank, chains) + bank(RecordTags::kAlgBank, algs) +
           bank(RecordTags::kSongBank, smallRecord("Song*Dat*>", 1, std::string(200, 's')));
}

// A program whose body holds the tags of its own bank's end and of another program's record.
std::string taggedBody() {
    // The tags replace as many bytes as they have, so the length stays that of a normal program,
    // and byte 200 lies well past the name. They spell the program bank's end, the start of a
    // record 1500 and the start of a setup bank, three places where a plain text search would go
    // wrong.
    std::string bytes = programBytes("Tags inside");
    const std::string tags = "<Prog*BankProg*Dat*>1500Set**Bank>";
    bytes.replace(200, tags.size(), tags);
    return bytes;
}

class AllDataImageTest : public ::testing::Test {
protected:
    // The set that a file's chains and algorithms are compared with. The ids match those in
    // sample(), where chain 3 and algorithm 7 have the same bytes as here, and chain 4 and
    // algorithm 8 do not.
    AllDataImageTest() {
        factory.FXXChain.write(test_seam::key, 3).CopyFrom(ByteBuffer::fromString(chainBytes("Hall", 'h')));
        factory.FXXChain.write(test_seam::key, 4).CopyFrom(ByteBuffer::fromString(chainBytes("Room", 'r')));
        factory.Alg.write(test_seam::key, 7).DATA = ByteBuffer::fromString(algBytes('a'));
        factory.Alg.write(test_seam::key, 8).DATA = ByteBuffer::fromString(algBytes('b'));
    }

    // Every kind; a factory program id, a user chain and algorithm equal to the factory set's and
    // others that are not, a record after one of a higher id, a body holding tag strings.
    std::string sample() const {
        // Chain 4 keeps the factory name "Room" and differs in its other bytes, so a comparison by
        // name alone would mark it factory. Program 1030 comes before 1024, so a reader that
        // expects rising ids would lose the second.
        return allData(programRecord(500, programBytes("Factory id")) + programRecord(1030, taggedBody()) +
                           programRecord(1024, programBytes("Low after high")) +
                           programRecord(2048, programBytes("Beyond")),
                       setupRecord(1500, setupBytes("Piano Split")) + setupRecord(12, setupBytes("Factory")),
                       chainRecord(3, chainBytes("Hall", 'h')) + chainRecord(4, chainBytes("Room", 'x')) +
                           chainRecord(7000, chainBytes("Last", 'l')),
                       algRecord(7, 'a') + algRecord(8, 'z'));
    }

    ZR5Class factory;
    ZR5Class image;
};

TEST_F(AllDataImageTest, TakesTheUserObjectsAndMarksTheFactoryOnes) {
    const AllDataLoad load = Loader_Functions::Load_ALL_User(image, sample(), factory);
    ASSERT_TRUE(load.loaded);
    EXPECT_EQ(load.outcome.text(), "");

    // The field ok tells whether the image holds the object and factory whether its ROM flag is
    // set. The two are independent: program 500 is marked but not held, chain 3 is both.
    struct Case {
        int kind;
        int id;
        bool ok;
        bool factory;
        std::string name;
    };
    // Programs and Multis are marked by id: programs 1 and 1023 have no record in the file and are
    // marked all the same, while 1024 is the first user program. Chains and algorithms are marked
    // when their bytes equal the factory set's. An algorithm's name is made from its id, as in
    // "Alg 0007".
    const Case cases[] = {
        {Loader_Functions::kPrograms, 500, false, true, ""},  // factory range: marked, not read
        {Loader_Functions::kPrograms, 1, false, true, ""},
        {Loader_Functions::kPrograms, 1023, false, true, ""},
        {Loader_Functions::kPrograms, 1024, true, false, "Low after high"},
        {Loader_Functions::kPrograms, 1030, true, false, "Tags inside"},
        {Loader_Functions::kPrograms, 1500, false, false, ""},  // only a tag string in a body
        {Loader_Functions::kPrograms, 2048, false, false, ""},  // beyond the user range
        {Loader_Functions::kMultis, 1500, true, false, "Piano Split"},
        {Loader_Functions::kMultis, 12, false, true, ""},
        {Loader_Functions::kChains, 3, true, true, "Hall"},   // equal to the factory chain
        {Loader_Functions::kChains, 4, true, false, "Room"},  // differs from it
        {Loader_Functions::kChains, 7000, true, false, "Last"},
        {Loader_Functions::kAlgorithms, 7, true, true, "Alg 0007"},
        {Loader_Functions::kAlgorithms, 8, true, false, "Alg 0008"},
    };
    // The four kinds lie in separate arrays of the image, so the kind picks the array. The ROM
    // flag comes back through the reference, which is why the flag is compared only after this has
    // been called.
    const auto present = [&](int kind, int id, bool& factoryFlag) {
        switch (kind) {
            case Loader_Functions::kPrograms: factoryFlag = image.Program[id].ROM; return image.Program[id].OK();
            case Loader_Functions::kMultis: factoryFlag = image.Setup[id].ROM; return image.Setup[id].OK();
            case Loader_Functions::kChains: factoryFlag = image.FXXChain[id].ROM; return image.FXXChain[id].OK();
            default: factoryFlag = image.Alg[id].ROM; return image.Alg[id].OK();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.id));
        bool factoryFlag = false;
        EXPECT_EQ(present(c.kind, c.id, factoryFlag), c.ok);
        EXPECT_EQ(factoryFlag, c.factory);
        if (c.ok) {
            EXPECT_EQ(Loader_Functions::ShownName(image, c.kind, c.id), c.name);
        }
    }
    // The body must come back whole: a record ended at a tag inside it would be shorter.
    EXPECT_EQ(image.Program[1030].DATA.toString(), taggedBody());
    EXPECT_TRUE(image.Song[1].DATA.empty()) << "other banks are not read";

    // Objects marked factory are left out although the image holds them, so chain 3 and algorithm
    // 7 are missing from these lists. The ids come in rising order, not in the file's order.
    EXPECT_EQ(Loader_Functions::PresentUserIds(image, Loader_Functions::kPrograms), (std::vector<int>{1024, 1030}));
    EXPECT_EQ(Loader_Functions::CountPresentUser(image, Loader_Functions::kMultis), 1);
    EXPECT_EQ(Loader_Functions::PresentUserIds(image, Loader_Functions::kChains), (std::vector<int>{4, 7000}));
    EXPECT_EQ(Loader_Functions::PresentUserIds(image, Loader_Functions::kAlgorithms), std::vector<int>{8});
}

TEST_F(AllDataImageTest, RefusedFilesLeaveTheImageAsItWas) {
    const std::string programs = programRecord(1024, programBytes("Kept?"));
    struct Case {
        std::string what;
        std::string text;
        std::string message;
    };
    // Brings the other texts over the least length, so that they are refused for what they hold
    // and not for being short.
    const std::string padding(600, ' ');
    // In the fourth case the bank has its start tag, the first 10 bytes, but its end tag stands
    // only inside the body of program 1024, which must not count as the bank's end. In the last
    // case the program bank is whole and the chain bank has no end; the file is refused as a
    // whole, so program 1024 is not taken either.
    const Case cases[] = {
        {"500 bytes", std::string(bank(RecordTags::kAlgBank, algRecord(9, 'q')) + padding).substr(0, 500),
         Loader_Functions::kTooShortText},
        {"empty", "", Loader_Functions::kTooShortText},
        {"foreign", "Just some text of another program. " + padding, Loader_Functions::kForeignText},
        {"a program bank end tag only inside a body", bank(RecordTags::kProgramBank, "").substr(0, 10) +
                                                          programRecord(1024, taggedBody()) + padding,
         std::string(Loader_Functions::kCutShortText) + "programs."},
        {"cut short in the chains", bank(RecordTags::kProgramBank, programs) + "FX***Bank>" +
                                        chainRecord(5, chainBytes("Cut", 'c')) + padding,
         std::string(Loader_Functions::kCutShortText) + "FX chains."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZR5Class held;
        // An object from before the load. A refused file must neither clear it nor add to it, so
        // the load may touch the image only once the text has been accepted.
        held.Program.write(test_seam::key, 1100).CopyFrom(ByteBuffer::fromString(programBytes("Earlier")));
        const AllDataLoad load = Loader_Functions::Load_ALL_User(held, c.text, factory);
        EXPECT_FALSE(load.loaded);
        EXPECT_EQ(load.outcome.text(), c.message);
        EXPECT_EQ(held.Program[1100].Name(), "Earlier");
        EXPECT_FALSE(held.Program[1024].OK());
    }

    // 501 bytes is enough: a file that holds only an algorithm bank is read.
    const std::string least = std::string(bank(RecordTags::kAlgBank, algRecord(9, 'q')) + padding).substr(0, 501);
    // One byte more than the refused 500. The cut falls in the padding, so the algorithm bank
    // itself is complete.
    ASSERT_EQ(least.size(), 501U);
    const AllDataLoad load = Loader_Functions::Load_ALL_User(image, least, factory);
    EXPECT_TRUE(load.loaded);
    EXPECT_TRUE(image.Alg[9].OK());
}

TEST_F(AllDataImageTest, DamagedRecordsAreToldAndTheRestIsLoaded) {
    // Record 1100 opens, but its end tag with the same id never comes. It is told as damaged by
    // its id, and reading goes on with record 1200 behind it.
    const std::string damaged = "Prog*Dat*>1100Prog_Dat*>" + programBytes("No end");
    const AllDataLoad load = Loader_Functions::Load_ALL_User(
        image, allData(damaged + programRecord(1200, programBytes("Whole")), "", "", ""), factory);
    EXPECT_TRUE(load.loaded);
    EXPECT_EQ(load.outcome.text(), "Some programs were not loaded. Damaged records: 1100.");
    EXPECT_TRUE(image.Program[1200].OK());
    EXPECT_FALSE(image.Program[1100].OK());
}

// What the file spells and the load could not take is told with the load: the records of a bank
// whose start tag has one byte changed, and bytes between a bank's records that belong to none.
TEST_F(AllDataImageTest, ABankWithADamagedStartTagOrStrayBytesIsTold) {
    const std::string programs = programRecord(1100, programBytes("First")) + programRecord(1200, programBytes("Second"));
    const std::string chains = chainRecord(8, chainBytes("Plate", 'q'));
    const std::string setups = setupRecord(1500, setupBytes("Behind"));
    // Works on its own copy of the text and overwrites the first byte of the tag's first
    // occurrence. The tag has to be in the text, since the result of find is used as an index
    // unchecked.
    const auto changed = [](std::string text, const std::string_view tag, char to) {
        text[text.find(tag)] = to;
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        std::string told;
        std::vector<int> programs;
        std::vector<int> chains;
    };
    // The undamaged text; most cases below change one byte of it, so what is missing afterwards
    // comes from that byte.
    const std::string whole = allData(programs, setups, chains, "");
    // 0xD0 is the letter P, 0x50, with its top bit set. A damaged bank start costs that bank
    // alone, and a damaged record start that record alone: 1200 goes and 1100 stays. Both program
    // records have the same length, so half the string is exactly the border between them, and the
    // ten stray bytes go in there without harming either.
    const Case cases[] = {
        {"the program bank's start tag, a letter changed", changed(whole, RecordTags::kProgramBank.start, 'Q'),
         "Some programs were not loaded: the start of the file's bank of programs is damaged.", {}, {8}},
        {"the program bank's start tag, bit 7 set", changed(whole, RecordTags::kProgramBank.start, '\xD0'),
         "Some programs were not loaded: the start of the file's bank of programs is damaged.", {}, {8}},
        {"the chain bank's start tag", changed(whole, RecordTags::kFXChainBank.start, 'G'),
         "Some FX chains were not loaded: the start of the file's bank of FX chains is damaged.", {1100, 1200}, {}},
        {"a program record's start tag", changed(whole, "Prog*Dat*>1200", 'Q'), kStrayBytesText, {1100}, {8}},
        {"ten stray bytes between two programs",
         allData(programs.substr(0, programs.size() / 2) + "0123456789" + programs.substr(programs.size() / 2), setups, chains, ""),
         kStrayBytesText, {1100, 1200}, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZR5Class loaded;
        const AllDataLoad load = Loader_Functions::Load_ALL_User(loaded, c.text, factory);
        ASSERT_TRUE(load.loaded) << load.outcome.text();
        // Searched for and not compared whole, since the outcome may tell more than this one
        // sentence.
        EXPECT_NE(load.outcome.text().find(c.told), std::string::npos) << load.outcome.text();
        EXPECT_EQ(Loader_Functions::PresentUserIds(loaded, Loader_Functions::kPrograms), c.programs);
        EXPECT_EQ(Loader_Functions::PresentUserIds(loaded, Loader_Functions::kChains), c.chains);
        // The setup bank follows the programs, so finding its record shows that reading picked up
        // again behind the damage.
        EXPECT_EQ(loaded.Setup[1500].Name(), "Behind");
    }
}

TEST_F(AllDataImageTest, CraftedRecordTagsAreSteppedOverAsAReaderMeetsThem) {
    std::string startsOnly;
    // The 200 starts all carry the id 1100, yet the message names it once.
    for (int i = 0; i < 200; ++i) startsOnly += "Prog*Dat*>1100";  // record starts whose end tags never come
    std::string earlyEnd = programBytes("Early end tag");
    const std::string tag = "<Prog*Dat*1200";  // the end tag of the record that follows
    // The end tag of record 1200 now stands inside the body of 1100, before 1200 has begun. A
    // reader that looks up end tags from the front of the bank would pair it with the wrong start;
    // the end has to be searched for behind the record's own start.
    earlyEnd.replace(200, tag.size(), tag);
    struct Case {
        const char* what;
        std::string programs;
        std::vector<int> taken;
        std::string message;
    };
    // Record 1200 of the second case also holds the bank's end tag in its body, so its true end
    // must be found for the bank's end to be found. Both cases must give 1200; the second must
    // give 1100 too, with nothing to tell.
    const Case cases[] = {
        {"start tags without end tags", startsOnly + programRecord(1200, programBytes("Whole")), {1200},
         "Some programs were not loaded. Damaged records: 1100."},
        {"an end tag before its record, which holds the bank's end tag",
         programRecord(1100, earlyEnd) + programRecord(1200, taggedBody()), {1100, 1200}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZR5Class loaded;
        const AllDataLoad load = Loader_Functions::Load_ALL_User(
            loaded, allData(c.programs, setupRecord(1500, setupBytes("Behind")), "", ""), factory);
        ASSERT_TRUE(load.loaded);
        EXPECT_EQ(load.outcome.text(), c.message);
        EXPECT_EQ(Loader_Functions::PresentUserIds(loaded, Loader_Functions::kPrograms), c.taken);
        EXPECT_EQ(loaded.Setup[1500].Name(), "Behind") << "the bank behind is found";
    }
}

// A bank missing behind the one before it is looked for in the rest of the text, never inside the
// banks read: a program's bytes that hold a Multi bank's start are no Multi bank.
TEST_F(AllDataImageTest, AMissingBankIsNotLookedForInsideTheBanksRead) {
    // The file has no setup bank, but the body of program 1030 spells that bank's start tag.
    const std::string text = bank(RecordTags::kProgramBank, programRecord(1030, taggedBody())) +
                             bank(RecordTags::kFXChainBank, chainRecord(5, chainBytes("Plate", 'p')));
    const AllDataLoad load = Loader_Functions::Load_ALL_User(image, text, factory);
    ASSERT_TRUE(load.loaded) << load.outcome.text();
    // A bank that is simply not there is no problem to tell, and the chains behind the gap are
    // still read.
    EXPECT_EQ(load.outcome.text(), "");
    EXPECT_EQ(Loader_Functions::PresentUserIds(image, Loader_Functions::kPrograms), std::vector<int>{1030});
    EXPECT_EQ(Loader_Functions::CountPresentUser(image, Loader_Functions::kMultis), 0);
    EXPECT_EQ(Loader_Functions::PresentUserIds(image, Loader_Functions::kChains), std::vector<int>{5});
}

TEST_F(AllDataImageTest, EachLoadStartsFromAFreshImage) {
    ASSERT_TRUE(Loader_Functions::Load_ALL_User(image, sample(), factory).loaded);
    // Makes sure that the flag was set by the first load; otherwise finding it clear after the
    // second would prove nothing.
    ASSERT_TRUE(image.FXXChain[3].ROM);
    // The second file: chain 3 is now a user chain, and the objects of the first file are gone.
    const std::string second =
        allData(programRecord(1100, programBytes("Second")), "", chainRecord(3, chainBytes("Own hall", 'o')), "");
    ASSERT_TRUE(Loader_Functions::Load_ALL_User(image, second, factory).loaded);
    // None of these ids is in the second file, so anything still held here would be left over from
    // the first.
    EXPECT_FALSE(image.Program[1024].OK());
    EXPECT_FALSE(image.Program[1030].OK());
    EXPECT_FALSE(image.Setup[1500].OK());
    EXPECT_FALSE(image.Alg[8].OK());
    EXPECT_TRUE(image.Program[1100].OK());
    // The marks of the factory range are set again by each load, although the second file has no
    // record for id 5.
    EXPECT_TRUE(image.Program[5].ROM);
    // The chain's bytes now differ from the factory chain 3, so the mark of the first load must be
    // gone.
    EXPECT_FALSE(image.FXXChain[3].ROM);
    EXPECT_EQ(image.FXXChain[3].Name(), "Own hall");
}

class AllDataFileTest : public store_fixtures::StoreTest {
protected:
    // The scripted chooser stands in for the open dialog. The process id in the folder's name
    // keeps test processes that run at the same time from sharing files.
    void SetUp() override {
        StoreTest::SetUp();
        platform::setFileDialogs(&chooser);
        folder = std::filesystem::temp_directory_path() / ("zr5n-all-data-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    // The chooser is a member of this fixture, so it is taken out before the fixture goes. With
    // the error code given, a folder that cannot be removed is reported there and not thrown.
    void TearDown() override {
        platform::setFileDialogs(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        StoreTest::TearDown();
    }
    // Written as binary, so that no byte is changed as a line end. The stream is a temporary that
    // closes at the end of its statement, so the file is complete when its path is returned.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    platform::ScriptedFileDialogs chooser;
    std::filesystem::path folder;
    ZR5Class image;
};

TEST_F(AllDataFileTest, TheOpenDialogChoosesTheFileAndTheEditorStoreStaysAsItWas) {
    const std::string text =
        allData(programRecord(1024, programBytes("Chosen")), "", chainRecord(9, chainBytes("Mine", 'm')), "");
    // One answer is queued, enough for the first dialog; the second call below finds none.
    chooser.answers.push_back(write("all.vz5", text));
    // With true the path comes from the dialog, and the empty path given here is not used.
    const AllDataLoad load = Loader_Functions::LoadTo_ALLarr(image, true, "");
    ASSERT_TRUE(load.loaded);
    EXPECT_EQ(load.path, (folder / "all.vz5").string());
    ASSERT_EQ(chooser.requests.size(), 1U);
    EXPECT_EQ(chooser.requests[0].title, "Load ZR5 All Data");
    EXPECT_EQ(chooser.requests[0].filter.extension, ".vz5");
    EXPECT_EQ(image.Program[1024].Name(), "Chosen");
    // The load fills the image it is handed, and the store in use by the editor gets none of the
    // file's objects.
    EXPECT_FALSE(store->Program[1024].OK());
    EXPECT_FALSE(store->FXXChain[9].OK());
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells";

    // Cancelled: nothing read, no problem, the image keeps the first file.
    const AllDataLoad cancelled = Loader_Functions::LoadTo_ALLarr(image, true, "");
    // The dialog had no answer left, which counts as cancelled. The image is not reset in that
    // case, so the program from the first file is still there.
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_TRUE(image.Program[1024].OK());

    // A path given without the dialog; a short file there is refused.
    const AllDataLoad shortFile = Loader_Functions::LoadTo_ALLarr(image, false, write("short.vz5", "Prog*Bank>"));
    EXPECT_FALSE(shortFile.loaded);
    // The file holds 10 bytes, far below the 501 needed, so its length is what refuses it although
    // it starts with a real bank tag.
    EXPECT_EQ(shortFile.outcome.text(), Loader_Functions::kTooShortText);
    // Still the two from the calls with true: a path that is handed in opens no dialog.
    EXPECT_EQ(chooser.requests.size(), 2U);
}

}  // namespace
}  // namespace all_data_image_test
