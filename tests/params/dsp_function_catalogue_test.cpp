// The catalogue of DSP functions: which ids each family table holds, the name every id has under
// every block grouping, the cells each function leaves in its blocks, the id map, and the loaders
// that take an explicit width or refresh a block.

#include "model/objects/edit_state.h"
#include "params/dsp/dsp_function_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dsp_block_cells.h"
#include "model/algorithm/algorithm_model.h"
#include "params/parameter_state.h"

namespace {

using namespace Alg_Fun_Module;
using F = FunctionFamily;

using test_support::Cells;
using test_support::cellsOf;
using test_support::kEmpty;
using test_support::kMarked;
using test_support::markAll;
// What a load leaves at the starting block when no function matches: the pad code "18" and nothing
// else. Some functions also leave exactly this in one of their later blocks.
const Cells kPadOnly{"", "", "", "", "18", ""};

// The cells expected at the k-th block from a function's start; blocks outside keep their marks.
Cells expectedAt(const std::vector<Cells>& blocks, int k) {
    // The offset k may be negative or past the end, and both mean that the load must not touch the
    // block. For a two-block function starting at block 2, block 1 gives k = -1 and stays marked,
    // while block 3 gives k = 1 and takes the second entry.
    return k >= 0 && k < static_cast<int>(blocks.size()) ? blocks[static_cast<std::size_t>(k)] : kMarked;
}

// Sets the codes of one block only; the other blocks keep what earlier calls gave them. `block`
// must be 0 to 3, because a negative number would turn into a huge index in the cast.
void setModel(int grouping, int block, int in, int out) {
    editState().AlgCnt.AlgTypeNo = grouping;
    editState().AlgCnt.NoIns[static_cast<std::size_t>(block)] = in;
    editState().AlgCnt.NoOuts[static_cast<std::size_t>(block)] = out;
}

// Width and the starting block's input and output codes of each family.
struct Shape {
    int width, in, out;
};
// The digits of a family's name match its shape here: F211 has width 2, input code 1 and output
// code 1.
const std::map<F, Shape> kShapes{
    {F::F100, {1, 0, 0}}, {F::F110, {1, 1, 0}}, {F::F200, {2, 0, 0}}, {F::F201, {2, 0, 1}},
    {F::F211, {2, 1, 1}}, {F::F300, {3, 0, 0}}, {F::F400, {4, 0, 0}},
};

// Stage width of the function starting at each block, per grouping; 0 where none starts.
constexpr int kGroupingWidths[8][4] = {{1, 1, 1, 1}, {2, 0, 1, 1}, {1, 2, 0, 1}, {3, 0, 0, 1},
                                       {1, 1, 2, 0}, {2, 0, 2, 0}, {1, 3, 0, 0}, {4, 0, 0, 0}};

// The name is compared exactly, so trailing spaces count, as in "SAW " and "TRI ".
struct Named {
    int id;
    F family;
    std::string name;
};

// Every id with an entry, with its family and its name.
const std::vector<Named> kNames{
    {15, F::F100, "LOPASS"}, {22, F::F100, "LOPASS"}, {16, F::F100, "HIPASS"}, {23, F::F100, "HIPASS"},
    {19, F::F100, "SHAPER"}, {20, F::F100, "DIST"}, {27, F::F100, "SW+SHP"}, {34, F::F100, "TREBLE"},
    {45, F::F100, "TREBLE"}, {70, F::F100, "SINE"}, {72, F::F100, "SAW "}, {78, F::F100, "WRAP"},
    {82, F::F100, "TRI "}, {83, F::F100, "SQUARE"}, {85, F::F100, "PWMOD"}, {88, F::F100, "NOISE"},
    {89, F::F100, "LPNOIZ"}, {98, F::F100, "GAIN"}, {104, F::F100, "ALPASS"}, {116, F::F100, "SAW  +"},
    {75, F::F110, "XFADE"}, {76, F::F110, "MIX "}, {77, F::F110, "MIX -"}, {79, F::F110, "+ GAIN"},
    {80, F::F110, "xGAIN"},
    {2, F::F200, "2 POLE LOWPASS"}, {5, F::F200, "2 POLE LOWPASS"}, {3, F::F200, "BAND PASS"},
    {7, F::F200, "BAND PASS"}, {4, F::F200, "NOTCH"}, {9, F::F200, "NOTCH"}, {11, F::F200, "PARA MID"},
    {51, F::F200, "PARA MID"}, {64, F::F200, "SINE"}, {66, F::F200, "SINE+"}, {67, F::F200, "2 POLE HIPASS"},
    {73, F::F200, "SAW "}, {74, F::F200, "SHAPED SAW"}, {84, F::F200, "PWM "}, {86, F::F200, "LOW SHELF"},
    {87, F::F200, "HIGH SHELF"}, {90, F::F200, "RES NOISE"}, {92, F::F200, "2 PARAM SHAPER"},
    {97, F::F200, "SQUARE"}, {99, F::F200, "QUANTIZE"}, {105, F::F200, "2 POLE ALLPASS"},
    {93, F::F201, "PANNER"},
    {81, F::F211, "BAL/WID"},
    {94, F::F300, "PARAMETRIC EQ"}, {95, F::F300, "STEEP RESONANT BASS"}, {100, F::F300, "PWM "},
    {106, F::F300, "3 POLE ALLPASS"},
    {65, F::F400, "4 POLE LOWPASS W/SEP"}, {69, F::F400, "4 POLE HIPASS W/SEP"}, {96, F::F400, "TWIN PEAKS W/SEP"},
    {101, F::F400, "HIFREQ STIMULATOR"}, {107, F::F400, "SYNC SAW"}, {109, F::F400, "4 POLE MOGUE LP"},
    {110, F::F400, "SUPER SAW"}, {111, F::F400, "SYNC SQUARE (master) >>"}, {112, F::F400, ">> SYNC SQUARE (slave)"},
    {113, F::F400, "TRIPLE SAW"},
};

// Ids the layer data may hold that the editor shows as function 60 ("NONE").
const std::set<int> kShownAsNone{0,  1,  6,  8,  10, 12, 13, 14, 17, 18, 21, 24, 25, 26, 28, 29, 30, 31, 32, 33, 35,
                                 44, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 59, 68, 71, 91, 102, 103, 108};
// Ids that stand for another id's function, and that id.
const std::map<int, int> kDuplicates{{5, 2}, {7, 3}, {9, 4}, {11, 51}, {22, 15}, {23, 16}, {34, 45}};

class DspFunctionCatalogueTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the catalogue is installed before each
    // one. The model is not set up here; a test that depends on the grouping or on block codes has
    // to call `setModel` itself.
    DspFunctionCatalogueTest() { installDspFunctionCatalogue(); }
};

