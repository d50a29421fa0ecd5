// The table of object kinds: its invariants, the store arrays it names, and the per-kind families
// (record readers, bank texts, the object receiver's emptying) doing for each kind what its row says.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "codec/object_kinds.h"
#include "files/data_folder/bank_texts.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transport.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace ObjectKinds {
// A row shows as its store member in test names and messages.
void PrintTo(const KindRow& row, std::ostream* out) { *out << row.storeMember; }
}  // namespace ObjectKinds

namespace {

using namespace store_fixtures;
using ObjectKinds::Kind;
using ObjectKinds::KindRow;
using ObjectKinds::kRows;
namespace Loader = Load_Obj_from_File_Module;

TEST(ObjectKindsTable, CodesTagsAndMembersAreUniqueAndRowsFollowTheKindOrder) {
    std::set<int> codes, types;
    std::set<std::string_view> tags, members;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const KindRow& row = kRows[i];
        EXPECT_EQ(static_cast<std::size_t>(row.kind), i);
        EXPECT_TRUE(codes.insert(row.objectCode).second) << row.storeMember;
        EXPECT_TRUE(types.insert(row.dumpType).second) << row.storeMember;
        EXPECT_NE(row.dumpType, ObjectKinds::kMasterDumpType) << row.storeMember;
        EXPECT_TRUE(row.dumpType >= 0 && row.dumpType <= 127) << row.storeMember;
        EXPECT_FALSE(row.record.start.empty() || row.bank.start.empty()) << row.storeMember;
        for (const RecordTags::TagPair& pair : {row.record, row.inner, row.bank}) {
            if (pair.start.empty() && pair.end.empty()) continue;  // a record without an inner block
            EXPECT_TRUE(tags.insert(pair.start).second) << pair.start;
            EXPECT_EQ(pair.start.size(), 10u) << pair.start;
            // The end tag is "<" and the first nine bytes of the start tag.
            EXPECT_EQ(std::string(pair.end), "<" + std::string(pair.start.substr(0, 9))) << pair.start;
        }
        EXPECT_TRUE(members.insert(row.storeMember).second) << row.storeMember;
        EXPECT_FALSE(row.objects.empty());
        EXPECT_EQ(ObjectKinds::kindOfObjectCode(row.objectCode), row.kind);
    }
    EXPECT_EQ(ObjectKinds::kindOfObjectCode(0), std::nullopt);
}

TEST(ObjectKindsTable, IdRangesLieWithinTheStoreAndFitTheRecordDigits) {
    for (const KindRow& row : kRows) {
        EXPECT_GE(row.bulkLastId, 1) << row.storeMember;
        EXPECT_LE(row.bulkLastId, row.storeLastId) << row.storeMember;
        EXPECT_GE(row.bankTextLastId, row.bulkLastId) << row.storeMember;
        EXPECT_LE(row.bankTextLastId, row.storeLastId) << row.storeMember;
        EXPECT_LE(row.storeLastId, 9999) << row.storeMember;  // ids are four digits in a record
    }
    // Factory and user programs and Multis meet, and lie within the bulk range.
    EXPECT_EQ(Loader_declar::Bank_ROM_Prg_end() + 1, Loader_declar::Bank_USER_Prg_start());
    EXPECT_EQ(Loader_declar::Bank_ROM_Mlt_end() + 1, Loader_declar::Bank_USER_Mlt_start());
    EXPECT_LT(Loader_declar::Bank_USER_Prg_end(), Loader_declar::OBJrange_Prg());
    EXPECT_LT(Loader_declar::Bank_USER_Mlt_end(), Loader_declar::OBJrange_Stp());
}

TEST(ObjectKindsTable, EveryStoreArrayHasARowAndTheRowsSize) {
    ZR5Class store;
    std::set<const void*> arrays;
    for (const KindRow& row : kRows) {
        visitArray(store, row.kind, [&](const auto& cells) {
            EXPECT_EQ(cells.lastId(), row.storeLastId) << row.storeMember;
            EXPECT_TRUE(arrays.insert(&cells).second) << row.storeMember;
        });
    }
    // The store holds nothing but the arrays the rows reach and the record of their changes: an
    // array added without a row grows it.
    EXPECT_EQ(sizeof(ZR5Class), kRows.size() * sizeof(ObjectArray<ObjSongClass>) + sizeof(StoredObjectChanges));
}

