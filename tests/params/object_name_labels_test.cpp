// Texts of parameters whose value is a stored object's id: the fixed answers, the two separators,
// which names a picker leaves out, ids at and beyond the ends of each kind's cells, and texts that
// follow the store.

#include "params/labels/object_name_labels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"

namespace {

namespace L = ZR5_Labels_Module;
using Label = std::string (*)(std::int64_t);

// Gives each test a new store and installs it in the edit state. The label functions take nothing
// but an id, so they reach the store through editState(), and a test changes their texts by
// writing cells or by replacing that pointer.
class ObjectNameLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ZR5Class>();
        // The edit state gets a plain pointer while the fixture keeps ownership. Setting it before
        // each test also undoes the nullptr that the last test leaves there.
        editState().ZR5OBJ = store.get();
    }

    // A 20-byte name field (NUL filled, or the name whole when it has 20 bytes) and a small body.
    static platform::ByteBuffer named(const std::string& name) {
        std::string bytes = name;
        // Pads a short name with NULs and would cut one longer than 20 bytes: "Big Hall" becomes 8
        // characters and 12 NULs.
        bytes.resize(20, '\0');
        // The body bytes are not NUL, so a reader that ran past a full 20-byte name, such as the
        // one stored at id 15, would show them in its text.
        bytes += std::string(6, '\x01');
        return platform::ByteBuffer::fromString(bytes);
    }

    std::unique_ptr<ZR5Class> store;
};

struct Case {
    const char* label;
    Label format;
    std::int64_t id;
    std::string text;
};