TEST_F(DspFunctionCatalogueTest, EachIdBelongsToOneFamilyWhoseWidthItsRowsHave) {
    std::map<int, F> familyOfId;
    for (const auto& [family, shape] : kShapes) {
        for (const CatalogueRow& row : FamilyRows(family)) {
            // Each stage fills one block, so a row with more or fewer stages than its family's
            // width would not fit the blocks it is loaded into.
            EXPECT_EQ(row.entry.stages.size(), static_cast<std::size_t>(shape.width)) << row.entry.name;
            // `emplace` refuses an id that is already present, so an id listed twice is reported,
            // whether in two families or within one.
            for (const int id : row.ids) EXPECT_TRUE(familyOfId.emplace(id, family).second) << "id " << id << " twice";
        }
    }
    std::map<int, F> expected;
    for (const Named& n : kNames) expected.emplace(n.id, n.family);
    // Comparing whole maps catches a missing id, an extra id and an id in the wrong family alike.
    EXPECT_EQ(familyOfId, expected);
    // Building `expected` silently ignores a repeated id. The count shows that the 62 lines of
    // `kNames` hold 62 different ids.
    EXPECT_EQ(expected.size(), 62U);
    // Id 60 is the one shown as "NONE", and it works by having no entry at all.
    EXPECT_EQ(familyOfId.count(60), 0U);
}

