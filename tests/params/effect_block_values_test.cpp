// The setup's and the master's effects values are two domains made from one description of the
// effect rows: a row's value lies at the same position of each object's effects block, found by
// each side's number, checked against each side's range and announced under each side's subject.
#include "params/tables/value_tables/setup_values/effect_block_values.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup_fields/master_object.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_value_table.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace effect_block_values_test {
namespace {

using effect_block_values::EffectBlock;
using effect_block_values::master;
using effect_block_values::setup;
using parameter_facts::Range;

class EffectBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        inEdit.Constructor();
        editState().ZR5MASTER = &inEdit;
        editState().ZR5SET.DAT_F.write(test_seam::key) = platform::ByteBuffer(static_cast<std::size_t>(ZR5SetupClass::kEffectsLength));
    }
    void TearDown() override {
        editState().ZR5MASTER = nullptr;
        editState().ZR5SET.DAT_F.write(test_seam::key).clear();
    }
    static std::optional<Range> rangeOf(const EffectBlock& side, int number) {
        return side.values().range(side.keyOf(number));
    }

    MasterClass inEdit;
};

// One row of each reading: an EQ gain (a signed pair, numbered by its position on the master), a
// send level of channel 3 (a level pair, whose setup knob stops at 120) and an override's chain (a
// word).
TEST_F(EffectBlocks, EachSideFindsTheRowsValueAtOnePositionByItsOwnNumberAndRange) {
    struct Case {
        int setupNumber;
        int masterNumber;
        int position;
        Range setupRange;
        Range masterRange;
        int value;
    };
    const Case cases[] = {
        {2191, 191, 191, {-127, 48}, {-127, 48}, -20},
        {3302, 3302, 38, {-1, 120}, {-1, 127}, 99},
        {3162, 3162, 162, {0, 2560}, {0, 2560}, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setupNumber);
        EXPECT_EQ(setup().positionOf(c.setupNumber), c.position);
        EXPECT_EQ(master().positionOf(c.masterNumber), c.position);
        EXPECT_EQ(setup().numberAt(c.position), c.setupNumber);
        EXPECT_EQ(master().numberAt(c.position), c.masterNumber);
        EXPECT_EQ(rangeOf(setup(), c.setupNumber), c.setupRange);
        EXPECT_EQ(rangeOf(master(), c.masterNumber), c.masterRange);

        // Each side writes its own block alone, and reads back what it wrote.
        ASSERT_TRUE(setup().put(c.setupNumber, c.value));
        EXPECT_EQ(setup().held(c.setupNumber), c.value);
        EXPECT_EQ(master().held(c.masterNumber), 0);
        ASSERT_TRUE(master().put(c.masterNumber, c.value + 1));
        EXPECT_EQ(master().held(c.masterNumber), c.value + 1);
        EXPECT_EQ(setup().held(c.setupNumber), c.value);
    }
}

// The allocations (two bytes) and the channel outputs (never written by an edit) are no value of
// either block: the setup holds both in its cells, the master its allocations (below). The unshown
// aux blocks (no place) are read from both sides' cells and written by neither (below); the master
// has no channel outputs, and neither side the other side's number of an EQ field.
TEST_F(EffectBlocks, RowsAnEditDoesNotReadBackAreNoValueOfTheBlock) {
    for (const int number : {3000, 3015, 3700, 3500}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(setup().held(number), std::nullopt) << "no value of the block";
        EXPECT_EQ(master().held(number), std::nullopt);
        EXPECT_FALSE(setup().put(number, 1));
        EXPECT_FALSE(master().put(number, 1));
    }
    EXPECT_EQ(rangeOf(setup(), 3000), (Range{0, 1}));
    EXPECT_EQ(rangeOf(setup(), 3715), (Range{0, 2}));
    EXPECT_EQ(setup().numberAt(2), 3000);  // channel 1's allocation
    EXPECT_EQ(setup().numberAt(286), 3700);  // channel 1's output
    EXPECT_EQ(rangeOf(setup(), 3500), (Range{-1, 127}));
    EXPECT_FALSE(master().placed(3700));
    EXPECT_FALSE(setup().placed(191));
    EXPECT_FALSE(master().placed(2191));
}

