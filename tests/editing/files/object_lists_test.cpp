// Object lists: bank ranges at their edges, category and object walks over the store, sorting by
// name, and what reaches the grid in its one ChangeMode.

#include "editing/files/object_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "files/banks/bank_files.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/program/program_categories.h"
#include "support/write_seam.h"

namespace {

using CommandModule::ObjectList;
using CommandModule::WorkList;
using CommandModule::WorkRow;
using platform::ByteBuffer;

struct RecordingGrid : CommandModule::ObjectGrid {
    void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) override {
        calls.push_back({mode, ids, n, heading});
    }
    struct Call {
        int mode;
        std::vector<int> ids;
        int n;
        std::string heading;
    };
    std::vector<Call> calls;
};

// Object bytes: the name in a 20-byte field, then `size` - 20 bytes of `fill`.
ByteBuffer named(const std::string& name, std::size_t size = 40, int fill = 0) {
    std::string bytes = name;
    bytes.resize(20, '\0');
    bytes.resize(size, static_cast<char>(fill));
    return ByteBuffer::fromString(bytes);
}

// A program with the main category in byte 30.
ByteBuffer program(const std::string& name, int category) {
    ByteBuffer data = named(name, 64);
    data.setU8(30, static_cast<std::uint8_t>(category));
    return data;
}

class ObjectListsTest : public ::testing::Test {
protected:
    void SetUp() override { editState().ZR5OBJ = store.get(); }
    void TearDown() override { editState().ZR5OBJ = nullptr; }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingGrid grid;
};

TEST(BankListTest, RangesRowsAndHeadings) {
    struct Case {
        int bank;
        int first;
        int last;
        std::string heading;
    };
    const std::vector<Case> cases = {
        {0, 1, 128, "Base 1"},         // id 128 is the last slot of bank 0
        {1, 129, 256, ""},             // id 129 the first slot of bank 1
        {7, 897, 1024, "QH 7"},        // 1024 the last slot of bank 7
        {8, 1025, 1152, "User A"},     // 1025 the first of bank 8
        {15, 1921, 2048, ""},          // 2047 and 2048 the last two slots of bank 15
        {25, 3200, 3590, "VESK 32"},
        {28, 3700, 3739, "HARLOW B GRAND"},
        {32, 4096, 4223, "GM Bank"},
        {33, 951, 958, "GM Drum Kits"},
        {26, 3329, 3456, "VESK 32"},   // expansion banks beside 25 and 28 follow the general rule
        {39, 4993, 5120, ""},          // the last bank the store can hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bank " + std::to_string(c.bank));
        const ObjectList list = CommandModule::bankList(c.bank);
        ASSERT_EQ(list.rows, c.last - c.first + 1);
        ASSERT_EQ(list.ids.size(), static_cast<std::size_t>(list.rows) + 1);
        EXPECT_EQ(list.ids.front(), 0);  // the placeholder
        EXPECT_EQ(list.ids[1], c.first);
        EXPECT_EQ(list.ids.back(), c.last);
        if (c.bank != 1 && c.bank != 15 && c.bank != 39) {
            EXPECT_EQ(list.heading, c.heading);
        }
    }
}

TEST(BankListTest, AgreesWithTheBankFilesAndKeepsIdsInTheStore) {
    // One numbering: slot s of a bank list is the id the bank files give slot s.
    for (int bank = 0; bank <= 39; ++bank) {
        if (bank == 25 || bank == 28 || bank == 33) continue;
        const ObjectList list = CommandModule::bankList(bank);
        for (int slot = 1; slot <= 128; ++slot) {
            ASSERT_EQ(list.ids[static_cast<std::size_t>(slot)], ZR5_File_Module::programSlotId(bank, slot))
                << "bank " << bank << " slot " << slot;
        }
    }
    // Banks whose ids the store cannot hold list nothing rather than ids beyond it.
    for (const int bank : {-1, 40, 1000}) EXPECT_EQ(CommandModule::bankList(bank), ObjectList{}) << bank;
}

TEST_F(ObjectListsTest, BankListShowsEverySlotWhateverTheStoreHolds) {
    CommandModule::FillList_Bank(21, grid);
    store->Program.write(test_seam::key, 2700).CopyFrom(program("Held", 3));
    CommandModule::FillList_Bank(21, grid);
    ASSERT_EQ(grid.calls.size(), 2u);
    EXPECT_EQ(grid.calls[0].mode, 1);
    EXPECT_EQ(grid.calls[0].n, 128);
    EXPECT_EQ(grid.calls[0].heading, "");  // bank 21 has no long name; its rows are listed all the same
    EXPECT_EQ(grid.calls[0].ids, grid.calls[1].ids);
}

TEST_F(ObjectListsTest, CategoryListsPresentProgramsUpToTheCategoryScope) {
    store->Program.write(test_seam::key, 5).CopyFrom(program("A", 3));
    store->Program.write(test_seam::key, 1).CopyFrom(program("B", 3));
    store->Program.write(test_seam::key, 7).CopyFrom(program("C", 4));
    store->Program.write(test_seam::key, 2560).CopyFrom(program("Last", 3));
    store->Program.write(test_seam::key, 3200).CopyFrom(program("Expansion", 3));  // beyond the category scope
    CommandModule::FillList_Category(3, grid);
    ASSERT_EQ(grid.calls.size(), 1u);
    EXPECT_EQ(grid.calls[0].ids, (std::vector<int>{0, 1, 5, 2560}));
    EXPECT_EQ(grid.calls[0].n, 3);
    EXPECT_FALSE(grid.calls[0].heading.empty());

    CommandModule::FillList_Category(9, grid);  // no program of that category
    EXPECT_EQ(grid.calls[1].ids, std::vector<int>{0});
    EXPECT_EQ(grid.calls[1].n, 0);
    EXPECT_EQ(grid.calls[1].heading, Program_Banks_Module::CategoryPrg_M(9));
}