// Tries 62 ids under 8 groupings, 4 blocks and 4 pairs of codes, 7936 combinations in all, so that
// a name turning up in a wrong place is found as well as one that is missing.
TEST_F(DspFunctionCatalogueTest, EveryIdIsNamedOnlyWhereGroupingAndBlockCodesFitItsFamily) {
    const std::vector<std::pair<int, int>> codes{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const Named& n : kNames) {
        const Shape shape = kShapes.at(n.family);
        for (int grouping = 0; grouping < 8; ++grouping) {
            for (int block = 0; block < kDspBlocks; ++block) {
                const int width = kGroupingWidths[grouping][block];
                for (const auto& [in, out] : codes) {
                    setModel(grouping, block, in, out);
                    const bool fits = width == shape.width && in == shape.in && out == shape.out;
                    // Three outcomes are possible. Id 3 belongs to F200 with shape 2, 0, 0:
                    // grouping 1 at block 0 with codes 0, 0 gives "BAND PASS". Grouping 0 at block
                    // 0 has width 1 and gives "NONE". Grouping 1 at block 1 has width 0, as no
                    // function starts there, and gives an empty caption.
                    const std::string expected = width == 0 ? "" : fits ? n.name : "NONE";
                    // An ASSERT ends the test at the first mismatch, so one wrong entry does not
                    // produce hundreds of messages.
                    ASSERT_EQ(ALGTSETCAPTION(block, n.id), expected)
                        << "id " << n.id << " grouping " << grouping << " block " << block << " codes " << in << ","
                        << out;
                }
            }
        }
    }
    // Ids without an entry are "NONE" wherever a function starts.
    for (const int id : {-1, 0, 1, 36, 43, 60, 61, 63, 114, 115, 117, 127, 128}) {
        for (int grouping = 0; grouping < 8; ++grouping) {
            // Block 0 is used because every grouping starts a function there; at another block the
            // width could be 0 and the caption empty instead of "NONE".
            setModel(grouping, 0, 0, 0);
            EXPECT_EQ(ALGTSETCAPTION(0, id), "NONE") << "id " << id << " grouping " << grouping;
        }
    }
}

TEST_F(DspFunctionCatalogueTest, LoadingFillsEachBlockOfTheFunctionWithItsStage) {
    // `blocks` lists the cells from the starting block on, one entry for each block the load
    // writes. `kEmpty` in it means the block was cleared, while a block that is not listed must
    // keep its marks.
    struct Case {
        int grouping, block, in, out, id;
        std::string name;
        std::vector<Cells> blocks;  // from `block` on
    };
    const std::vector<Case> cases{
        {0, 2, 0, 0, 78, "WRAP", {{"Wrap", "db", "Kstart", "", "18", "db"}}},
        {0, 3, 0, 0, 104, "ALPASS", {{"AP Freq", "Frq", "Fine", "", "18", "ctlpn"}}},
        {0, 1, 1, 0, 77, "MIX -", {{"Mix", "dbb", "", "", "18", "dbb"}}},
        {5, 2, 0, 0, 74, "SHAPED SAW",
         {{"Saw Pch", "st", "Tune", "Hz", "", "ct"}, {"Shape", "nu", "KStart", "nu", "18", "PwMNu"}}},
        {1, 0, 0, 0, 92, "2 PARAM SHAPER",
         {{"Shape 1", "ndb", "dbg", "", "18", "dbg"}, {"Shape 2", "", "", "", "", "dbg"}}},
        {1, 0, 0, 0, 99, "QUANTIZE", {{"Quantize", "%q", "KStart", "", "18", "dbg"}, kEmpty}},
        {4, 2, 0, 0, 73, "SAW ", {{"Saw Pch", "st", "Tune", "Hz", "", "ct"}, kPadOnly}},
        {2, 1, 0, 1, 93, "PANNER", {{"Pan", "Pan", "", "", "", "Pan"}, {"Pan Gain", "dbg", "", "", "", "dbb"}}},
        {4, 2, 1, 1, 81, "BAL/WID",
         {{"Balance", "num", "", "", "18", "num"}, {"Bal Width", "%b", "", "", "", "%b"}}},
        {6, 1, 0, 0, 106, "3 POLE ALLPASS",
         {{"AP Freq", "k-f", "Fine", "", "18", "ctlpn"}, {"AP Width", "boct", "", "", "", "boct"},
          {"AP Sep", "ctlpn", "Fine", "", "", "ct"}}},
        {3, 0, 0, 0, 100, "PWM ",
         {{"PWM Pch", "st", "Tune", "Hz", "", "ct"}, {"PWM Width", "nu2", "", "", "", "num"}, kPadOnly}},
        {7, 0, 0, 0, 111, "SYNC SQUARE (master) >>",
         {{"Sync Pch", "st", "Tune", "Hz", "", "ct"}, {"Sync Off", "st", "Tune", "Hz", "18", "ctlpn"},
          {"Master Wid", "Nss", "", "", "", "Nss"}, {"Slave Wid", "Nss", "", "", "", "Nss"}}},
        {7, 0, 0, 0, 110, "SUPER SAW",
         {{"Saw Pch", "st", "Tune", "", "", "ct"}, {"Detune", "ct50", "", "", "", "50co"}, kEmpty, kPadOnly}},
        {7, 0, 0, 0, 101, "HIFREQ STIMULATOR",
         {{"HF Freq", "frq", "Fine", "", "36", "ctlpn"}, {"Gain", "dbg", "", "", "", "dbg"},
          {"Gain", "dbg", "", "", "", "dbg"}, kEmpty}},
        {7, 0, 0, 0, 112, ">> SYNC SQUARE (slave)", {kEmpty, kEmpty, kEmpty, kEmpty}},
        // A two-stage id where the grouping starts a one-stage function: only the pad is left.
        {0, 0, 0, 0, 2, "NONE", {kPadOnly}},
    };
    for (const Case& c : cases) {
        resetEditState();
        // The marks go down before the load, so a cell that still reads "x" afterwards is one the
        // load did not write. Without them a cleared block and an untouched one could look the
        // same.
        markAll();
        setModel(c.grouping, c.block, c.in, c.out);
        EXPECT_EQ(LoadBlockFunction(c.block, c.id), c.name) << "id " << c.id;
        for (int b = 0; b < kDspBlocks; ++b) {
            // All four blocks are checked, including those before the start. With a start at block
            // 2, blocks 0 and 1 give the offsets -2 and -1 and must still be marked.
            const Cells expected = expectedAt(c.blocks, b - c.block);
            EXPECT_EQ(cellsOf(b), expected) << "id " << c.id << " block " << b;
        }
    }
}

