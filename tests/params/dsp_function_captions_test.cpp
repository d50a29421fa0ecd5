// Naming the DSP function of a block under the algorithm's grouping, and loading the DSP block
// tables for the function a block holds.

#include "params/dsp/dsp_function_captions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dsp_block_cells.h"
#include "dsp_function_fixture.h"
#include "params/parameter_state.h"

namespace {

using namespace Alg_Fun_Module;

using test_support::Cells;
using test_support::cellsOf;
using test_support::kEmpty;
using test_support::kMarked;
using test_support::markAll;

class DspFunctionCaptionsTest : public ::testing::Test {
protected:
    test_support::DspFunctionFixture fixture;
};

TEST_F(DspFunctionCaptionsTest, CaptionByGroupingBlockCodesAndId) {
    struct Case {
        int grouping, block, in, out, id;
        std::string caption;
    };
    const std::vector<Case> cases{
        // one table per (stages, input code, output code)
        {0, 0, 0, 0, 70, "SINE"},
        {0, 3, 0, 0, 116, "GAIN"},
        {0, 1, 1, 0, 75, "XFADE"},
        {1, 0, 0, 0, 3, "BAND PASS"},
        {5, 2, 0, 1, 93, "PANNER"},
        {2, 1, 1, 1, 81, "BAL/WID"},
        {3, 0, 0, 0, 94, "PARAMETRIC EQ"},
        {7, 0, 0, 0, 110, "SUPER SAW"},
        {6, 1, 0, 0, 94, "PARAMETRIC EQ"},
        {4, 2, 0, 0, 2, "LOPASS2"},
        // an id the matching table does not know, and combinations without a table
        {0, 0, 0, 0, 3, "NONE"},
        {0, 0, 0, 0, 60, "NONE"},
        {0, 2, 0, 1, 70, "NONE"},
        {0, 2, 1, 1, 70, "NONE"},
        {1, 0, 1, 0, 3, "NONE"},
        {3, 0, 0, 1, 94, "NONE"},
        {7, 0, 1, 0, 110, "NONE"},
        {0, 0, 0, 0, 1, "NONE"},
        {0, 0, 0, 0, 127, "NONE"},
        {0, 0, 0, 0, 0, "NONE"},
        {0, 0, 0, 0, 128, "NONE"},
        // a block where the grouping starts no function
        {1, 1, 0, 0, 70, ""},
        {7, 3, 0, 0, 70, ""},
        {5, 3, 0, 0, 70, ""},
        // groupings and blocks outside the tables
        {8, 0, 0, 0, 70, ""},
        {-1, 0, 0, 0, 70, ""},
        {0, 4, 0, 0, 70, ""},
        {0, -1, 0, 0, 70, ""},
        // input or output codes other than 0 and 1
        {0, 0, 2, 0, 70, ""},
        {0, 0, 0, 2, 70, ""},
        {0, 0, -1, 0, 70, ""},
    };
    for (const Case& c : cases) {
        resetEditState();
        test_support::DspFunctionFixture::model(c.grouping, c.block, c.in, c.out);
        EXPECT_EQ(ALGTSETCAPTION(c.block, c.id), c.caption)
            << "grouping " << c.grouping << " block " << c.block << " codes " << c.in << "," << c.out << " id " << c.id;
    }
}

TEST_F(DspFunctionCaptionsTest, NamingAFunctionChangesNoTable) {
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    markAll();
    for (int id = 0; id <= 128; ++id) ALGTSETCAPTION(0, id);
    for (int b = 0; b < kDspBlocks; ++b) EXPECT_EQ(cellsOf(b), kMarked) << "block " << b;
}

TEST_F(DspFunctionCaptionsTest, LoadingFillsTheCellsOfTheFunctionsBlocks) {
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    markAll();
    EXPECT_EQ(LoadBlockFunction(0, 70), "SINE");
    EXPECT_EQ(cellsOf(0), (Cells{"Sin Pch", "st", "Tune", "Hz", "18", "ct"}));
    EXPECT_EQ(cellsOf(1), kMarked);

    // A later id for the same block leaves that id's cells.
    EXPECT_EQ(LoadBlockFunction(0, 15), "LOPASS");
    EXPECT_EQ(cellsOf(0), (Cells{"Cutoff", "frq", "Fine", "", "18", "ctlpn"}));

    // Four stages reload all four blocks; the later stages start nothing and change nothing.
    editState().AlgCnt.AlgTypeNo = 7;
    EXPECT_EQ(LoadBlockFunction(0, 110), "SUPER SAW");
    EXPECT_EQ(cellsOf(1), (Cells{"Detune", "nu", "", "", "", "num"}));
    EXPECT_EQ(cellsOf(3), (Cells{"Spread", "%b", "", "", "36", "%b"}));
    markAll();
    for (int block = 1; block < kDspBlocks; ++block) EXPECT_EQ(LoadBlockFunction(block, 110), "");
    for (int b = 0; b < kDspBlocks; ++b) EXPECT_EQ(cellsOf(b), kMarked) << "block " << b;

    // An entry that records no cells leaves its blocks empty.
    EXPECT_EQ(LoadBlockFunction(0, 112), "NO CELLS");
    for (int b = 0; b < kDspBlocks; ++b) EXPECT_EQ(cellsOf(b), kEmpty) << "block " << b;
}

TEST_F(DspFunctionCaptionsTest, NoFunctionKeepsTheStandardPadAtTheStartingBlockOnly) {
    markAll();
    test_support::DspFunctionFixture::model(0, 2, 0, 1);
    EXPECT_EQ(LoadBlockFunction(2, 70), "NONE");
    EXPECT_EQ(cellsOf(2), (Cells{"", "", "", "", "18", ""}));
    EXPECT_EQ(cellsOf(3), kMarked);

    markAll();
    test_support::DspFunctionFixture::model(1, 0, 1, 0);
    EXPECT_EQ(LoadBlockFunction(0, 3), "NONE");
    EXPECT_EQ(cellsOf(0), (Cells{"", "", "", "", "18", ""}));
    EXPECT_EQ(cellsOf(1), kEmpty);
    EXPECT_EQ(cellsOf(2), kMarked);

    // A bad input code clears the function's blocks and leaves no pad.
    markAll();
    test_support::DspFunctionFixture::model(5, 2, 2, 0);
    EXPECT_EQ(LoadBlockFunction(2, 3), "");
    EXPECT_EQ(cellsOf(2), kEmpty);
    EXPECT_EQ(cellsOf(3), kEmpty);
    EXPECT_EQ(cellsOf(1), kMarked);
}

TEST_F(DspFunctionCaptionsTest, WithoutACatalogueEveryIdIsNone) {
    setFunctionCatalogue(nullptr);
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    EXPECT_EQ(LoadBlockFunction(0, 70), "NONE");
    EXPECT_EQ(cellsOf(0), (Cells{"", "", "", "", "18", ""}));
}

TEST_F(DspFunctionCaptionsTest, BlockCaptionsFollowTheGrouping) {
    markAll();
    test_support::DspFunctionFixture::model(5, 0, 0, 0);  // 2+2
    ALGTYPECONFIG(3, 70, 2, 70);
    EXPECT_EQ(editState().AlgCnt.Caption, (std::array<std::string, 4>{"BAND PASS", "", "LOPASS2", ""}));
    EXPECT_EQ(cellsOf(1), (Cells{"Width", "boct", "", "", "", "boct"}));
    EXPECT_EQ(cellsOf(3), kEmpty);

    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    ALGTYPECONFIG(70, 60, 3, 116);
    EXPECT_EQ(editState().AlgCnt.Caption, (std::array<std::string, 4>{"SINE", "NONE", "NONE", "GAIN"}));
    EXPECT_EQ(cellsOf(1), (Cells{"", "", "", "", "18", ""}));
}

// A grouping outside 0..7 is no grouping: the captions and the block tables stay as they were.
// Under 3+1 the ids of the stages inside the three-stage box are not looked up.
TEST_F(DspFunctionCaptionsTest, BlockCaptionsOfNoGroupingAndOfThreePlusOne) {
    const std::array<std::string, 4> before{"a", "b", "c", "d"};
    for (const int grouping : {8, -1}) {
        markAll();
        test_support::DspFunctionFixture::model(grouping, 0, 0, 0);
        editState().AlgCnt.Caption = before;
        ALGTYPECONFIG(70, 70, 70, 70);
        EXPECT_EQ(editState().AlgCnt.Caption, before) << grouping;
        EXPECT_EQ(cellsOf(0), kMarked) << grouping;
    }

    test_support::DspFunctionFixture::model(3, 0, 0, 0);
    ALGTYPECONFIG(94, 70, 70, 116);
    EXPECT_EQ(editState().AlgCnt.Caption, (std::array<std::string, 4>{"PARAMETRIC EQ", "", "", "GAIN"}));
}

}  // namespace
