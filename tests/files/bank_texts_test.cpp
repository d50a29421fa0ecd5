// The bank texts of the object kinds, built from the main store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/data_folder/bank_texts.h"
#include "model/objects/edit_state.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using namespace store_fixtures;
using platform::ByteBuffer;
namespace Files = ZR5_File_Module;

class BankTexts : public StoreTest {};

bool startsWith(const std::string& text, const std::string& front) { return text.rfind(front, 0) == 0; }
bool endsWith(const std::string& text, const std::string& back) {
    return text.size() >= back.size() && text.compare(text.size() - back.size(), back.size(), back) == 0;
}

TEST_F(BankTexts, AlgorithmTextHoldsOnlyAlgorithmsWithBytes) {
    EXPECT_EQ(Files::S_Format_ZR5_Alg_Bank().text, "Alg**Bank><Alg**Bank");
    ASSERT_TRUE(store->Alg.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString(bytesFor(5, 24))));
    EXPECT_EQ(Files::S_Format_ZR5_Alg_Bank().text, "Alg**Bank>" + smallRecord("Alg**Data>", 5, bytesFor(5, 24)) + "<Alg**Bank");
}

TEST_F(BankTexts, EmptyObjectsStillGiveTheirRecords) {
    const std::string songs = Files::S_Format_ZR5_Song_Bank().text;
    EXPECT_EQ(songs.size(), 20u + 2560u * 28u);
    EXPECT_TRUE(startsWith(songs, "Song*Bank>Song*Dat*>0001<Song*Dat*0001Song*Dat*>0002"));
}

// A cell never written and a cell written but emptied give the same record: the never-written ones
// take the record of the shared empty object with their id put in.
TEST_F(BankTexts, CellsNeverWrittenGiveTheRecordsOfEmptyObjects) {
    for (int index = 0; index < ObjectKinds::kKindCount; ++index) {
        const auto kind = static_cast<ObjectKinds::Kind>(index);
        SCOPED_TRACE(index);
        const std::string untouched = Files::BankText(kind).text;
        visitArray(*store, kind, [](auto& cells) {
            for (int id : {1, 9, 10, 99, 100, 999, 1000, cells.lastId()}) cells[id];  // made, left empty
        });
        EXPECT_EQ(Files::BankText(kind).text, untouched);
    }
}

// Each member walks its kind from id 1 to the last id it holds, in ascending order.
TEST_F(BankTexts, EveryKindCoversItsRange) {
    struct Case {
        Files::BankTextResult (*build)();
        const char* record;
        const char* bankStart;
        const char* bankEnd;
        int lastId;
    };
    const Case cases[] = {
        {&Files::S_Format_ZR5_Program_All, "Prog*Dat*>", "Prog*Bank>", "<Prog*Bank", 2560},
        {&Files::S_Format_ZR5_Setup_Bank, "Set**Dat*>", "Set**Bank>", "<Set**Bank", 2560},
        {&Files::S_Format_ZR5_FX_Chain_Bank, "FX***Data>", "FX***Bank>", "<FX***Bank", 7000},
        {&Files::S_Format_ZR5_Song_Bank, "Song*Dat*>", "Song*Bank>", "<Song*Bank", 2560},
        {&Files::S_Format_ZR5_PatVel_Bank, "PatV*Dat*>", "PatV*Bank>", "<PatV*Bank", 2560},
        {&Files::S_Format_ZR5_PatShift_Bank, "PatS*Dat*>", "PatS*Bank>", "<PatS*Bank", 2560},
        {&Files::S_Format_ZR5_PatInt_Bank, "IntT*Dat*>", "IntT*Bank>", "<IntT*Bank", 2560},
        {&Files::S_Format_ZR5_Sample_Bank, "Samp*Dat*>", "Samp*Bank>", "<Samp*Bank", 5120},
        {&Files::S_Format_ZR5_KeyMap_Bank, "KeyM*Dat*>", "KeyM*Bank>", "<KeyM*Bank", 5120},
        {&Files::S_Format_ZR5_FXPreset_Bank, "FXps*Dat*>", "FXpr*Bank>", "<FXpr*Bank", 2560},
    };
    for (const Case& c : cases) {
        const Files::BankTextResult built = c.build();
        EXPECT_TRUE(built.refused) << c.record;
        const std::string& text = built.text;
        const std::string end = "<" + std::string(c.record).substr(0, 9);
        EXPECT_TRUE(startsWith(text, c.bankStart + std::string(c.record) + "0001")) << c.record;
        EXPECT_TRUE(endsWith(text, end + id4(c.lastId) + c.bankEnd)) << c.record;
        EXPECT_EQ(text.find(c.record + id4(c.lastId + 1)), std::string::npos) << c.record;
        EXPECT_LT(text.find(c.record + id4(128)), text.find(c.record + id4(129))) << c.record;
    }
}

