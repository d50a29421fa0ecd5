// A data file written at close that holds bytes its reader cannot place: the start tells it, the
// records it could place are loaded, and the quit leaves the file's bytes whole.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "data_folder_fixture.h"
#include "files/data_folder/bank_texts.h"
#include "model/objects/store/stored_program.h"
#include "support/write_seam.h"

namespace data_folder_test {
namespace {

using platform::ByteBuffer;
using ObjectKinds::Kind;
namespace Files = ZR5_File_Module;

// One file written at close: its kind, a record of it and the bytes of an object it takes.
struct CloseFile {
    const char* name;
    Kind kind;
    std::string (*record)(int id, std::string_view bytes);
    std::size_t length;
};

std::string algRecord(int id, std::string_view bytes) { return smallRecord("Alg**Data>", id, bytes); }

const CloseFile kCloseFiles[] = {
    {"Program Data.dat", Kind::Program, &programRecord, 300},
    {"Setup Data.dat", Kind::Setup, &setupRecord, 400},
    {"FX Chain Data.dat", Kind::FXChain, &chainRecord, 250},
    {"Alg Data.dat", Kind::Alg, &algRecord, 24},
};

constexpr int kIds[] = {1, 129, 2560};  // the first, a middle and the last record of the file

// The bytes of the object of a kind and id in the main store.
std::string held(const ZR5Class& store, Kind kind, int id) {
    return visitArray(store, kind, [id](const auto& cells) { return cells[id].DATA.toString(); });
}

// A damage done to one record of the file (given as the records' texts, the one damaged at
// `which`), and a part of what the start tells of it.
struct Damage {
    const char* what;
    std::function<void(const CloseFile&, std::vector<std::string>&, std::size_t which)> apply;
    const char* told;
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"the start tag's id damaged",
         [](const CloseFile&, std::vector<std::string>& records, std::size_t k) { records[k][12] = 'x'; },
         "1 record's id cannot be read."},
        {"the end tag's id damaged",
         [](const CloseFile&, std::vector<std::string>& records, std::size_t k) {
             records[k][records[k].size() - 2] = 'x';
         },
         "Damaged records: "},
        {"the start tag's name damaged",
         [](const CloseFile&, std::vector<std::string>& records, std::size_t k) { records[k][1] = '#'; },
         "belong to no record"},
        {"an end tag without a start tag",
         [](const CloseFile& file, std::vector<std::string>& records, std::size_t k) {
             records[k] += std::string(ObjectKinds::row(file.kind).record.end) + id4(7);
         },
         "belong to no record"},
        {"an id above the file's range",
         [](const CloseFile& file, std::vector<std::string>& records, std::size_t k) {
             const int above = Files::BankTextLastId(file.kind) + 1;
             records[k] = file.record(above, bytesFor(above, file.length));
         },
         "of ids outside 1 to "},
        {"a second record of the same id",
         [](const CloseFile& file, std::vector<std::string>& records, std::size_t k) {
             records[k] += file.record(kIds[k], bytesFor(kIds[k] + 1, file.length));
         },
         "given twice"},
        {"bytes between records",
         [](const CloseFile&, std::vector<std::string>& records, std::size_t k) { records[k] += "notes"; },
         "belong to no record"},
    };
    return all;
}

// The file of three records, one damaged; `after` follows the bank's end tag.
std::string damagedFile(const CloseFile& file, const Damage* damage, std::size_t which, const std::string& after = {}) {
    std::vector<std::string> records;
    for (int id : kIds) records.push_back(file.record(id, bytesFor(id, file.length)));
    if (damage) damage->apply(file, records, which);
    const RecordTags::TagPair& bank = ObjectKinds::row(file.kind).bank;
    std::string text(bank.start);
    for (const std::string& record : records) text += record;
    return text + std::string(bank.end) + after;
}

