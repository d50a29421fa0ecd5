// The setup EQ and compressor controls, and the writing of their values into the effect block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_eq_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace {

using namespace New_SetupModule;
using setup_table_test::SetupTableTest;

// The start-up build creates and describes the EQ and compressor rows, so each test reads finished
// controls. The writing test also needs only a plain byte buffer, which it makes for itself.
class SetupEqTable : public SetupTableTest {
protected:
    SetupEqTable() { Initialize_STSSTP(); }
};

// The count comes from three runs: odd indices 2189 to 2217 give 15, odd indices 2231 to 2279 give
// 25, and 2282 to 2284 give 3, together 43.
TEST_F(SetupEqTable, FortyThreeOddOrBarControlsAreDescribed) {
    std::vector<int> described;
    for (int index = kFirstEqControl; index <= kLastEqControl; ++index) {
        // A slot without a control must fail here, since the next call would report it as merely
        // undescribed and the loop would skip it.
        ASSERT_NE(setupControl(index), nullptr) << index;
        const StSVirPRGCont* c = describedSetupControl(index);
        if (!c) continue;
        described.push_back(index);
        EXPECT_EQ(c->xIndex, index);
        EXPECT_EQ(c->BackStyle, index >= 2282 ? 1 : 0) << index;
        // Described rows of the two paired runs are odd because each value takes two bytes; the
        // index names the low byte and the even number before it the high one.
        const bool paired = (index >= 2189 && index <= 2217) || (index >= 2231 && index <= 2279);
        EXPECT_TRUE((paired && index % 2 == 1) || (index >= 2282 && index <= 2284)) << index;
    }
    EXPECT_EQ(described.size(), 43U);
    EXPECT_EQ(described.front(), 2189);
    EXPECT_EQ(described.back(), 2284);
}

TEST_F(SetupEqTable, RowsCarryTheirRangeGroupAndPlace) {
    struct Case {
        int index;
        std::string caption;
        int min, max, param, group;
        Bounds bounds;
        int cntType, valueLabWidth;
        bool visible;
    };
    // Equal captions do not mean equal ranges. "Freq" starts at -11 in 2193 but at 0 in 2209, and
    // "Width" ends at 151 in 2211 but at 150 in 2217, though the label codes agree. Of the last
    // three rows, 2284 alone starts visible.
    const Case cases[] = {
        {2189, "In/Out", 0, 1, 104, 9, {22, 38, 50, 32}, 0, 50, true},
        {2193, "Freq", -11, 127, 108, 9, {119, 111, 60, 80}, 3, 60, true},
        {2209, "Freq", 0, 127, 108, 9, {444, 111, 60, 80}, 3, 60, true},
        {2211, "Width", 0, 151, 109, 9, {507, 74, 60, 80}, 3, 45, true},
        {2217, "Width", 0, 150, 109, 9, {657, 74, 60, 80}, 3, 45, true},
        {2235, "Fdbk Com Prs", 0, 1, 104, 5, {22, 135, 70, 32}, 0, 50, true},
        {2237, "Out Gain", -128, 48, 107, 5, {115, 25, 70, 80}, 3, 52, true},
        {2245, "Attack", 0, 254, 110, 5, {273, 26, 60, 80}, 3, 60, true},
        {2247, "Release", 0, 255, 111, 5, {337, 26, 60, 80}, 3, 60, true},
        {2265, "Threshold", -127, 0, 107, 5, {547, 111, 60, 80}, 3, 52, true},
        {2279, "MakeUp", -128, 48, 107, 5, {821, 111, 60, 80}, 3, 52, true},
        {2282, "Order", 0, 1, 113, 11, {323, 3, 182, 21}, 0, 120, false},
        {2283, "Bypass", 0, 1, 114, 11, {535, 3, 210, 21}, 0, 140, false},
        {2284, "Mode", 0, 1, 115, 11, {140, 3, 132, 21}, 0, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const StSVirPRGCont& control = at(c.index);
        EXPECT_EQ(control.caption, c.caption);
        EXPECT_EQ(control.Min, c.min);
        EXPECT_EQ(control.Max, c.max);
        EXPECT_EQ(control.Param, c.param);
        EXPECT_EQ(control.Group, c.group);
        EXPECT_EQ(boundsOf(c.index), c.bounds);
        EXPECT_EQ(control.CntType, c.cntType);
        EXPECT_EQ(control.ValueLabWidth, c.valueLabWidth);
        EXPECT_EQ(control.Visible, c.visible);
        EXPECT_EQ(control.QPN, kCompleteRowQpn);
    }
}

// A value of a byte pair needs both bytes: a gain moved from +10 to -10 must also set the high byte,
// or it reads back as 246.
TEST_F(SetupEqTable, ValuesAreWrittenIntoTheEffectBlockWholeAndReadBack) {
    platform::ByteBuffer block(std::vector<std::uint8_t>(320, 0));
    struct Case {
        int index, value, high, low, readBack;
    };
    // The cases share one block, so their order matters: the third must clear the high byte 255
    // that the second left. The value -10 is stored as 255, 246 and 255 as 0, 255, so the high
    // byte carries the sign. The value -300 is held at -256, the lowest that a high byte of 255
    // can express.
    const Case cases[] = {
        {2191, 10, 0, 10, 10},       {2191, -10, 255, 246, -10}, {2191, 10, 0, 10, 10},
        {2237, -128, 255, 128, -128}, {2247, 255, 0, 255, 255},  {2265, -300, 255, 0, -256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(writeEqCompValue(block, c.index, c.value));
        // For index 2191 the high byte is at 190 and the low byte at 191.
        EXPECT_EQ(block.u8(static_cast<std::size_t>(c.index - 2001)), c.high);
        EXPECT_EQ(block.u8(static_cast<std::size_t>(c.index - 2000)), c.low);
        // Reading back goes through the value array, which must first be loaded from the block.
        APL_SetupEQCOMP(block);
        EXPECT_EQ(SetupValue(0, c.index), c.readBack);
    }
    // Byte 283 belongs to the row before, 2283. The 7 would be lost if 2284 were written as a
    // pair.
    block.setU8(283, 7);
    ASSERT_TRUE(writeEqCompValue(block, 2284, 1));
    EXPECT_EQ(block.u8(284), 1);
    EXPECT_EQ(block.u8(283), 7);  // a single byte leaves its neighbour alone
    // An even index inside a run, the gaps after the runs, the slot past the last row and a row of
    // another table are refused alike.
    for (const int none : {2190, 2218, 2281, 2285, 3000}) EXPECT_FALSE(writeEqCompValue(block, none, 1)) << none;
    // With 200 bytes, 2231 would need bytes 230 and 231 and is refused. Index 2199 uses 198 and
    // 199, the last two, and must still be written.
    platform::ByteBuffer shortBlock(std::vector<std::uint8_t>(200, 0));
    EXPECT_FALSE(writeEqCompValue(shortBlock, 2231, 1));
    EXPECT_TRUE(writeEqCompValue(shortBlock, 2199, 1));
}

}  // namespace
