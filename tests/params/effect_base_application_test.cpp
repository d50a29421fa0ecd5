// Applying an effect chain's base block to the function, LFO/ASR and modulation panels: the values
// copied byte by byte, the modulation rows and their ranges taken from the chain model, and damaged
// blocks and rows answered as problems for the caller to tell.

#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "midi/protocol/exchange/receive_hooks.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "support/effect_editing_fixture.h"
#include "support/write_seam.h"

namespace effect_editing_test {
namespace {

class BaseApplicationTest : public EffectEditingTest {};

// Everything APL_FXMOD writes, to compare two applications.
auto modulationState() {
    // Flattens the results into one vector, so two applications compare with a single EXPECT_EQ. A
    // cell's index is row + 20 * column, with 15 of each 20 rows used; the ranges of those cells
    // are included because an application changes them as well as the values.
    std::vector<int> state(parameterState().STS_FXM.begin(), parameterState().STS_FXM.end());
    for (int row = 0; row < 15; ++row) {
        const auto r = static_cast<std::size_t>(row);
        state.insert(state.end(), {parameterState().MOD_BoxNum[r], parameterState().MOD_BoxFXID[r],
                                   parameterState().MOD_ParPerBox[r]});
        for (int column = 0; column < 5; ++column) {
            const StSVirPRGCont* c = New_FXModule::modulationControl(row + 20 * column);
            state.insert(state.end(), {c->Min, c->Max, c->Display_Type, c->Unit_type});
        }
    }
    state.push_back(parameterState().MOD_NOB);
    return state;
}

TEST_F(BaseApplicationTest, AppliedChainFillsModulationRowsAndRanges) {
    define(12, 5, definition("Cutoff", {-50, 50, 7, 3}, {-100, 100, 9, 4}));
    define(10, 1, definition("Level", {0, 127, 1, 2}, {0, 63, 5, 6}));
    ByteBuffer block = baseBlock(4);
    // A row is given as box, Parameter, Adjust, the column 3 value and Depth. Row 0 aims at
    // parameter 5 of box 2, whose effect is 12, and so at the Cutoff definition.
    setRow(block, 0, {2, 5, -3, 17, 40});
    setRow(block, 1, Row{-1, -1, 0, 9, 0});
    setRow(block, 14, {0, 1, 100, -2, -60});
    // A row without a box keeps what its Parameter, Adjust and Depth cells held.
    parameterState().STS_FXM[21] = 7;
    // 21 and 41 are row 1 in columns 1 and 2. The block holds -1 and 0 there, so 7 and 8
    // afterwards show that neither was copied.
    parameterState().STS_FXM[41] = 8;

    loadChain(block, {3, 4, 12, 6});  // the chain model runs APL_FXMOD

    EXPECT_EQ(parameterState().MOD_NOB, 3);
    for (int row = 0; row < 15; ++row) {
        // -1 stands for no box, so the Box cell of each row runs from -1 to MOD_NOB, whether or
        // not the row has a target.
        EXPECT_EQ(cell(row).Min, -1) << row;
        EXPECT_EQ(cell(row).Max, 3) << row;
    }
    EXPECT_EQ(parameterState().MOD_BoxNum[0], 2);
    EXPECT_EQ(parameterState().MOD_BoxFXID[0], 12);
    EXPECT_EQ(parameterState().MOD_ParPerBox[0], 5);
    EXPECT_EQ((std::array{parameterState().STS_FXM[0], parameterState().STS_FXM[20], parameterState().STS_FXM[40],
                          parameterState().STS_FXM[60], parameterState().STS_FXM[80]}),
              (std::array{2, 5, -3, 17, 40}));
    EXPECT_EQ(std::tie(cell(20).Min, cell(20).Max), std::make_tuple(0, 11));
    // Adjust takes the first set of the definition and Depth, in cell 80, the second.
    EXPECT_EQ(std::tie(cell(40).Min, cell(40).Max, cell(40).Display_Type, cell(40).Unit_type),
              std::make_tuple(-50, 50, 7, 3));
    EXPECT_EQ(std::tie(cell(80).Min, cell(80).Max, cell(80).Display_Type, cell(80).Unit_type),
              std::make_tuple(-100, 100, 9, 4));

    // MOD_ParPerBox is 7 because it follows the kept Parameter cell and not the block's -1.
    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[1], parameterState().MOD_BoxFXID[1],
                          parameterState().MOD_ParPerBox[1]}),
              (std::array{-1, 0, 7}));
    // Column 3 is the exception: its 9 is taken even though the row has no box.
    EXPECT_EQ((std::array{parameterState().STS_FXM[1], parameterState().STS_FXM[21], parameterState().STS_FXM[41],
                          parameterState().STS_FXM[61]}),
              (std::array{-1, 7, 8, 9}));
    EXPECT_EQ(std::tie(cell(21).Min, cell(21).Max, cell(41).Min, cell(41).Max), std::make_tuple(0, 2, 0, 2));

    EXPECT_EQ(
        (std::array{parameterState().MOD_BoxNum[14], parameterState().MOD_BoxFXID[14], parameterState().STS_FXM[34],
                    parameterState().STS_FXM[54], parameterState().STS_FXM[74], parameterState().STS_FXM[94]}),
        (std::array{0, 10, 1, 100, -2, -60}));
    EXPECT_EQ(std::tie(cell(94).Min, cell(94).Max), std::make_tuple(0, 63));
    EXPECT_TRUE(loadProblems);
    EXPECT_TRUE(dialogs.messages.empty());

    // A second application of the same block changes nothing.
    const auto once = modulationState();
    ASSERT_TRUE(New_FXModule::APL_FXMOD(chain().DAT_C));
    EXPECT_EQ(modulationState(), once);
}