// The map has three outcomes for 0 to 127: ids without a function of their own become 60,
// duplicates become their partner, and the rest stay as they are. Staying the same does not imply
// having a name: 36 maps to itself although its caption is "NONE".
TEST_F(DspFunctionCatalogueTest, IdMapSendsEachStoredIdToOneTheEditorKnows) {
    for (int id = 0; id <= 127; ++id) {
        const int shown = AlgFU(id);
        if (kShownAsNone.count(id)) {
            EXPECT_EQ(shown, 60) << id;
        } else if (kDuplicates.count(id)) {
            EXPECT_EQ(shown, kDuplicates.at(id)) << id;
        } else {
            EXPECT_EQ(shown, id) << id;
        }
    }
    // Guards the table above: a set drops a repeated number without notice, and the count of 41
    // would then be short.
    EXPECT_EQ(kShownAsNone.size(), 41U);
    // Ids outside 0 to 127 come back unchanged and are not turned into 60.
    for (const int id : {-1, -128, 128, 200}) EXPECT_EQ(AlgFU(id), id);

    // A duplicate and its partner are one function: same family, same entry.
    for (const auto& [id, partner] : kDuplicates) {
        // All families are asked, not just the expected one. An id and its partner must be present
        // together in one family and absent together in the others; 5 and 2, for instance, are
        // both in F200.
        for (const auto& [family, shape] : kShapes) {
            const auto a = DspFunctionEntry(family, id);
            const auto b = DspFunctionEntry(family, partner);
            // The ASSERT lets the code below read both entries after testing only `a`.
            ASSERT_EQ(a.has_value(), b.has_value()) << id;
            if (a) {
                EXPECT_EQ(a->name, b->name) << id;
                // Equal stage counts have to be certain before the loop, which indexes both lists
                // by the length of the first.
                ASSERT_EQ(a->stages.size(), b->stages.size()) << id;
                for (std::size_t k = 0; k < a->stages.size(); ++k) {
                    EXPECT_EQ(a->stages[k].label, b->stages[k].label) << id;
                    EXPECT_EQ(a->stages[k].valueCode, b->stages[k].valueCode) << id;
                    EXPECT_EQ(a->stages[k].modCode, b->stages[k].modCode) << id;
                }
            }
        }
    }
}