class DataFolderDamagedFiles : public DataFolderTest {
protected:
    // Loads the file as the start does, checks that it told it and loaded the records the
    // damage left alone (all but `lost`), then quits after a change of the file's kind: the file
    // must keep its bytes, and the quit tells it.
    void check(const CloseFile& file, const std::string& text, const std::string& told, int lost,
               const std::string& what) {
        restart();
        writeDataFile(file.name, text);
        const platform::Outcome loaded = Files::Load_ZR5_File(file.kind);
        const std::string& said = loaded.text();
        EXPECT_NE(said.find("\"" + std::string(file.name) + "\""), std::string::npos) << what << "\n" << said;
        EXPECT_NE(said.find(told), std::string::npos) << what << "\n" << said;
        EXPECT_NE(said.find("These files are left as they are"), std::string::npos) << what << "\n" << said;
        for (int id : kIds) {
            if (id == lost) continue;
            EXPECT_EQ(held(*store, file.kind, id), bytesFor(id, file.length)) << what << ", id " << id;
        }
        visitArray(*store, file.kind,
                   [&](auto& cells) { (void)cells.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString(bytesFor(5, file.length))); });
        const platform::Outcome closing = Files::PreSave_App();
        EXPECT_EQ(readDataFile(file.name), text) << what;
        EXPECT_NE(closing.text().find("\"" + std::string(file.name) + "\" was left as it was"), std::string::npos)
            << what << "\n" << closing.text();
    }
};

TEST_F(DataFolderDamagedFiles, EachDamageAtEachPlaceIsToldAndTheFileKeepsItsBytes) {
    for (const CloseFile& file : kCloseFiles) {
        for (const Damage& damage : damages()) {
            for (std::size_t which = 0; which < std::size(kIds); ++which) {
                const std::string what = std::string(file.name) + ": " + damage.what + " at record " +
                                         std::to_string(which + 1);
                check(file, damagedFile(file, &damage, which), damage.told, kIds[which], what);
            }
        }
        check(file, damagedFile(file, nullptr, 0, "\n"), "belong to no record", 0,
              std::string(file.name) + ": bytes after the bank's end tag");
    }
}

// A record whose payload lacks the inner tag its bytes follow, or holds bytes before or behind its
// inner block, is damaged like any other: an effect chain's, whose reader knows no other form, as
// well as a program's or a setup's, whose older form the payload then does not hold either. The
// bytes outside the inner block would be lost at the quit's save. Algorithm records hold their
// bytes alone.
TEST_F(DataFolderDamagedFiles, ARecordWithoutItsInnerBlockAloneIsToldAndTheFileKeepsItsBytes) {
    constexpr std::size_t kInner = 10 + 4;  // behind the record's start tag and id
    constexpr std::size_t kTagAndId = 10 + 4;  // the record's end tag and id
    using Edit = void (*)(std::string&);
    const std::pair<const char*, Edit> edits[] = {
        {"no inner tag", [](std::string& record) { record[kInner + 1] = '#'; }},
        {"26 bytes before the inner block", [](std::string& record) { record.insert(kInner, std::string(26, 'b')); }},
        {"14 bytes behind the inner block",
         [](std::string& record) { record.insert(record.size() - kTagAndId, std::string(14, 'a')); }},
    };
    for (const CloseFile& file : kCloseFiles) {
        if (file.kind == Kind::Alg) continue;
        for (const auto& [what, edit] : edits) {
            for (std::size_t which = 0; which < std::size(kIds); ++which) {
                const Damage damage{"", [edit = edit](const CloseFile&, std::vector<std::string>& records,
                                                      std::size_t k) { edit(records[k]); }, ""};
                check(file, damagedFile(file, &damage, which), "Damaged records: " + std::to_string(kIds[which]) + ".",
                      kIds[which], std::string(file.name) + ": " + what + " at record " + std::to_string(which + 1));
            }
        }
    }
}