TEST_F(BaseApplicationTest, FunctionAndLfoAsrValuesAreTheUnsignedBytesOfTheirPositions) {
    ByteBuffer block = baseBlock(1);
    // Positions 4..49 first hold 154..199: each differs from the others, which exposes a wrong
    // position, all are above 127, which exposes a signed read, and none is 0, which the last loop
    // relies on.
    for (std::size_t p = 4; p < 50; ++p) block.setU8(p, static_cast<std::uint8_t>(150 + p));
    block.setU8(36, 200);

    ASSERT_TRUE(New_FXModule::APL_FXFUN(test_seam::key, block));
    ASSERT_TRUE(New_FXModule::APL_FXLFO(test_seam::key, block));

    // (value index, block position)
    const std::vector<std::pair<int, int>> copied = {
        {112, 36}, {116, 37}, {120, 35}, {113, 40}, {117, 41}, {121, 39}, {114, 44}, {118, 45}, {122, 43},
        {115, 48}, {119, 49}, {123, 47}, {4, 4},   {8, 8},    {12, 12},  {15, 15},  {16, 16},  {20, 20},
        {23, 23},  {25, 25},  {28, 28},  {31, 31}, {33, 33}};
    // Function n, from 0 to 3, fills cells 112 + n, 116 + n and 120 + n from positions 36 + 4n, 37
    // + 4n and 35 + 4n; for n = 2 that is 114 from 44, 118 from 45 and 122 from 43. The other
    // listed cells use their own index as the position.
    for (const auto& [index, position] : copied) {
        EXPECT_EQ(parameterState().STS_FXF[static_cast<std::size_t>(index)],
                  block.u8(static_cast<std::size_t>(position)))
            << index;
    }
    EXPECT_EQ(parameterState().STS_FXF[112], 200);
    // The bytes without a control are copied nowhere.
    for (int index : {9, 10, 11, 17, 24, 26, 27, 32, 34})
        EXPECT_EQ(parameterState().STS_FXF[static_cast<std::size_t>(index)], 0) << index;
}

