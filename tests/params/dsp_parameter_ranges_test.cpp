// Ranges and in-use flags of the DSP block parameter controls, chosen by the unit codes that the
// block's function leaves in the DSP block tables.

#include "params/dsp/dsp_parameter_ranges.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "model/algorithm/algorithm_model.h"
#include "model/objects/edit_state.h"
#include "params/dsp/dsp_function_catalogue.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "program_tables_fixture.h"

namespace Alg_Fun_Module {
// gtest finds PrintTo by argument-dependent lookup, so it has to be in Alg_Fun_Module and not in
// the anonymous namespace below. A failed comparison then prints a range as -48..79.
void PrintTo(const ParameterRange& r, std::ostream* out) { *out << r.min << ".." << r.max; }
}  // namespace Alg_Fun_Module

namespace {

using namespace Alg_Fun_Module;
using Range = std::optional<ParameterRange>;

// A row that still reads -7..7 after a fit was not written. An expected range must therefore never
// equal this one, or the check for an untouched row would lose its meaning.
constexpr ParameterRange kUntouched{-7, 7};
// Rows 4, 6 and 9 are in the list although their range stays as marked. Rows 11, 12, 14 and 15 are
// not; where row 11 matters it is handled separately.
constexpr int kParameters[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};

// Control numbers start at 400 and step by 100 for each block, so row 13 of block 2 is control
// 613. The pointer is dereferenced at once, so the layer table must be filled and the row must
// have a control.
StSVirPRGCont& control(int block, int parameter) {
    return *New_ProgramModule::layerControl(400 + 100 * block + parameter);
}

// Returns an optional so that the result compares directly with the expected Range of a case,
// where an empty value means no match.
Range rangeOf(int block, int parameter) {
    const StSVirPRGCont& c = control(block, parameter);
    return ParameterRange{c.Min, c.Max};
}

// Returns a reference, so a test can preset a flag before a fit as well as read it afterwards.
bool& inUse(int block, int parameter) {
    return parameterState().DSPCntOn[static_cast<std::size_t>(block)][static_cast<std::size_t>(parameter)];
}

// Each block has its own function with its own set of codes, so the block number chooses the
// function and is also passed on to it. Any number other than 0, 1 or 2 goes to the function of
// block 3, which is why the test of blocks outside the tables does not use this helper.
void fit(int block, int parameter) {
    switch (block) {
        case 0: Let_AlgModMinMax0(block, parameter); break;
        case 1: Let_AlgModMinMax1(block, parameter); break;
        case 2: Let_AlgModMinMax2(block, parameter); break;
        default: Let_AlgModMinMax3(block, parameter); break;
    }
}

// What the panel does before it shows a block: every row of the block in turn.
void fitBlock(int block) {
    for (const int parameter : kParameters) fit(block, parameter);
}

// Gives every keyed control of every block a range no code gives, to see which ones are set.
void markRanges() {
    for (int block = 0; block < kDspBlocks; ++block) {
        for (const int parameter : kParameters) control(block, parameter).SetMinMax(kUntouched.min, kUntouched.max);
        // Row 11 is not in kParameters, but the test of the source rows checks that its range
        // survives a fit, so it needs the mark too.
        control(block, 11).SetMinMax(kUntouched.min, kUntouched.max);
    }
}

// The range a fitted row ends with, or nothing when its flag stays false; a row without a match
// must also keep its earlier range.
Range fittedRange(int block, int parameter) {
    // The caller marks the ranges and writes the code first, then this fits the row and reads the
    // flag. For example, "fr" in the main cell of block 0 leaves the flag false and the range at
    // -7..7, and the result is empty. "frq" turns the flag on and the result is -48..79.
    fit(block, parameter);
    if (!inUse(block, parameter)) {
        EXPECT_EQ(rangeOf(block, parameter), kUntouched) << "block " << block << " parameter " << parameter;
        return std::nullopt;
    }
    return rangeOf(block, parameter);
}

class DspParameterRangesTest : public program_tables_test::ProgramTablesTest {
protected:
    // The order matters: markRanges writes into the controls, so the layer table has to exist
    // first. The catalogue is needed by the tests that call LoadBlockFunction; the others write
    // codes straight into the block tables.
    DspParameterRangesTest() {
        New_ProgramModule::Initialize_STSLAY();
        installDspFunctionCatalogue();
        markRanges();
    }
};

// Row 0 takes its range from the main code in the second cell of DSPType. Every code listed here
// must act alike in all four blocks; codes that differ by block have their own test below.
TEST_F(DspParameterRangesTest, MainValueRangeByValueCode) {
    struct Case {
        std::string code;
        Range range;
    };
    // The cases without a range show that a code must match as a whole. "fr" is too short, "frqq"
    // too long and " frq" is not trimmed. "ct" and "50co" are codes for modulation rows, so they
    // do not count for the main value.
    const std::vector<Case> cases{
        {"st", ParameterRange{-120, 60}},
        {"k-f", ParameterRange{-48, 79}},   {"%q", ParameterRange{0, 100}},     {"db", ParameterRange{-122, 48}},
        {"dbg", ParameterRange{-96, 48}},   {"dbd", ParameterRange{-96, 18}},   {"frq", ParameterRange{-48, 79}},
        {"sha", ParameterRange{-128, 127}}, {"num", ParameterRange{-100, 100}}, {"Pwmn", ParameterRange{1, 99}},
        {"ndb", ParameterRange{-96, 24}},   {"%x", ParameterRange{0, 100}},     {"dbb", ParameterRange{-96, 16}},
        {"db2", ParameterRange{-24, 48}},   {"dbsa", ParameterRange{-24, 96}},  {"nu", ParameterRange{0, 127}},
        {"nu2", ParameterRange{1, 99}},     {"pan", ParameterRange{-64, 64}},   {"ctlpn", ParameterRange{-127, 127}},
        {"boct", ParameterRange{0, 150}},
        // a balance width runs from -127 to 127, not just 127
        {"%b", ParameterRange{-127, 127}},
        // letter case is ignored
        {"Frq", ParameterRange{-48, 79}},   {"Pan", ParameterRange{-64, 64}},
        {"pwmN", ParameterRange{1, 99}},    {"%B", ParameterRange{-127, 127}},
        // codes of other lists, near misses and the empty code
        {"", std::nullopt},       {"ct", std::nullopt},    {"Tune", std::nullopt}, {"50co", std::nullopt},
        {"f", std::nullopt},      {"%%", std::nullopt},    {"fr", std::nullopt},
        {"frqq", std::nullopt},   {" frq", std::nullopt},  {"fr\xC4", std::nullopt},
    };
    for (const Case& c : cases) {
        for (int block = 0; block < kDspBlocks; ++block) {
            // The marks are renewed for each block and code. Otherwise the range of an earlier
            // case, such as -120..60 from "st", would remain and a later miss would fail the check
            // for an untouched row.
            markRanges();
            // The flag starts true so that a code without a match has to clear it; a fit that
            // merely left the flag alone would fail.
            inUse(block, 0) = true;
            parameterState().DSPType[static_cast<std::size_t>(block)][1] = c.code;
            EXPECT_EQ(fittedRange(block, 0), c.range) << "code '" << c.code << "' block " << block;
        }
    }
}

// A single code in DSPMod serves three kinds of row: key tracking in row 2, velocity tracking in
// row 3, and the depths in rows 5, 7 and 8. The ranges can differ, as with "%x", which gives
// -100..100, 0..100 and -100..100. "db" gives no range at all for velocity tracking, though the
// other rows have one.
TEST_F(DspParameterRangesTest, ModulationRowsRangeByModulationCode) {
    struct Case {
        std::string code;
        Range keyTrack, velTrack, depth;
    };
    using R = ParameterRange;
    const std::vector<Case> cases{
        {"ct", R{-120, 120}, R{-123, 123}, R{-123, 123}},    {"db", R{-100, 100}, std::nullopt, R{-96, 96}},
        {"dbd", R{-100, 100}, R{-96, 96}, R{-96, 96}},       {"dbt", R{-100, 100}, R{-96, 96}, R{-96, 96}},
        {"num", R{-100, 100}, R{-100, 100}, R{-100, 100}},   {"PwMNu", R{-100, 100}, R{-100, 100}, R{-100, 100}},
        {"ndb", R{-100, 100}, R{-60, 60}, R{-96, 96}},       {"ctlpn", R{-125, 125}, R{-127, 127}, R{-127, 127}},
        {"dbg", R{-125, 125}, R{-127, 127}, R{-127, 127}},   {"sh", R{-100, 100}, R{-125, 125}, R{-125, 125}},
        {"%x", R{-100, 100}, R{0, 100}, R{-100, 100}},       {"dbb", R{-100, 100}, R{-127, 127}, R{-127, 127}},
        {"db6", R{-100, 100}, R{-60, 60}, R{-60, 60}},       {"db3", R{-100, 100}, R{-60, 60}, R{-60, 60}},
        {"db9", R{-100, 100}, R{-96, 96}, R{-96, 96}},       {"pan", R{-125, 125}, R{-100, 100}, R{-100, 100}},
        {"%b", R{-100, 100}, R{-127, 127}, R{-127, 127}},    {"boct", R{-100, 100}, R{-105, 105}, R{-105, 105}},
        {"Pan", R{-125, 125}, R{-100, 100}, R{-100, 100}},   {"pwmnu", R{-100, 100}, R{-100, 100}, R{-100, 100}},
        // main-value codes are not modulation codes
        {"st", std::nullopt, std::nullopt, std::nullopt},    {"frq", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        for (int block = 0; block < kDspBlocks; ++block) {
            // One marking is enough for all five fits that follow, because each row has a control
            // of its own and no row is fitted twice.
            markRanges();
            parameterState().DSPMod[static_cast<std::size_t>(block)][0] = c.code;
            EXPECT_EQ(fittedRange(block, 2), c.keyTrack) << c.code << " block " << block;
            EXPECT_EQ(fittedRange(block, 3), c.velTrack) << c.code << " block " << block;
            for (const int parameter : {5, 7, 8}) {
                EXPECT_EQ(fittedRange(block, parameter), c.depth) << c.code << " " << parameter << " block " << block;
            }
        }
    }
}

// Some codes belong to the stages that only certain blocks hold: the detune of a four-stage
// function sits in block 1, its widths in blocks 2 and 3. Each block knows its own set.
TEST_F(DspParameterRangesTest, EachBlockKnowsOnlyItsOwnCodes) {
    struct Case {
        int parameter;
        std::string code;
        // Indexed by block number. For "ct50" in row 0 this means 0..50 in blocks 1 and 3 and no
        // match in blocks 0 and 2.
        std::array<Range, kDspBlocks> byBlock;
    };
    using R = ParameterRange;
    constexpr Range no = std::nullopt;
    // A code can also be limited by row: "f" gives -100..100 to key tracking in blocks 0 to 2 but
    // nothing to rows 3 and 5, while "50co" gives -50..50 to rows 2, 3 and 8 alike in blocks 1 and
    // 3.
    const std::vector<Case> cases{
        {0, "Nss", {no, no, R{1, 99}, R{1, 99}}},
        {0, "nss", {no, no, R{1, 99}, R{1, 99}}},
        {2, "Nss", {no, no, R{-100, 100}, R{-100, 100}}},
        {3, "Nss", {no, no, R{-100, 100}, R{-100, 100}}},
        {7, "Nss", {no, no, R{-100, 100}, R{-100, 100}}},
        {0, "ct50", {no, R{0, 50}, no, R{0, 50}}},
        {2, "50co", {no, R{-50, 50}, no, R{-50, 50}}},
        {3, "50CO", {no, R{-50, 50}, no, R{-50, 50}}},
        {8, "50co", {no, R{-50, 50}, no, R{-50, 50}}},
        {0, "%", {R{-100, 100}, R{-100, 100}, R{-100, 100}, no}},
        {0, "dec", {R{-100, 100}, R{-100, 100}, R{-100, 100}, no}},
        {0, "Dec", {R{-100, 100}, R{-100, 100}, R{-100, 100}, no}},
        {2, "f", {R{-100, 100}, R{-100, 100}, R{-100, 100}, no}},
        {3, "f", {no, no, no, no}},
        {5, "f", {no, no, no, no}},
    };
    for (const Case& c : cases) {
        for (int block = 0; block < kDspBlocks; ++block) {
            markRanges();
            // Row 0 reads the main code cell and the other rows in this table read the modulation
            // cell. The cell that is not written may still hold the code of an earlier case, which
            // must not affect the row under test.
            const auto b = static_cast<std::size_t>(block);
            (c.parameter == 0 ? parameterState().DSPType[b][1] : parameterState().DSPMod[b][0]) = c.code;
            EXPECT_EQ(fittedRange(block, c.parameter), c.byBlock[b])
                << "code '" << c.code << "' parameter " << c.parameter << " block " << block;
        }
    }
}

// Rows 1, 13 and 10 read cells 0, 1 and 2 of DSPCnt. A word is valid only in its own cell: "Tune"
// keys row 1 but does nothing in the Hz cell that keys row 13.
TEST_F(DspParameterRangesTest, FinePadAndTuneHzRangeByTheirCodes) {
    struct Case {
        int parameter, cell;  // the DSPCnt cell that keys the parameter
        std::string code;
        Range range;
    };
    // The label decides the fine range, -100..100 for "Tune" or "Fine" and -128..127 for "KStart".
    // Pad codes "18" and "36" both give 0..3, since the row holds a step number and the code sets
    // only the size of the step.
    const std::vector<Case> cases{
        {1, 0, "Tune", ParameterRange{-100, 100}}, {1, 0, "Fine", ParameterRange{-100, 100}},
        {1, 0, "KStart", ParameterRange{-128, 127}}, {1, 0, "Kstart", ParameterRange{-128, 127}},
        {1, 0, "dbg", std::nullopt},               {1, 0, "Hz", std::nullopt},
        {10, 2, "18", ParameterRange{0, 3}},       {10, 2, "36", ParameterRange{0, 3}},
        {10, 2, "", std::nullopt},                 {10, 2, "24", std::nullopt},
        {13, 1, "Hz", ParameterRange{-100, 100}},  {13, 1, "HZ", ParameterRange{-100, 100}},
        {13, 1, "nu", std::nullopt},               {13, 1, "Tune", std::nullopt},
    };
    for (const Case& c : cases) {
        markRanges();
        parameterState().DSPCnt[0][static_cast<std::size_t>(c.cell)] = c.code;
        EXPECT_EQ(fittedRange(0, c.parameter), c.range) << c.parameter << " '" << c.code << "'";
    }
}

TEST_F(DspParameterRangesTest, SourceRowsAreAlwaysInUseAndUnkeyedRowsNever) {
    for (int block = 0; block < kDspBlocks; ++block) {
        // All flags begin true, so each false seen below was written by a fit. The test puts no
        // codes into the tables, so no keyed row can find a match.
        for (auto& flag : parameterState().DSPCntOn[static_cast<std::size_t>(block)]) flag = true;
        // Runs over the full row count, not kParameters, so that rows 11, 12, 14 and 15 are fitted
        // as well.
        for (int parameter = 0; parameter < kBlockParameters; ++parameter) fit(block, parameter);
        // These rows hold the number of a control source instead of a keyed amount, so the fit
        // turns them on without touching their range.
        for (const int parameter : {4, 6, 9}) {
            EXPECT_TRUE(inUse(block, parameter)) << block << " " << parameter;
            EXPECT_EQ(rangeOf(block, parameter), kUntouched);
        }
        for (const int parameter : {0, 1, 2, 3, 5, 7, 8, 10, 11, 12, 13, 14, 15}) {
            EXPECT_FALSE(inUse(block, parameter)) << block << " " << parameter;
        }
        EXPECT_EQ(rangeOf(block, 11), kUntouched);
    }
}

// Follows the whole path: the layout and id select a function, loading it fills the block tables,
// and the fit turns those codes into ranges. The block that is fitted need not be the block that
// was loaded, because one function can fill several blocks.
TEST_F(DspParameterRangesTest, TheBlocksOfAFunctionGetTheRangesOfTheirStages) {
    struct Case {
        int grouping, block, in, out, id;
        int fitted, parameter;  // block fitted, and the row looked at
        Range range;
    };
    using R = ParameterRange;
    // Id 110 under grouping 7 is loaded into block 0, yet it is block 1 that gets 0..50 in row 0
    // and -50..50 in row 5, while row 0 of block 2 stays off. Id 78 shows a gap within one block:
    // row 8 gets -96..96 and row 3 gets nothing, just as modulation code "db" behaves.
    const std::vector<Case> cases{
        {0, 0, 0, 0, 78, 0, 0, R{-122, 48}},  // "Wrap"
        {0, 0, 0, 0, 78, 0, 1, R{-128, 127}},  // its "Kstart"
        {0, 0, 0, 0, 78, 0, 2, R{-100, 100}},
        {0, 0, 0, 0, 78, 0, 3, std::nullopt},
        {0, 0, 0, 0, 78, 0, 8, R{-96, 96}},
        {0, 0, 0, 0, 78, 0, 10, R{0, 3}},
        {0, 0, 0, 0, 78, 0, 13, std::nullopt},
        {0, 3, 0, 0, 104, 3, 0, R{-48, 79}},  // "Frq"
        {0, 2, 0, 0, 27, 2, 13, R{-100, 100}},
        {5, 2, 0, 1, 93, 2, 0, R{-64, 64}},  // "Pan"
        {5, 2, 0, 1, 93, 2, 2, R{-125, 125}},
        {5, 2, 0, 1, 93, 2, 3, R{-100, 100}},
        {5, 2, 0, 1, 93, 3, 3, R{-127, 127}},  // "Pan Gain"
        {1, 0, 0, 0, 74, 1, 0, R{0, 127}},     // "Shape"
        {1, 0, 0, 0, 74, 1, 1, R{-128, 127}},
        {1, 0, 0, 0, 74, 1, 13, std::nullopt},  // Hz marker "nu"
        {1, 0, 0, 0, 92, 0, 1, std::nullopt},   // fine label "dbg"
        {1, 0, 0, 0, 92, 1, 0, std::nullopt},   // "Shape 2" has no value code
        {1, 0, 0, 0, 92, 1, 2, R{-125, 125}},
        {2, 1, 1, 1, 81, 2, 0, R{-127, 127}},  // "Bal Width"
        {7, 0, 0, 0, 110, 1, 0, R{0, 50}},     // "Detune"
        {7, 0, 0, 0, 110, 1, 5, R{-50, 50}},
        {7, 0, 0, 0, 110, 2, 0, std::nullopt},
        {7, 0, 0, 0, 111, 2, 0, R{1, 99}},  // "Master Wid"
        {7, 0, 0, 0, 111, 3, 0, R{1, 99}},  // "Slave Wid"
        {7, 0, 0, 0, 111, 3, 7, R{-100, 100}},
        {7, 0, 0, 0, 111, 1, 2, R{-125, 125}},  // "Sync Off"
        {7, 0, 0, 0, 112, 0, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        // Grouping and counts of the previous case are dropped first, because only the counts of
        // the block under test are set again below.
        resetEditState();
        markRanges();
        editState().AlgCnt.AlgTypeNo = c.grouping;
        editState().AlgCnt.NoIns[static_cast<std::size_t>(c.block)] = c.in;
        editState().AlgCnt.NoOuts[static_cast<std::size_t>(c.block)] = c.out;
        // Has to come after the grouping and the counts, which take part in choosing the function,
        // and before the fit, which reads the codes this call leaves behind.
        LoadBlockFunction(c.block, c.id);
        EXPECT_EQ(fittedRange(c.fitted, c.parameter), c.range)
            << "id " << c.id << " block " << c.fitted << " parameter " << c.parameter;
    }
}

TEST_F(DspParameterRangesTest, AnotherFunctionClearsTheFlagsItDoesNotUseAndKeepsTheirRanges) {
    editState().AlgCnt.AlgTypeNo = 7;
    LoadBlockFunction(0, 65);
    // All four blocks are fitted, because this function reaches beyond the block it was loaded
    // into, as the range of block 3 shows.
    for (int block = 0; block < kDspBlocks; ++block) fitBlock(block);
    EXPECT_TRUE(inUse(3, 0));
    EXPECT_EQ(rangeOf(3, 0), (ParameterRange{-127, 127}));
    EXPECT_TRUE(inUse(0, 10));

    // Loads a second function over the first without marking the ranges again, so whatever the new
    // one does not set can be seen as left over from the old one.
    LoadBlockFunction(0, 112);
    for (int block = 0; block < kDspBlocks; ++block) fitBlock(block);
    for (int block = 0; block < kDspBlocks; ++block) {
        for (const int parameter : kParameters) {
            const bool source = parameter == 4 || parameter == 6 || parameter == 9;
            EXPECT_EQ(inUse(block, parameter), source) << block << " " << parameter;
        }
    }
    // A cleared flag does not reset the control. Block 3 keeps -127..127 and block 1 keeps -24..96
    // from function 65, so a range means something only while its flag is true.
    EXPECT_EQ(rangeOf(3, 0), (ParameterRange{-127, 127}));
    EXPECT_EQ(rangeOf(1, 0), (ParameterRange{-24, 96}));
}

TEST_F(DspParameterRangesTest, BlocksAndParametersOutsideTheTablesChangeNothing) {
    // With "frq" in place, a bad index that was pulled back to block 0, row 0 would turn its flag
    // on and set -48..79, and the checks below would notice.
    parameterState().DSPType[0][1] = "frq";
    // The pairs lie just outside each end of the tables: blocks 0 to 3 and rows 0 to 15.
    for (const auto& [block, parameter] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, -1}, {0, 16}}) {
        Let_AlgModMinMax0(block, parameter);
        Let_AlgModMinMax3(block, parameter);
    }
    for (int block = 0; block < kDspBlocks; ++block) {
        // Rows 4, 6 and 9 must be false here too, since no valid row has been fitted yet.
        for (const bool flag : parameterState().DSPCntOn[static_cast<std::size_t>(block)]) EXPECT_FALSE(flag);
        for (const int parameter : kParameters) EXPECT_EQ(rangeOf(block, parameter), kUntouched);
    }

    // Without the layer table the flags are still kept.
    for (auto& slot : parameterState().STSLAY) slot.reset();
    // The "frq" set above still matches, so the flag turns on although there is no control to take
    // the range. Only the flag is checked, because control() would need the slots that were just
    // reset.
    Let_AlgModMinMax0(0, 0);
    EXPECT_TRUE(inUse(0, 0));
}

}  // namespace