// The loaders take the width from the call and not from the grouping. The model is set to grouping
// 7, which starts a function at block 0 only, and still a one-stage load at block 3 finds "SINE".
TEST_F(DspFunctionCatalogueTest, LoadingByWidthDispatchesOnTheStartingBlocksCodes) {
    // Three kinds of failure look different. Codes of 0 and 1 without a matching entry give
    // "NONE", the pad at the starting block and cleared blocks after it. Any other code gives an
    // empty caption and cleared blocks without a pad. A function that does not fit, such as width
    // 2 at block 3, gives an empty caption and leaves every mark in place.
    struct Case {
        int width, block, in, out, id;
        std::string caption;
        std::vector<Cells> blocks;  // from `block` on; later blocks keep their marks
    };
    const std::vector<Case> cases{
        {1, 3, 0, 0, 70, "SINE", {{"Sin Pch", "st", "Tune", "Hz", "18", "ct"}}},
        {1, 0, 1, 0, 75, "XFADE", {{"XFade", "%x", "", "", "18", "%x"}}},
        {1, 0, 0, 1, 70, "NONE", {kPadOnly}},
        {1, 0, 1, 1, 75, "NONE", {kPadOnly}},
        {2, 1, 0, 0, 64, "SINE", {{"Sin Pch", "st", "Tune", "Hz", "", "ct"}, {"Sin Amp", "ndb", "", "", "18", "db6"}}},
        {2, 0, 1, 0, 81, "NONE", {kPadOnly, kEmpty}},
        {2, 0, 1, 1, 81, "BAL/WID", {{"Balance", "num", "", "", "18", "num"}, {"Bal Width", "%b", "", "", "", "%b"}}},
        {2, 0, 0, 0, 70, "NONE", {kPadOnly, kEmpty}},
        {3, 1, 0, 1, 94, "NONE", {kPadOnly, kEmpty, kEmpty}},
        {4, 0, 1, 0, 65, "NONE", {kPadOnly, kEmpty, kEmpty, kEmpty}},
        // codes other than 0 and 1: the blocks are cleared and nothing more is written
        {2, 2, 2, 0, 2, "", {kEmpty, kEmpty}},
        {1, 0, 0, -1, 70, "", {kEmpty}},
        // a function that would reach past block 3 touches nothing
        {2, 3, 0, 0, 2, "", {}},
        {4, 1, 0, 0, 65, "", {}},
        {1, -1, 0, 0, 70, "", {}},
    };
    for (const Case& c : cases) {
        resetEditState();
        markAll();
        // Block -1 must not reach `setModel`, which would index its arrays with it. The loader
        // still receives it and has to refuse it by itself.
        if (c.block >= 0) setModel(7, c.block, c.in, c.out);
        std::string caption;
        // Each width has its own loader, and the default branch stands for width 4.
        switch (c.width) {
            case 1: caption = ALGFUN0_1(c.block, c.id); break;
            case 2: caption = ALGFUN0_2(c.block, c.id); break;
            case 3: caption = ALGFUN0_3(c.block, c.id); break;
            default: caption = ALGFUN0_4(c.block, c.id); break;
        }
        EXPECT_EQ(caption, c.caption) << "width " << c.width << " block " << c.block << " id " << c.id;
        for (int b = 0; b < kDspBlocks; ++b) {
            const Cells expected = expectedAt(c.blocks, b - c.block);
            EXPECT_EQ(cellsOf(b), expected) << "width " << c.width << " id " << c.id << " block " << b;
        }
    }
}

TEST_F(DspFunctionCatalogueTest, RefreshRestoresThePadOrReloadsTheFunctionAtItsStart) {
    // Grouping 0: only the pad code of the block.
    markAll();
    setModel(0, 2, 0, 0);
    ALGTSETPAD(2, 70);
    // Only the pad cell changes. The other five keep their marks, which shows that under grouping
    // 0 the function's cells are not loaded again.
    EXPECT_EQ(cellsOf(2), (Cells{"x", "x", "x", "x", "18", "x"}));
    EXPECT_EQ(cellsOf(1), kMarked);

    // A later stage of a function: nothing.
    markAll();
    setModel(1, 1, 0, 0);
    // Grouping 1 has a two-stage function on blocks 0 and 1, so block 1 starts nothing and the
    // refresh must leave even the pad alone.
    ALGTSETPAD(1, 2);
    for (int b = 0; b < kDspBlocks; ++b) EXPECT_EQ(cellsOf(b), kMarked) << b;

    // The start of a function: its blocks are loaded again.
    setModel(1, 0, 0, 0);
    // Id 60 has no entry, so the reload writes the result of a failed match: the pad at block 0
    // and an empty block 1. Block 2 lies beyond the two stages and keeps its marks.
    ALGTSETPAD(0, 60);
    EXPECT_EQ(cellsOf(0), kPadOnly);
    EXPECT_EQ(cellsOf(1), kEmpty);
    EXPECT_EQ(cellsOf(2), kMarked);

    // A grouping outside 0..7 and a block outside 0..3: nothing.
    markAll();
    setModel(8, 0, 0, 0);
    ALGTSETPAD(0, 70);
    // The grouping is valid again from here on, so in the next two calls only the block number can
    // be the reason that nothing happens.
    setModel(0, 0, 0, 0);
    ALGTSETPAD(4, 70);
    ALGTSETPAD(-1, 70);
    // One check at the end covers all three calls, because a write by any of them would have
    // replaced a mark.
    for (int b = 0; b < kDspBlocks; ++b) EXPECT_EQ(cellsOf(b), kMarked) << b;
}

}  // namespace