TEST_F(ObjectListsTest, SelectedFollowsTheRowOrder) {
    CommandModule::FillList_Selected(grid, {{17, "x"}, {18, "y"}, {5, "z"}});
    CommandModule::FillList_Selected(grid, {});
    ASSERT_EQ(grid.calls.size(), 2u);
    EXPECT_EQ(grid.calls[0].ids, (std::vector<int>{0, 17, 18, 5}));
    EXPECT_EQ(grid.calls[0].n, 3);
    EXPECT_EQ(grid.calls[0].heading, "");
    EXPECT_EQ(grid.calls[1].ids, std::vector<int>{0});
    EXPECT_EQ(grid.calls[1].n, 0);
}

// The work list's rows from before are all gone: it holds the listed objects and nothing else.
TEST_F(ObjectListsTest, ObjectListByIdAndByNameInTheWorkList) {
    store->Setup.write(test_seam::key, 40).CopyFrom(named("beta", 600));
    store->Setup.write(test_seam::key, 3).CopyFrom(named("Gamma", 600));
    store->Setup.write(test_seam::key, 5120).CopyFrom(named("alpha", 600));
    store->Setup.write(test_seam::key, 12).CopyFrom(named("Beta", 600));
    WorkList sortList{{7, "left from before"}};

    CommandModule::FillList_Object(ObjectKinds::kKindSetup, grid, sortList, "Found:", false);
    EXPECT_EQ(sortList, (WorkList{{3, "Gamma"}, {12, "Beta"}, {40, "beta"}, {5120, "alpha"}}));
    EXPECT_EQ(grid.calls.back().ids, (std::vector<int>{0, 3, 12, 40, 5120}));
    EXPECT_EQ(grid.calls.back().heading, "Found:");

    // Letter case does not order names; equal names keep their id order.
    CommandModule::FillList_Object(ObjectKinds::kKindSetup, grid, sortList, "Sorted A...Z:", true);
    EXPECT_EQ(sortList, (WorkList{{5120, "alpha"}, {12, "Beta"}, {40, "beta"}, {3, "Gamma"}}));
    EXPECT_EQ(grid.calls.back().ids, (std::vector<int>{0, 5120, 12, 40, 3}));
    EXPECT_EQ(grid.calls.back().n, 4);
}

TEST_F(ObjectListsTest, EachKindWalksItsOwnIdsAndPresence) {
    // id 2561 is beyond the kinds that stop at 2560; 5120 the last id of the others.
    struct Case {
        int kind;
        std::vector<int> listed;
    };
    store->Patt_Int.write(test_seam::key, 2560).CopyFrom(named("int"));
    store->Patt_Int.write(test_seam::key, 2561).CopyFrom(named("int"));
    store->FXpreset.write(test_seam::key, 2561).CopyFrom(named("fx"));
    store->Patt_Vel.write(test_seam::key, 1).CopyFrom(named("vel"));
    store->Patt_Vel.write(test_seam::key, 2561).CopyFrom(named("vel"));
    store->Patt_Shift.write(test_seam::key, 5120).CopyFrom(named("shift"));
    store->FXXChain.write(test_seam::key, 5120).CopyFrom(named("chain", 400));
    store->FXXChain.write(test_seam::key, 5121).CopyFrom(named("chain", 400));
    store->Song.write(test_seam::key, 9).CopyFrom(named("short song", 30));  // any song with data is listed
    store->KeyMap.write(test_seam::key, 44).CopyFrom(named("map"));
    store->Sample.write(test_seam::key, 45).CopyFrom(named("sample"));
    store->Program.write(test_seam::key, 4100).CopyFrom(program("GM", 1));
    ASSERT_TRUE(store->Alg.write(test_seam::key, 3).CopyFrom(ByteBuffer(24)));
    const std::vector<Case> cases = {
        {ObjectKinds::kKindIntonation, {2560}},
        {ObjectKinds::kKindEffectPreset, {}},
        {ObjectKinds::kKindVelocityPattern, {1}},
        {ObjectKinds::kKindShiftPattern, {5120}},
        {ObjectKinds::kKindEffectChain, {5120}},
        {ObjectKinds::kKindSong, {9}},
        {ObjectKinds::kKindKeyMap, {44}},  // key map 0 ("QVA Sine") is never walked
        {ObjectKinds::kKindSample, {45}},
        {ObjectKinds::kKindProgram, {4100}},
        {ObjectKinds::kKindAlgorithm, {}},
        {7, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> ids;
        for (const WorkRow& row : CommandModule::objectRows(c.kind, *store, false)) ids.push_back(row.id);
        EXPECT_EQ(ids, c.listed) << "kind " << c.kind;
    }
}

TEST_F(ObjectListsTest, EmptyKindAndNoStoreGiveAnEmptyGridUnderTheHeading) {
    WorkList sortList{{7, "left from before"}};
    CommandModule::FillList_Object(ObjectKinds::kKindAlgorithm, grid, sortList, "Found:", true);
    EXPECT_TRUE(sortList.empty());
    sortList = {{7, "left from before"}};
    editState().ZR5OBJ = nullptr;
    CommandModule::FillList_Object(ObjectKinds::kKindSong, grid, sortList, "Found:", false);
    EXPECT_TRUE(sortList.empty());
    CommandModule::FillList_Category(3, grid);
    for (const RecordingGrid::Call& call : grid.calls) {
        EXPECT_EQ(call.ids, std::vector<int>{0});
        EXPECT_EQ(call.n, 0);
    }
    EXPECT_EQ(grid.calls[0].heading, "Found:");
}

}  // namespace