// The record of one object of a kind as the data files hold it: the bytes, in the inner block where
// the kind's records have one, between the record tags and the id.
std::string recordOf(const KindRow& row, int id, const std::string& bytes) {
    const std::string body = row.inner.start.empty()
                                 ? bytes
                                 : std::string(row.inner.start) + bytes + std::string(row.inner.end);
    return std::string(row.record.start) + id4(id) + body + std::string(row.record.end) + id4(id);
}

// The bytes each array holds at an id, per kind ("" for none).
std::string heldAt(const ZR5Class& store, Kind kind, int id) {
    return visitArray(store, kind, [id](const auto& cells) {
        return cells.contains(id) ? cells[id].DATA.toString() : std::string();
    });
}

class ObjectKindsFamilies : public StoreTest, public ::testing::WithParamInterface<KindRow> {};

// The last id of a kind's bank text is read into that kind's array only, written back into its
// bank text and read again unchanged.
TEST_P(ObjectKindsFamilies, RecordsLandInTheKindsArrayAndComeBackInItsBankText) {
    const KindRow& row = GetParam();
    const int id = row.bankTextLastId;
    // An algorithm is 24 bytes (other lengths are read as its older packed form); 400 bytes are
    // enough for every other kind (a setup needs 369).
    const std::string bytes = bytesFor(id, row.kind == Kind::Alg ? ObjAlgClass::kLength : 400);
    EXPECT_EQ(Loader::recordTagsOf(row.kind).start, row.record.start);
    EXPECT_EQ(Loader::objectWordsOf(row.kind), row.objects);
    EXPECT_EQ(ZR5_File_Module::BankTextLastId(row.kind), row.bankTextLastId);

    const Loader::WalkReport report = Loader::loadRecords(row.kind, *store, recordOf(row, id, bytes), 1, id);
    EXPECT_TRUE(report.complete()) << report.message();
    EXPECT_EQ(report.lastId, row.storeLastId);
    EXPECT_EQ(heldAt(*store, row.kind, id), bytes);
    for (const KindRow& other : kRows) {
        if (other.kind != row.kind) {
            EXPECT_EQ(heldAt(*store, other.kind, id), "") << other.storeMember;
        }
    }

    const std::string text = ZR5_File_Module::BankText(row.kind).text;
    EXPECT_EQ(text.substr(0, row.bank.start.size()), row.bank.start);
    EXPECT_EQ(text.substr(text.size() - row.bank.end.size()), row.bank.end);
    ZR5Class again;
    EXPECT_TRUE(Loader::loadRecords(row.kind, again, text, 1, row.bankTextLastId).complete());
    EXPECT_EQ(heldAt(again, row.kind, id), bytes);
}

// The object receiver empties the object of the kind its code names (effect presets are kept).
TEST_P(ObjectKindsFamilies, CleaningByTheKindCodeEmptiesThatKindsObject) {
    const KindRow& row = GetParam();
    const platform::ByteBuffer body = platform::ByteBuffer::fromString("a body of 24 bytes .....");  // an algorithm's length
    std::vector<std::string> before;
    for (const KindRow& each : kRows) {
        visitArray(*store, each.kind, [&](auto& cells) { (void)cells.write(test_seam::key, 3).CopyFrom(body); });  // checked below
        before.push_back(heldAt(*store, each.kind, 3));
        EXPECT_FALSE(before.back().empty()) << each.storeMember;
    }
    transport().I_O_I.Clean_Object(row.objectCode, 3);
    for (const KindRow& other : kRows) {
        const bool emptied = other.kind == row.kind && row.kind != Kind::FXPreset;
        const std::string& kept = before[static_cast<std::size_t>(other.kind)];
        EXPECT_EQ(heldAt(*store, other.kind, 3), emptied ? "" : kept) << other.storeMember;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ObjectKindsFamilies, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<KindRow>& param) {
                             std::string name(param.param.storeMember);
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
