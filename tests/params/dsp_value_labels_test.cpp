// Value texts of DSP block parameters: which block cell each parameter reads, the forms each unit
// code gives, codes matched regardless of case, and the function name of parameter 14, which must
// leave the block tables alone.

#include "params/dsp/dsp_value_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dsp_function_fixture.h"
#include "params/dsp/dsp_function_captions.h"
#include "params/dsp/dsp_source_names.h"
#include "params/parameter_state.h"

namespace dsp_value_labels_test {
namespace {

using ALg_DSPModule::Let_AlgMod_Label;
using namespace Alg_Fun_Module;

// The six cells of a block as the function catalogue fills them.
struct BlockCodes {
    // The order matters, since tests fill this by position: {"Pitch", "st", "Tune", "Hz", "18",
    // "ct"} makes "st" the main code and "ct" the modulation code.
    std::string label, main, fine, hz, pad, mod;
};

// Overwrites all six cells, so no code of an earlier case stays in the block. The block must be 0
// to 3, as it is used as an index without a check.
void setBlock(int block, const BlockCodes& c) {
    const auto b = static_cast<std::size_t>(block);
    parameterState().DSPType[b][0] = c.label;
    parameterState().DSPType[b][1] = c.main;
    parameterState().DSPCnt[b][0] = c.fine;
    parameterState().DSPCnt[b][1] = c.hz;
    parameterState().DSPCnt[b][2] = c.pad;
    parameterState().DSPMod[b][0] = c.mod;
}

struct Case {
    std::string code;
    int parameter;
    int value;
    // The exact text, spaces included; an empty string means that the parameter has no form for
    // this code or value.
    std::string text;
};

class DspValueLabelsTest : public ::testing::Test {
protected:
    // Built anew for each test, so the sample catalogue is in place before the test body runs. It
    // sets no grouping; tests that ask for function names call model() for that.
    test_support::DspFunctionFixture fixture;

    // Puts `code` into the cell the parameter reads, in every block, and checks each block's text.
    static void expectByCode(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            for (int block = 0; block < kDspBlocks; ++block) {
                SCOPED_TRACE(testing::Message() << "code \"" << c.code << "\" parameter " << c.parameter
                                                << " value " << c.value << " block " << block);
                setBlock(block, codesFor(c.parameter, c.code));
                EXPECT_EQ(Let_AlgMod_Label(block, c.parameter, c.value), c.text);
            }
        }
    }