// Apart from the fixed answers, the display forms write the id, two blanks and whatever name is
// stored, while the clean forms return an empty text for an empty cell or a name that starts with
// a blank. Cells not written here, such as chain 300 and song 0, serve as the empty case.
TEST_F(ObjectNameLabelsTest, TextsByIdAndStoredName) {
    store->FXXChain.write(test_seam::key, 12).CopyFrom(named("Big Hall"));
    store->FXXChain.write(test_seam::key, 13).CopyFrom(named(" Lead Blank"));
    // Four blanks still count as a name in the display form, so its text ends in six, but the
    // first one makes the picker form leave it out. Only a leading blank does that: the trailing
    // blanks of 16 and the tab of 17 are kept.
    store->FXXChain.write(test_seam::key, 14).CopyFrom(named("    "));
    store->FXXChain.write(test_seam::key, 15).CopyFrom(named("ABCDEFGHIJKLMNOPQRST"));
    store->FXXChain.write(test_seam::key, 16).CopyFrom(named("Pad  "));
    store->FXXChain.write(test_seam::key, 17).CopyFrom(named("\tTab"));
    // 7000 is the last id with a chain cell, as 5120 is for songs and setups. The table also asks
    // for the id after each, which must answer like an empty cell.
    store->FXXChain.write(test_seam::key, 7000).CopyFrom(named("Last Chain"));
    store->Song.write(test_seam::key, 3).CopyFrom(named("Groove"));
    store->Song.write(test_seam::key, 5120).CopyFrom(named("End Song"));
    // Setup 0 holds a name with a leading blank, so its empty text comes from the blank rule and
    // shows that 0 gets no "NONE" here.
    store->Setup.write(test_seam::key, 0).CopyFrom(named(" Blank Multi"));
    store->Setup.write(test_seam::key, 5).CopyFrom(named("Multi A"));
    store->Setup.write(test_seam::key, 5120).CopyFrom(named("Multi Z"));
    store->Patt_Int.write(test_seam::key, 1).CopyFrom(named("Just"));
    store->Patt_Shift.write(test_seam::key, 2).CopyFrom(named("Swing"));
    store->Patt_Vel.write(test_seam::key, 5120).CopyFrom(named("Soft"));

    const std::string hyphens(15, '-');
    const std::vector<Case> cases{
        // Effect chains: display and picker forms, both names of each pair.
        {"PEPINSERT", L::PEPINSERT, 0, hyphens},
        {"PEPFXCHAIN", L::PEPFXCHAIN, 0, hyphens},
        {"PEPINSERTclean", L::PEPINSERTclean, 0, "NONE"},
        {"PEPFXCHAINclean", L::PEPFXCHAINclean, 0, "NONE"},
        {"PEPINSERT", L::PEPINSERT, 12, "12  Big Hall"},
        {"PEPFXCHAIN", L::PEPFXCHAIN, 12, "12  Big Hall"},
        {"PEPINSERTclean", L::PEPINSERTclean, 12, "12  Big Hall"},
        {"PEPFXCHAINclean", L::PEPFXCHAINclean, 12, "12  Big Hall"},
        {"PEPFXCHAIN", L::PEPFXCHAIN, 300, "300  "},
        {"PEPFXCHAINclean", L::PEPFXCHAINclean, 300, ""},
        {"PEPFXCHAIN", L::PEPFXCHAIN, 13, "13   Lead Blank"},
        {"PEPFXCHAINclean", L::PEPFXCHAINclean, 13, ""},
        {"PEPINSERT", L::PEPINSERT, 14, "14      "},
        {"PEPINSERTclean", L::PEPINSERTclean, 14, ""},
        {"PEPFXCHAIN", L::PEPFXCHAIN, 15, "15  ABCDEFGHIJKLMNOPQRST"},
        {"PEPFXCHAINclean", L::PEPFXCHAINclean, 16, "16  Pad  "},
        {"PEPFXCHAINclean", L::PEPFXCHAINclean, 17, "17  \tTab"},
        {"PEPFXCHAIN", L::PEPFXCHAIN, 7000, "7000  Last Chain"},
        {"PEPFXCHAINclean", L::PEPFXCHAINclean, 7000, "7000  Last Chain"},
        // Beyond the cells: the id alone in the display form, nothing in the picker form.
        {"PEPFXCHAIN", L::PEPFXCHAIN, 7001, "7001  "},
        {"PEPINSERT", L::PEPINSERT, -1, "-1  "},
        {"PEPINSERTclean", L::PEPINSERTclean, 7001, ""},
        {"PEPFXCHAINclean", L::PEPFXCHAINclean, -1, ""},
        // Songs: "NONE" from 60000 on, the store below it.
        {"PEPSONGNAME", L::PEPSONGNAME, 3, "3  Groove"},
        {"PEPSONGNAME", L::PEPSONGNAME, 0, "0  "},
        {"PEPSONGNAMEclean", L::PEPSONGNAMEclean, 0, ""},
        {"PEPSONGNAMEclean", L::PEPSONGNAMEclean, 3, "3  Groove"},
        {"PEPSONGNAME", L::PEPSONGNAME, 5120, "5120  End Song"},
        {"PEPSONGNAME", L::PEPSONGNAME, 5121, "5121  "},
        {"PEPSONGNAMEclean", L::PEPSONGNAMEclean, 5121, ""},
        {"PEPSONGNAME", L::PEPSONGNAME, 59999, "59999  "},
        {"PEPSONGNAME", L::PEPSONGNAME, 60000, "NONE"},
        {"PEPSONGNAME", L::PEPSONGNAME, 65535, "NONE"},
        {"PEPSONGNAMEclean", L::PEPSONGNAMEclean, 60000, "NONE"},
        {"PEPSONGNAMEclean", L::PEPSONGNAMEclean, 65535, "NONE"},
        {"PEPSONGNAME", L::PEPSONGNAME, -1, "-1  "},
        {"PEPSONGNAMEclean", L::PEPSONGNAMEclean, -1, ""},
        // Setups: one blank, no fixed answer for 0.
        {"PEPSETUPNAMEclean", L::PEPSETUPNAMEclean, 5, "5 Multi A"},
        {"PEPSETUPNAMEclean", L::PEPSETUPNAMEclean, 0, ""},
        {"PEPSETUPNAMEclean", L::PEPSETUPNAMEclean, 6, ""},
        {"PEPSETUPNAMEclean", L::PEPSETUPNAMEclean, 5120, "5120 Multi Z"},
        {"PEPSETUPNAMEclean", L::PEPSETUPNAMEclean, 5121, ""},
        {"PEPSETUPNAMEclean", L::PEPSETUPNAMEclean, -1, ""},
        // Intonation tables and patterns.
        {"MSF_Inton", L::MSF_Inton, 0, "NONE"},
        {"SEP_ShiftPat", L::SEP_ShiftPat, 0, "NONE"},
        {"SEP_VelPat", L::SEP_VelPat, 0, "NONE"},
        {"MSF_Inton", L::MSF_Inton, 1, "1  Just"},
        {"SEP_ShiftPat", L::SEP_ShiftPat, 1, "1  "},
        {"SEP_ShiftPat", L::SEP_ShiftPat, 2, "2  Swing"},
        {"SEP_VelPat", L::SEP_VelPat, 5120, "5120  Soft"},
        {"MSF_Inton", L::MSF_Inton, 5121, "5121  "},
        {"SEP_VelPat", L::SEP_VelPat, -1, "-1  "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.id), c.text) << c.label << "(" << c.id << ")";
}

