// Every object kind through its data-file record: what a kind takes is written back and read again
// equal; what is too short to be an object of the kind is refused when read (the record walk
// reports it damaged and the cell keeps what it held) and is not written (the bank text tells it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "files/data_folder/bank_texts.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using namespace store_fixtures;
using platform::ByteBuffer;
using Load_Obj_from_File_Module::RecordKind;
namespace Loader = Load_Obj_from_File_Module;
namespace Files = ZR5_File_Module;

constexpr int kId = 129;

struct RoundTripKind {
    RecordKind kind;
    std::size_t taken;  // a length the kind takes: the least for programs, setups and chains
    std::vector<std::size_t> refused;  // lengths too short to be an object of the kind
};

// Programs need their name, stamp, common and organ-mode blocks (249 bytes), setups their name,
// base and effect blocks (369), chains their name and chain block up to its box count (222).
const RoundTripKind kCases[] = {
    {RecordKind::Program, 249, {248, 41, 5}},
    {RecordKind::Setup, 369, {368, 40, 5}},
    {RecordKind::FXChain, 222, {221, 66, 5}},
    {RecordKind::Alg, 24, {23, 5}},
    {RecordKind::Song, 150, {}},
    {RecordKind::Sample, 60, {}},
    {RecordKind::KeyMap, 61, {}},
    {RecordKind::PatVel, 40, {}},
    {RecordKind::PatShift, 41, {}},
    {RecordKind::PatInt, 42, {}},
    {RecordKind::FXPreset, 30, {}},
};

// The record of bytes as the kind's writer lays it out (the inner block for the large kinds).
std::string recordOf(RecordKind kind, int id, const std::string& bytes) {
    const ObjectKinds::KindRow& row = ObjectKinds::row(kind);
    return std::string(row.record.start) + id4(id) + std::string(row.inner.start) + bytes +
           std::string(row.inner.end) + std::string(row.record.end) + id4(id);
}

ByteBuffer held(ZR5Class& store, RecordKind kind, int id) {
    return visitArray(store, kind, [id](auto& cells) { return cells[id].DATA; });
}

void put(ZR5Class& store, RecordKind kind, int id, const std::string& bytes) {
    // An algorithm refuses other lengths itself; the cell is checked by the caller.
    visitArray(store, kind, [&](auto& cells) { (void)cells.write(test_seam::key, id).CopyFrom(ByteBuffer::fromString(bytes)); });
}

class ObjectRecordRoundTrip : public StoreTest {
protected:
    Loader::WalkReport load(RecordKind kind, const std::string& text) {
        return Loader::loadRecords(kind, *store, text, 1, Files::BankTextLastId(kind));
    }
    void freshStore() {
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
    }
};

TEST_F(ObjectRecordRoundTrip, WhatAKindTakesIsWrittenBackAndReadAgainEqual) {
    for (const RoundTripKind& c : kCases) {
        SCOPED_TRACE(ObjectKinds::row(c.kind).storeMember);
        freshStore();
        const std::string bytes = bytesFor(kId, c.taken);
        ASSERT_TRUE(load(c.kind, recordOf(c.kind, kId, bytes)).complete());
        ASSERT_EQ(held(*store, c.kind, kId).toString(), bytes);

        const Files::BankTextResult written = Files::BankText(c.kind);
        EXPECT_TRUE(written.refused) << written.refused.text();
        freshStore();
        EXPECT_TRUE(load(c.kind, written.text).complete());
        EXPECT_EQ(held(*store, c.kind, kId).toString(), bytes);
        EXPECT_EQ(Files::BankText(c.kind).text, written.text);
    }
}

TEST_F(ObjectRecordRoundTrip, AnObjectTooShortForItsKindIsRefusedAndTheCellKeepsWhatItHeld) {
    for (const RoundTripKind& c : kCases) {
        for (std::size_t length : c.refused) {
            SCOPED_TRACE(std::string(ObjectKinds::row(c.kind).storeMember) + " of " + std::to_string(length));
            freshStore();
            const std::string before = bytesFor(1, c.taken);
            put(*store, c.kind, kId, before);
            const Loader::WalkReport report = load(c.kind, recordOf(c.kind, kId, bytesFor(kId, length)));
            EXPECT_EQ(report.damaged, std::vector<int>{kId});
            EXPECT_NE(report.message().find("Damaged records: 129."), std::string::npos) << report.message();
            EXPECT_TRUE(held(*store, c.kind, kId).toString() == before) << held(*store, c.kind, kId).size() << " bytes held";
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
}

TEST_F(ObjectRecordRoundTrip, AnObjectTooShortForItsKindIsNotWrittenAndTheBankTextTellsIt) {
    for (const RoundTripKind& c : kCases) {
        for (std::size_t length : c.refused) {
            SCOPED_TRACE(std::string(ObjectKinds::row(c.kind).storeMember) + " of " + std::to_string(length));
            freshStore();
            put(*store, c.kind, kId, bytesFor(kId, length));
            if (held(*store, c.kind, kId).empty()) continue;  // the kind's object refused it itself
            const Files::BankTextResult written = Files::BankText(c.kind);
            EXPECT_EQ(written.text.find(recordOf(c.kind, kId, "").substr(0, 14)), std::string::npos);
            EXPECT_EQ(written.refused.text(), "Some " + std::string(ObjectKinds::row(c.kind).objects) +
                                                  " could not be saved, because their data is too short for their kind: 129.");
        }
    }
}

// A setup record of the older block form holding only its base is shorter than 100 bytes; it is
// read into a whole setup, which is written back and read again equal.
TEST_F(ObjectRecordRoundTrip, AShortBlockFormSetupIsReadAndKept) {
    ByteBuffer base(ObjSetupClass::kBaseLength);
    base.setU8(2, 9);  // its main category
    const std::string section = "Set**BASE>" + std::string("Short Multi") + std::string(9, '\0') +
                                MIDI_codec_Module::Data_Pack(base).toString() + "<Set**BASE";
    const std::string text = "Set**Dat*>" + id4(kId) + section + "<Set**Dat*" + id4(kId);
    ASSERT_LT(section.size(), 100u);

    ASSERT_TRUE(load(RecordKind::Setup, text).complete());
    const ObjSetupClass& setup = store->Setup[kId];
    EXPECT_EQ(setup.Name(), "Short Multi");
    EXPECT_EQ(setup.CatM(), 9);
    EXPECT_EQ(setup.DATA.size(), ObjSetupClass::kFirstZoneAt);

    const ByteBuffer taken = setup.DATA;
    const std::string written = Files::BankText(RecordKind::Setup).text;
    freshStore();
    EXPECT_TRUE(load(RecordKind::Setup, written).complete());
    EXPECT_EQ(store->Setup[kId].DATA, taken);
}

}  // namespace