    // Only the cell that belongs to the parameter gets the code and the other code cells stay
    // empty, so a label read from the wrong cell comes out empty. The label is always "Wrap"
    // because one velocity text contains it.
    static BlockCodes codesFor(int parameter, const std::string& code) {
        BlockCodes codes{"Wrap", "", "", "", "", ""};
        switch (parameter) {
            case 0: codes.main = code; break;
            case 1: codes.fine = code; break;
            case 10: codes.pad = code; break;
            case 13: codes.hz = code; break;
            default: codes.mod = code; break;
        }
        return codes;
    }
};

TEST_F(DspValueLabelsTest, MainValueByItsCode) {
    // Units scale the stored value differently. "db" counts quarters, so 48 reads 12.00 dB; "dbsa"
    // counts halves, so 7 reads 3.5 dB. "frq" counts semitones from C4, so -39 is A0 at 28 Hz.
    // Value 80 for "k-f" is one above the top of its range and still gets a note name, with 0 Hz.
    // The blank after the minus in "- 30.50 dB" is part of the text, while "-3 dB" has none.
    expectByCode({
        {"st", 0, 12, "12 ST"},          {"ct50", 0, -7, "-7 ct"},       {"frq", 0, 0, "C4 262 Hz"},
        {"Frq", 0, -39, "A0 28 Hz"},     {"k-f", 0, 80, "G#10 0 Hz"},    {"%q", 0, 5, "5 %"},
        {"%x", 0, -5, "-5 %"},           {"db", 0, -122, "- 30.50 dB"},  {"db", 0, 48, "12.00 dB"},
        {"ndb", 0, -3, "-3 dB"},         {"DB2", 0, 3, "3 dB"},          {"dbsa", 0, 7, "3.5 dB"},
        {"dbsa", 0, -24, "-12 dB"},      {"dbsa", 0, 96, "48 dB"},       {"dbsa", 0, -1, "-0.5 dB"},
        {"sha", 0, -128, "0.79"},        {"ctlpn", 0, 13, "27 ct"},      {"ctlpn", 0, -13, "- 27 ct"},
        {"boct", 0, 150, "5.000 Oct"},   {"Pan", 0, -64, "-64"},         {"pwmn", 0, 3, "3"},
        {"nu2", 0, 2, "2"},              {"%b", 0, -127, "-127 %"},
        // codes the main value has no form for
        {"", 0, 5, ""},                 {"st ", 0, 5, ""},
        {"PwMNu", 0, 5, ""},             {"KStart", 0, 5, ""},
    });
}

TEST_F(DspValueLabelsTest, FineByItsCode) {
    // With "KStart" the value becomes a note and a polarity: 0 is C-1 with UniP, and the negative
    // value -1 is G#9 with BiP. Tuning labels just add "ct" to the number.
    expectByCode({
        {"Tune", 1, 5, "5 ct"},         {"fine", 1, -3, "-3 ct"},      {"Kstart", 1, -1, "G#9 BiP"},
        {"KStart", 1, 0, "C-1 UniP"},   {"dbg", 1, 5, ""},             {"", 1, 5, ""},
    });
}

TEST_F(DspValueLabelsTest, KeyTrackByTheModulationCode) {
    // Most codes scale evenly: 0.02 dB per step makes 50 read 1.00 dB/key, and 0.05 % per step
    // makes 7 read 0.35 %/key. "ct" does not, with 1 reading 5 and 60 reading 124, and 121 lies
    // past its range and has no text. "Pwmn" is a main value code, so it gives nothing here.
    expectByCode({
        // cents per key as the layer's pitch key tracking writes them, both halves mirrored
        {"ct", 2, 1, "5 ct/key"},        {"ct", 2, -53, "-110 ct/key"},  {"ct", 2, 60, "124 ct/key"},
        {"ct", 2, -60, "-124 ct/key"},   {"ct", 2, 121, ""},
        {"50co", 2, 12, "12 c/Oct"},     {"db", 2, -7, "- 0.14 dB/key"}, {"DBT", 2, 7, "0.14 dB/key"},
        {"dbg", 2, -50, "- 1.00 dB/key"}, {"dbb", 2, -7, "-0.14 dB/key"}, {"db9", 2, 50, "1.00 dB/key"},
        {"db3", 2, -1, "-0.02 dB/key"},  {"%x", 2, 7, "0.35 %/key"},     {"%b", 2, -7, "-0.35 %/key"},
        {"%b", 2, -20, "-1.00 %/key"},   {"ctlpn", 2, -60, "-120 ct/key"}, {"sh", 2, 5, "0.005x/key"},
        {"sh", 2, -100, "- 0.100x/key"}, {"boct", 2, -7, "-0.014 Oct/k"}, {"PwMNu", 2, 4, "4"},
        {"pan", 2, -4, "-4"},
        {"Pwmn", 2, 4, ""},              {"st", 2, 4, ""},               {"", 2, 4, ""},
    });
}

TEST_F(DspValueLabelsTest, VelocityTrackAndDepthsByTheModulationCode) {
    std::vector<Case> cases;
    // Velocity tracking and the three depths share these texts, so the same cases are added for
    // each of the four parameters.
    for (int parameter : {3, 5, 7, 8}) {
        cases.insert(cases.end(), {
            {"50co", parameter, 12, "12 ct"},     {"ndb", parameter, -3, "-3 dB"},
            {"dbb", parameter, 3, "3 dB"},        {"db6", parameter, 3, "3 dB"},
            {"%b", parameter, 5, "5 %"},          {"ctlpn", parameter, -26, "- 150 ct"},
            {"sh", parameter, -1, "- 0.005"},     {"sh", parameter, 126, ""},
            {"boct", parameter, -105, "-5.00 Oct"}, {"boct", parameter, 54, "0.98 Oct"},
            {"num", parameter, 7, "7"},           {"st", parameter, 7, ""},
            // pitch amounts as the layer's velocity tracking writes them
            {"ct", parameter, -119, "-5500 ct"},  {"ct", parameter, 20, "22 ct"}, {"ct", parameter, 124, ""},
        });
    }
    // Here velocity tracking parts from the depths. For "db3" it counts halves and writes no
    // blank, so 7 is "3.5dB" against "7 dB" for a depth. For "db" it has no unit form and gives "*
    // 3 ", the block's label and the raw value, as in "* 3 Wrap12"; the range tests give that row
    // no range either.
    cases.insert(cases.end(), {
        {"db3", 3, 7, "3.5dB"}, {"db3", 3, -7, "-3.5dB"}, {"db3", 5, 7, "7 dB"}, {"db3", 8, 7, "7 dB"},
        {"db", 3, 12, "* 3 Wrap12"}, {"db", 3, -2, "* 3 Wrap-2"}, {"db", 7, 12, "12 dB"},
    });
    expectByCode(cases);
}

TEST_F(DspValueLabelsTest, PadAndTuning) {
    // The pad value is a step from 0 to 3 and the code names the top: "18" makes steps of 6 dB and
    // "36" steps of 12 dB. Tuning counts tenths of a hertz, so -123 is -12.3 Hz, and a whole
    // number such as 10 is written "1 Hz" without a decimal.
    expectByCode({
        {"18", 10, 3, "18 dB"}, {"36", 10, 3, "36 dB"}, {"36", 10, 0, "0 dB"}, {"24", 10, 3, ""}, {"", 10, 3, ""},
        {"Hz", 13, -7, "-0.7 Hz"}, {"hz", 13, 0, "0 Hz"}, {"Hz", 13, 5, "0.5 Hz"}, {"Hz", 13, 10, "1 Hz"},
        {"Hz", 13, -123, "-12.3 Hz"}, {"", 13, 5, ""},
    });
}

TEST_F(DspValueLabelsTest, EachBlockReadsItsOwnCells) {
    // The three blocks get different codes, so a label that read a neighbour's cell would show the
    // wrong unit. Block 3 is not filled and must give an empty text.
    setBlock(0, {"Pitch", "st", "Tune", "Hz", "18", "ct"});
    setBlock(1, {"Cutoff", "frq", "KStart", "", "36", "ctlpn"});
    setBlock(2, {"Gain", "db", "", "Hz", "", "db"});
    EXPECT_EQ(Let_AlgMod_Label(0, 0, 3), "3 ST");
    EXPECT_EQ(Let_AlgMod_Label(1, 0, 9), "A4 440 Hz");
    EXPECT_EQ(Let_AlgMod_Label(2, 0, 4), "1.00 dB");
    EXPECT_EQ(Let_AlgMod_Label(3, 0, 4), "");
    EXPECT_EQ(Let_AlgMod_Label(1, 1, 60), "C4 UniP");
    EXPECT_EQ(Let_AlgMod_Label(1, 13, 5), "");
    EXPECT_EQ(Let_AlgMod_Label(2, 13, 5), "0.5 Hz");
    EXPECT_EQ(Let_AlgMod_Label(1, 10, 2), "24 dB");
    // The fallback text also uses the label of its own block, "Gain" here.
    EXPECT_EQ(Let_AlgMod_Label(2, 3, 5), "* 3 Gain5");
}

TEST_F(DspValueLabelsTest, UnusedParametersAndBlocksOutsideTheAlgorithmHaveNoText) {
    // Every block has a full set of codes, so an empty text below comes from the parameter or
    // block number and not from a missing code.
    for (int block = 0; block < kDspBlocks; ++block) setBlock(block, {"Wrap", "st", "Tune", "Hz", "18", "ct"});
    for (int parameter : {-1, 11, 12, 15, 100}) {
        SCOPED_TRACE(parameter);
        EXPECT_EQ(Let_AlgMod_Label(0, parameter, 1), "");
    }
    for (int block : {-1, 4}) {
        SCOPED_TRACE(block);
        for (int parameter : {0, 1, 2, 3, 5, 10, 13, 14}) EXPECT_EQ(Let_AlgMod_Label(block, parameter, 1), "");
        // A source parameter reads no block cell, so it has its text even for a block that does
        // not exist.
        EXPECT_EQ(Let_AlgMod_Label(block, 4, 1), "Mod Wheel");
    }
}

TEST_F(DspValueLabelsTest, BeforeAnyFunctionOnlySourcesAndFunctionNamesHaveText) {
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    for (int parameter = 0; parameter <= 14; ++parameter) {
        SCOPED_TRACE(parameter);
        // Parameter 14 with value 1 asks for a function id that the sample catalogue does not
        // hold; the "NONE" this gives still counts as a text.
        const bool named = parameter == 4 || parameter == 6 || parameter == 9 || parameter == 14;
        EXPECT_EQ(Let_AlgMod_Label(0, parameter, 1).empty(), !named);
    }
}

TEST_F(DspValueLabelsTest, SourceParametersNameTheControlSource) {
    struct SourceCase {
        int value;
        const char* text;
    };
    // The values sit at the edges of the named groups: 132 is named and 133 is not, 252 to 255 are
    // named again and 256 is not. A negative number is read without its sign, so -3 gives the same
    // text as 3.
    for (const SourceCase& c : std::vector<SourceCase>{
             {0, "OFF"}, {1, "Mod Wheel"}, {3, "MIDI 03"}, {9, "MIDI 09"}, {12, "MIDI 12"}, {95, "MIDI 95"},
             {127, "ON"}, {128, "-ON"}, {132, "GHiKey"}, {133, ""}, {200, ""}, {251, ""}, {252, "Roll Off"},
             {255, "Soft Pd+ MW"}, {256, ""}, {998, ""}, {-3, "MIDI 03"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ALg_DSPModule::PEDModControl(c.value), c.text);
        EXPECT_EQ(ALg_DSPModule::PEDModControl_norm(c.value), c.text);
        // The three source parameters must agree with both direct functions, whichever block is
        // asked.
        for (int parameter : {4, 6, 9}) EXPECT_EQ(Let_AlgMod_Label(2, parameter, c.value), c.text);
    }
}

// The same id 3 is unknown under grouping 0 and is BAND PASS under grouping 1. Block 1 then gives
// an empty text, not "NONE".
TEST_F(DspValueLabelsTest, FunctionNameDependsOnTheBlockGrouping) {
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    EXPECT_EQ(Let_AlgMod_Label(0, 14, 70), "SINE");
    EXPECT_EQ(Let_AlgMod_Label(0, 14, 3), "NONE");
    test_support::DspFunctionFixture::model(1, 0, 0, 0);
    EXPECT_EQ(Let_AlgMod_Label(0, 14, 3), "BAND PASS");
    EXPECT_EQ(Let_AlgMod_Label(1, 14, 3), "");
}

TEST_F(DspValueLabelsTest, NamingEveryFunctionLeavesTheBlockTablesAlone) {
    test_support::DspFunctionFixture::model(0, 0, 0, 0);
    // Fills the block tables with the cells of SINE. It is an assertion that stops the test,
    // because the comparisons below mean little without these cells.
    ASSERT_EQ(LoadBlockFunction(0, 70), "SINE");
    // These are copies, not references, so later changes to the tables would show up in the
    // comparison.
    const auto type = parameterState().DSPType;
    const auto cnt = parameterState().DSPCnt;
    const auto mod = parameterState().DSPMod;

    // The texts are ignored, since only side effects matter here. The ids include some the
    // catalogue holds and many it does not, so both outcomes of a lookup are covered.
    for (int id = 0; id <= 127; ++id) Let_AlgMod_Label(0, 14, id);

    EXPECT_EQ(parameterState().DSPType, type);
    EXPECT_EQ(parameterState().DSPCnt, cnt);
    EXPECT_EQ(parameterState().DSPMod, mod);
    // The labels still work from the SINE cells: "st" turns 12 into 12 ST, and pad code "18" turns
    // step 1 into 6 dB.
    EXPECT_EQ(Let_AlgMod_Label(0, 0, 12), "12 ST");
    EXPECT_EQ(Let_AlgMod_Label(0, 10, 1), "6 dB");
}

}  // namespace
}  // namespace dsp_value_labels_test