// A stored name of NULs differs from an empty cell: song 0 above has no text in the picker form,
// while this one is listed, since its first byte is not a blank.
TEST_F(ObjectNameLabelsTest, ANameOfNulBytesIsListedWhole) {
    store->Song.write(test_seam::key, 9).CopyFrom(named(""));  // byte 0 NUL: the whole 20-byte field is the name
    // Built by count, since a literal would end at its first NUL. Both expected texts are 23
    // characters long: the digit, two blanks and 20 NULs.
    const std::string nuls(20, '\0');
    EXPECT_EQ(L::PEPSONGNAME(9), "9  " + nuls);
    EXPECT_EQ(L::PEPSONGNAMEclean(9), "9  " + nuls);
}

TEST_F(ObjectNameLabelsTest, TextsFollowTheStoreWithoutCaching) {
    store->FXXChain.write(test_seam::key, 40).CopyFrom(named("Before"));
    EXPECT_EQ(L::PEPFXCHAIN(40), "40  Before");
    EXPECT_EQ(L::PEPFXCHAINclean(40), "40  Before");
    // Renames the same cell between two calls with the same id. The new leading blank must reach
    // both forms: it widens the gap in one and empties the other.
    store->FXXChain.write(test_seam::key, 40).ReName(platform::ByteBuffer::fromString(" After"));
    EXPECT_EQ(L::PEPFXCHAIN(40), "40   After");
    EXPECT_EQ(L::PEPFXCHAINclean(40), "");
    store->Setup.write(test_seam::key, 7).CopyFrom(named("New Multi"));
    EXPECT_EQ(L::PEPSETUPNAMEclean(7), "7 New Multi");
}

TEST_F(ObjectNameLabelsTest, WithoutAStoreOnlyIdsAndFixedTexts) {
    // Without a store, ids 12, 5 and 3 answer as empty cells do, while the fixed texts of chain 0
    // and song 60000 depend on the id alone.
    editState().ZR5OBJ = nullptr;
    EXPECT_EQ(L::PEPINSERT(0), std::string(15, '-'));
    EXPECT_EQ(L::PEPINSERT(12), "12  ");
    EXPECT_EQ(L::PEPINSERTclean(12), "");
    EXPECT_EQ(L::PEPSONGNAME(60000), "NONE");
    EXPECT_EQ(L::PEPSETUPNAMEclean(5), "");
    EXPECT_EQ(L::MSF_Inton(3), "3  ");
}

}  // namespace