// A program record of the older block form with bytes outside its sections (in front of, between or
// behind them) is damaged as a byte-form record with bytes outside its inner block is: told under
// the file's name, the other records loaded, the file kept byte for byte at the quit.
TEST_F(DataFolderDamagedFiles, ABlockFormRecordWithBytesOutsideItsSectionsIsToldAndTheFileKeepsItsBytes) {
    ObjProgramClass program;
    program.NEW_Program();
    const auto sectionOf = [](std::string_view start, const ByteBuffer& payload, std::string_view end) {
        return std::string(start) + payload.toString() + std::string(end);
    };
    std::string sections = sectionOf("Prog*Comm>", program.EXPORT_Common(), "<Prog*Comm");
    for (int k = 0; k < program.FUN_Layer_Count(); ++k)
        sections += sectionOf("Layer*Dat>" + id4(k).substr(1), program.EXPORT_Layer(k), "<Layer*Dat" + id4(k).substr(1));
    ObjProgramClass clean;
    ASSERT_TRUE(clean.U_Format_PRG(ByteBuffer::fromString(sections))) << "the record without them is taken";
    const CloseFile& file = kCloseFiles[0];
    const std::size_t between = sections.find("Layer*Dat>");
    const std::string stray(26, 's');
    const std::pair<const char*, std::string> damaged[] = {
        {"in front", stray + sections},
        {"between", sections.substr(0, between) + stray + sections.substr(between)},
        {"behind", sections + stray},
    };
    for (const auto& [what, payload] : damaged) {
        const Damage damage{"", [payload = payload](const CloseFile&, std::vector<std::string>& records, std::size_t k) {
                                records[k] = "Prog*Dat*>" + id4(kIds[k]) + payload + "<Prog*Dat*" + id4(kIds[k]);
                            }, ""};
        check(file, damagedFile(file, &damage, 1), "Damaged records: " + std::to_string(kIds[1]) + ".", kIds[1],
              std::string("bytes ") + what + " of the sections");
    }
}

// The file the save would make of it: two algorithms, the second's id damaged, stays as it was.
TEST_F(DataFolderDamagedFiles, AnAlgorithmFileWithADamagedIdKeepsAllItsBytes) {
    const std::string text = "Alg**Bank>" + algRecord(1, bytesFor(1, 24)) + "Alg**Data>00x2" + bytesFor(2, 24) +
                             "<Alg**Data0002<Alg**Bank";
    ASSERT_EQ(text.size(), 124u);
    writeDataFile("Alg Data.dat", text);
    const platform::Outcome loaded = Files::Load_ALL_ZR5("");
    EXPECT_NE(loaded.text().find("\"Alg Data.dat\""), std::string::npos) << loaded.text();
    EXPECT_EQ(store->Alg[1].DATA.toString(), bytesFor(1, 24));
    ASSERT_TRUE(store->Alg.write(test_seam::key, 3).CopyFrom(ByteBuffer::fromString(bytesFor(3, 24))));
    (void)Files::PreSave_App();
    EXPECT_EQ(readDataFile("Alg Data.dat"), text);
}

// A file the reader takes whole is written as before, byte for byte, when nothing changed.
TEST_F(DataFolderDamagedFiles, AWholeFileLoadsWithoutAWordAndIsSavedAsItWas) {
    for (const CloseFile& file : kCloseFiles) {
        restart();
        ASSERT_TRUE(Files::Load_ALL_ZR5(""));
        for (int id : kIds) {
            visitArray(*store, file.kind,
                       [&](auto& cells) { (void)cells.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytesFor(id, file.length))); });
        }
        ASSERT_TRUE(Files::PreSave_App());
        const std::optional<std::string> saved = readDataFile(file.name);
        ASSERT_TRUE(saved);
        restart();
        EXPECT_TRUE(Files::Load_ALL_ZR5("")) << file.name;
        for (int id : kIds) EXPECT_EQ(held(*store, file.kind, id), bytesFor(id, file.length)) << file.name << id;
        EXPECT_TRUE(Files::PreSave_App());
        EXPECT_EQ(readDataFile(file.name), saved) << file.name;
    }
}

}  // namespace
}  // namespace data_folder_test