TEST_F(BankTexts, OneProgramBankHoldsItsBankOf128) {
    struct Case {
        int bank;
        int first;
    };
    for (const Case& c : {Case{0, 1}, Case{7, 897}, Case{8, 1025}, Case{15, 1921}, Case{39, 4993}}) {
        const std::string number = DecimalText::padded(c.bank, 3);
        const std::string text = Files::S_Format_ZR5_Program_Bank(c.bank).text;
        EXPECT_TRUE(startsWith(text, "Prog*Bank>" + number + "Prog*Dat*>" + id4(c.first))) << c.bank;
        EXPECT_TRUE(endsWith(text, "<Prog*Dat*" + id4(c.first + 127) + "<Prog*Bank" + number)) << c.bank;
        EXPECT_EQ(text.find("Prog*Dat*>" + id4(c.first - 1)), std::string::npos) << c.bank;
        EXPECT_EQ(text.find("Prog*Dat*>" + id4(c.first + 128)), std::string::npos) << c.bank;
        EXPECT_EQ(ZR5_File_Module::Get_File_Bank_No(text), c.bank);
    }
    // A bank beyond the store holds no records.
    EXPECT_EQ(Files::S_Format_ZR5_Program_Bank(40).text, "Prog*Bank>040<Prog*Bank040");
}

TEST_F(BankTexts, ARecordThatWouldNotReadBackIsLeftOutAndAnsweredAsTheProblem) {
    // Song 5 holds its own end tag and id: read back it would be cut short. Song 6 holds the end
    // tag of another id, which does no harm.
    store->Song.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString("name<Song*Dat*0005rest"));
    store->Song.write(test_seam::key, 6).CopyFrom(ByteBuffer::fromString("name<Song*Dat*0007rest"));
    const Files::BankTextResult songs = Files::S_Format_ZR5_Song_Bank();
    const std::string& text = songs.text;
    EXPECT_EQ(text.find("Song*Dat*>0005"), std::string::npos);
    EXPECT_NE(text.find(smallRecord("Song*Dat*>", 6, "name<Song*Dat*0007rest")), std::string::npos);
    EXPECT_NE(text.find(smallRecord("Song*Dat*>", 4, "") + "Song*Dat*>0006"), std::string::npos);
    EXPECT_EQ(songs.refused.text(),
              "Some songs could not be saved, because their data holds the end mark of their own record: 5.");
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
}

// A setup whose data holds the end mark of its inner record is left out too, and listed in the same
// one message as the other records that cannot be saved.
TEST_F(BankTexts, SetupsHoldingTheirInnerEndMarkAreListedOnce) {
    const std::string rest(400, ' ');  // a setup is at least 369 bytes
    store->Setup.write(test_seam::key, 3).DATA = ByteBuffer::fromString("name<Set*-Dat*" + rest);
    store->Setup.write(test_seam::key, 5).DATA = ByteBuffer::fromString(rest + "<Set*-Dat*");
    store->Setup.write(test_seam::key, 6).DATA = ByteBuffer::fromString("kept" + rest);
    const Files::BankTextResult setups = Files::S_Format_ZR5_Setup_Bank();
    const std::string& text = setups.text;
    EXPECT_EQ(text.find("Set**Dat*>0003"), std::string::npos);
    EXPECT_EQ(text.find("Set**Dat*>0005"), std::string::npos);
    EXPECT_NE(text.find("Set**Dat*>0006Set*-Dat*>kept" + rest + "<Set*-Dat*"), std::string::npos);
    EXPECT_EQ(setups.refused.text(),
              "Some multis could not be saved, because their data holds the end mark of their own record: 3, 5.");
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
}

// A text made in parts is the whole text cut into parts: every part but the last exactly the part
// size, the same records left out. Objects of each kind with bytes, never-written cells and a
// record that cannot be written, at part sizes from one byte to more than the text.
TEST_F(BankTexts, ATextInPartsIsTheWholeTextCutIntoPartsOfTheSize) {
    for (int index = 0; index < ObjectKinds::kKindCount; ++index) {
        visitArray(*store, static_cast<ObjectKinds::Kind>(index), [](auto& cells) {
            for (int id : {1, 2, 128, 129, cells.lastId()}) (void)cells.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, 400)));
        });
    }
    store->Song.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString("name<Song*Dat*0005rest"));
    for (int index = 0; index < ObjectKinds::kKindCount; ++index) {
        const auto kind = static_cast<ObjectKinds::Kind>(index);
        const Files::BankTextResult whole = Files::BankText(kind);
        for (std::size_t partSize : {std::size_t{1}, std::size_t{500}, std::size_t{4096}, whole.text.size() + 1}) {
            SCOPED_TRACE(std::to_string(index) + " in parts of " + std::to_string(partSize));
            std::vector<std::string> parts;
            const platform::Outcome refused = Files::BankTextInParts(kind, partSize, [&](std::string& part) {
                parts.emplace_back().swap(part);  // a taker that keeps the bytes
            });
            std::string joined;
            for (const std::string& part : parts) joined += part;
            EXPECT_EQ(joined, whole.text);
            EXPECT_EQ(refused.text(), whole.refused.text());
            for (std::size_t i = 0; i + 1 < parts.size(); ++i) EXPECT_EQ(parts[i].size(), partSize) << i;
        }
    }
}

TEST_F(BankTexts, WithoutAMainStoreNothingIsBuilt) {
    editState().ZR5OBJ = nullptr;
    EXPECT_EQ(Files::S_Format_ZR5_Program_All().text, "");
    EXPECT_EQ(Files::S_Format_ZR5_Program_Bank(1).text, "");
    int parts = 0;
    EXPECT_TRUE(Files::BankTextInParts(ObjectKinds::Kind::Song, 10, [&](std::string&) { ++parts; }));
    EXPECT_EQ(parts, 0);
}

}  // namespace
