// An algorithm record in the older packed form with bytes behind the F7 that ends its packed bytes:
// its reader reads up to that F7, and the load tells the bytes behind it by the record's id. The
// data folder's file is then not taken as read whole, so the quit leaves it byte for byte; an
// algorithm bank file is loaded with the words. The same record without them loads without a word.

#include <gtest/gtest.h>

#include <string>

#include "block_form_parts.h"
#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "data_folder_fixture.h"
#include "files/banks/bank_files.h"
#include "files/opening/file_manager.h"
#include "platform/data/folders.h"
#include "support/write_seam.h"

namespace data_folder_test {
namespace {

using ObjectKinds::Kind;
using platform::ByteBuffer;
namespace Files = ZR5_File_Module;
using namespace block_form_parts;

// An algorithm's 24 bytes in the older packed form: 28 packed bytes and F7.
std::string packed(int id) { return MIDI_codec_Module::Data_Pack(ByteBuffer::fromString(bytesFor(id, 24))).toString(); }

struct Tail {
    const char* what;
    std::string bytes;
    const char* told;  // empty: nothing is told
};

const Tail kTails[] = {
    {"nothing", "", ""},
    {"1 byte", "\x01", "Algorithm 1500 holds 1 byte behind the F7 that ends its packed bytes, which was not loaded."},
    {"16 bytes", std::string(16, 'b'),
     "Algorithm 1500 holds 16 bytes behind the F7 that ends its packed bytes, which were not loaded."},
    {"a second packed algorithm", packed(kId + 1),
     "Algorithm 1500 holds 29 bytes behind the F7 that ends its packed bytes, which were not loaded."},
};

// A bank of a clean record of id 1 and the record of kId with the tail behind its F7.
std::string bankWith(const Tail& tail) {
    const RecordTags::TagPair& bank = ObjectKinds::row(Kind::Alg).bank;
    return std::string(bank.start) + record(RecordTags::kAlg, 1, bytesFor(1, 24)) +
           record(RecordTags::kAlg, kId, packed(kId) + tail.bytes) + std::string(bank.end);
}

class BytesBehindPackedAlgorithm : public DataFolderTest {};

TEST_F(BytesBehindPackedAlgorithm, TheDataFolderTellsThemAndKeepsTheFile) {
    for (const Tail& tail : kTails) {
        SCOPED_TRACE(tail.what);
        restart();
        const std::string text = bankWith(tail);
        writeDataFile("Alg Data.dat", text);
        const platform::Outcome loaded = Files::Load_ZR5_File(Kind::Alg);
        EXPECT_EQ(store->Alg[1].DATA.toString(), bytesFor(1, 24));
        EXPECT_EQ(store->Alg[kId].DATA.toString(), bytesFor(kId, 24)) << "read up to the F7";
        ASSERT_TRUE(store->Alg.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString(bytesFor(5, 24))));
        const platform::Outcome closing = Files::PreSave_App();
        if (*tail.told == '\0') {
            EXPECT_TRUE(loaded.ok()) << loaded.text();
            EXPECT_TRUE(closing.ok()) << closing.text();
            EXPECT_NE(readDataFile("Alg Data.dat"), text) << "a file read whole is saved with the change";
            continue;
        }
        EXPECT_NE(loaded.text().find("\"Alg Data.dat\": " + std::string(tail.told)), std::string::npos) << loaded.text();
        EXPECT_NE(loaded.text().find("These files are left as they are"), std::string::npos) << loaded.text();
        EXPECT_EQ(readDataFile("Alg Data.dat"), text);
        EXPECT_NE(closing.text().find("\"Alg Data.dat\" was left as it was"), std::string::npos) << closing.text();
    }
}

TEST_F(BytesBehindPackedAlgorithm, AnAlgorithmBankFileTellsThem) {
    const std::string path = (platform::preferencesFolder() / "crafted algorithm bank").string();
    for (const Tail& tail : kTails) {
        SCOPED_TRACE(tail.what);
        restart();
        const std::string text = bankWith(tail);
        ASSERT_TRUE(MacModule::Save_File(path, text));
        const Files::FileResult loaded = Files::LoadTo_Bank_Alg_File(false, path);
        EXPECT_TRUE(loaded.done) << loaded.outcome.text();
        EXPECT_EQ(store->Alg[1].DATA.toString(), bytesFor(1, 24));
        EXPECT_EQ(store->Alg[kId].DATA.toString(), bytesFor(kId, 24)) << "read up to the F7";
        EXPECT_EQ(loaded.outcome.text(), tail.told);
        EXPECT_EQ(platform::readWholeFile(path), text);
    }
}

}  // namespace
}  // namespace data_folder_test