TEST_F(BaseApplicationTest, BoxCountSetsTheBoxRange) {
    loadChain(baseBlock(2), {3, 3});
    // (byte 201, MOD_NOB); a count above the rack's 16 boxes is held to 16 and reported.
    const std::vector<std::tuple<int, int, bool>> cases = {{0, -1, false}, {1, 0, false}, {16, 15, false},
                                                           {40, 15, true}};
    for (const auto& [count, nob, reported] : cases) {
        ByteBuffer block = chain().DAT_C;
        block.setU8(201, static_cast<std::uint8_t>(count));
        // A problem text does not mean a refusal here: the case with 40 is still applied, with
        // MOD_NOB 15. A count of 0 leaves -1 as the only choice of the Box cells.
        const platform::Outcome applied = New_FXModule::APL_FXMOD(block);
        EXPECT_EQ(parameterState().MOD_NOB, nob) << count;
        EXPECT_EQ(std::tie(cell(7).Min, cell(7).Max), std::make_tuple(-1, nob)) << count;
        EXPECT_EQ(applied.text(), reported ? kDamagedChainText : "") << count;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(BaseApplicationTest, ReceivedBaseOfTheChainInEditFillsTheModulationRows) {
    define(12, 5, definition("Cutoff", {-50, 50, 7, 3}, {-100, 100, 9, 4}));
    chain().FXAlg.write(test_seam::key)[1] = 12;
    chain().NoOfBoxParam.write(test_seam::key)[1] = 6;
    ByteBuffer block = baseBlock(2);
    setRow(block, 0, {1, 5, -3, 17, 40});
    editState().Cur_Chain = kAux2;

    EXPECT_TRUE(ReceiveHooks::replyReceivers().Receive_Edit_FX_Chain(baseSegment(block), kAux2));

    EXPECT_EQ(parameterState().MOD_NOB, 1);
    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[0], parameterState().STS_FXM[0], parameterState().STS_FXM[20],
                          parameterState().STS_FXM[40]}),
              (std::array{1, 1, 5, -3}));
    // A chain number outside the models is ignored.
    EXPECT_TRUE(ReceiveHooks::replyReceivers().Receive_Edit_FX_Chain(baseSegment(baseBlock(4)), 501));
    // The ignored block has 4 boxes and would have given 3.
    EXPECT_EQ(parameterState().MOD_NOB, 1);
}

TEST_F(BaseApplicationTest, RowNamingAMissingBoxIsShownWithoutTargetAndReported) {
    ByteBuffer block = baseBlock(2);
    setRow(block, 0, {1, 2, 3, 4, 5});
    setRow(block, 3, {5, 0, 0, 6, 0});   // the chain has boxes 0 and 1 only
    // 200 counts as a missing box and is reported, unlike -1, which means the row has no target
    // and raises no problem.
    setRow(block, 9, {200, 0, 0, 0, 0});
    loadChain(block, {3, 3});

    EXPECT_EQ(parameterState().MOD_BoxNum[0], 1);
    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[3], parameterState().MOD_BoxFXID[3], parameterState().STS_FXM[3],
                          parameterState().STS_FXM[63]}),
              (std::array{-1, 0, -1, 6}));
    EXPECT_EQ((std::array{parameterState().MOD_BoxNum[9], parameterState().STS_FXM[9]}), (std::array{-1, -1}));
    // The text numbers rows from 1, so rows 3 and 9 appear as 4 and 10.
    EXPECT_EQ(loadProblems.text(), New_FXModule::UnknownTargetBoxText("4, 10"));
    EXPECT_TRUE(dialogs.messages.empty()) << "the caller of the chain model tells it";
}

TEST_F(BaseApplicationTest, ShortBlockIsRefusedAndChangesNothing) {
    loadChain(baseBlock(3), {2, 2, 2});
    parameterState().STS_FXF.write(test_seam::key)[112] = 11;
    parameterState().STS_FXF.write(test_seam::key)[4] = 12;
    const auto before = modulationState();
    // Bytes 0..200 remain, so the box count at byte 201 is just cut off. The function and LFO
    // values end at position 49 and would still fit, yet those two calls refuse the block as well.
    ByteBuffer shortBlock = chain().DAT_C.mid(0, 201);
    // 99 and 98 differ from the 11 and 12 held in cells 112 and 4, which are filled from these
    // positions, so a copy made before the refusal would show.
    shortBlock.setU8(36, 99);
    shortBlock.setU8(4, 98);

    for (const platform::Outcome& applied :
         {New_FXModule::APL_FXFUN(test_seam::key, shortBlock), New_FXModule::APL_FXLFO(test_seam::key, shortBlock),
          New_FXModule::APL_FXMOD(shortBlock)}) {
        EXPECT_EQ(applied.text(), kDamagedChainText);
    }

    EXPECT_EQ(parameterState().STS_FXF[112], 11);
    EXPECT_EQ(parameterState().STS_FXF[4], 12);
    EXPECT_EQ(modulationState(), before);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(BaseApplicationTest, NoChainInEditIsReported) {
    // 501 lies outside the chain models, as in the receive test, while the block itself is
    // complete, so the text can only come from the missing chain.
    editState().Cur_Chain = 501;
    EXPECT_EQ(New_FXModule::APL_FXMOD(baseBlock(2)).text(), New_FXModule::kNoChainInEditText);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace effect_editing_test