// A setup allocation and channel output live in their cells: an edit of the allocation writes its
// flag's byte too, one of the output its byte; what the cell keeps is what reads back.
TEST_F(EffectBlocks, ASetupAllocationAndChannelOutputAreKeptInTheirCells) {
    platform::ByteBuffer& bytes = *editState().ZR5SET.DAT_F.write(test_seam::key).values();
    bytes.setU8(2 + 16, 1);
    ASSERT_TRUE(setup().values().write(setup().keyOf(3000), 1));
    EXPECT_EQ(bytes.u8(2), 1);
    EXPECT_EQ(setup().values().read(setup().keyOf(3000)), 1);
    ASSERT_TRUE(setup().values().write(setup().keyOf(3702), 2));
    EXPECT_EQ(bytes.u8(290), 2);
    EXPECT_EQ(setup().values().read(setup().keyOf(3702)), 2);
}

// The master's allocations are its domain's values all the same, kept in their cells: an edit writes
// the flag's byte and keeps the flag, which is what reads back whatever the second byte holds.
TEST_F(EffectBlocks, AMasterAllocationIsKeptInItsCellAndItsFlagByteWritten) {
    EXPECT_TRUE(master().placed(3000));
    EXPECT_EQ(master().numberAt(2), 3000);
    EXPECT_EQ(master().positionOf(3015), 17);
    EXPECT_EQ(rangeOf(master(), 3000), (Range{0, 1}));
    inEdit.DAT_F.write(test_seam::key).setU8(2 + 16, 1);
    ASSERT_TRUE(master().values().write(master().keyOf(3000), 1));
    EXPECT_EQ(inEdit.DAT_F.u8(2), 1);
    EXPECT_EQ(inEdit.DAT_F.u8(2 + 16), 1);
    EXPECT_EQ(master().values().read(master().keyOf(3000)), 1);
    EXPECT_EQ(parameterState().MST_PAR[3000], 1);
}

// A master effects block too short for the values holds none of them; the range stays the row's.
// The unshown aux blocks have no place in the effects block: each side reads their values from its
// cells through the store, as their controls show them, and refuses to write them.
TEST_F(EffectBlocks, TheUnshownAuxBlocksAreReadFromTheirCellsAndNeverWritten) {
    test_support::setupSeed(0, 3503) = 42;
    New_MasterModule::MasterValueWrites::keep(test_seam::key, 3603, 17);
    for (const auto& [side, number, held] : {std::tuple{&setup(), 3503, 42}, std::tuple{&master(), 3603, 17}}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(side->placed(number));
        EXPECT_EQ(side->positionOf(number), std::nullopt) << "no position in the block";
        EXPECT_EQ(side->values().read(side->keyOf(number)), held);
        EXPECT_FALSE(side->values().write(side->keyOf(number), 5));
        EXPECT_EQ(side->values().read(side->keyOf(number)), held);
    }
}

TEST_F(EffectBlocks, AShortMasterBlockHoldsNoValue) {
    inEdit.DAT_F.write(test_seam::key).resize(MasterClass::kEffectsBlockNeeded - 1);
    EXPECT_EQ(master().held(191), std::nullopt);
    EXPECT_FALSE(master().put(191, 1));
    EXPECT_EQ(rangeOf(master(), 191), (Range{-127, 48}));
    editState().ZR5MASTER = nullptr;
    EXPECT_EQ(master().held(191), std::nullopt);
}

// An edit through the store is announced under the side's subject, naming the position.
TEST_F(EffectBlocks, AnEditIsAnnouncedUnderTheSidesSubjectAtItsPosition) {
    parameter_store::ParameterStore store;
    store.bind(setup().keyOf(0).domain, &setup().values());
    store.bind(master().keyOf(0).domain, &master().values());
    std::vector<Change> heard;
    const Subscription all = changeHub().subscribe({Subject::Any}, [&heard](const Change& c) { heard.push_back(c); });

    EXPECT_EQ(store.set(setup().keyOf(3302), 121), parameter_store::Stored::OutOfRange);
    EXPECT_EQ(store.set(setup().keyOf(3302), 120), parameter_store::Stored::Taken);
    EXPECT_EQ(store.set(master().keyOf(191), -3), parameter_store::Stored::Taken);

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].subject, Subject::SetupInEditEffectValue);
    EXPECT_EQ(heard[0].channel, kAny);
    EXPECT_EQ(heard[0].layer, kAny);
    EXPECT_EQ(heard[0].parameter, 38);
    EXPECT_EQ(heard[0].value, 120);
    EXPECT_EQ(heard[1].subject, Subject::MasterEffectValue);
    EXPECT_EQ(heard[1].parameter, 191);
    EXPECT_EQ(heard[1].value, -3);
}

}  // namespace
}  // namespace effect_block_values_test
