// Every DSP function of the catalogue through the range lists of the DSP block parameters: each
// unit code a stage puts into a block is one that block's range list knows, so that the control of
// the parameter gets the function's range and is marked in use, and the value text of that
// parameter has a form for both ends of the range. Two codes leave their parameter out
// of use on purpose: the Hz marker "nu" (no tuning offset in hertz) and the fine label "dbg" of the
// two-parameter shaper.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "params/dsp/dsp_function_captions.h"
#include "params/dsp/dsp_function_catalogue.h"
#include "params/dsp/dsp_parameter_ranges.h"
#include "params/dsp/dsp_value_labels.h"
#include "params/parameter_state.h"

namespace {

using namespace Alg_Fun_Module;

constexpr int kAlgTypes = 8;

int familyStages(FunctionFamily family) {
    switch (family) {
        case FunctionFamily::F100:
        case FunctionFamily::F110: return 1;
        case FunctionFamily::F200:
        case FunctionFamily::F201:
        case FunctionFamily::F211: return 2;
        case FunctionFamily::F300: return 3;
        case FunctionFamily::F400: return 4;
    }
    return 0;
}

// The blocks at which a function of `stages` stages starts under some block grouping.
std::set<int> startBlocks(int stages) {
    std::set<int> starts;
    for (int alg = 0; alg < kAlgTypes; ++alg) {
        for (int block = 0; block < kDspBlocks; ++block) {
            if (StageCount(alg, block) == stages) starts.insert(block);
        }
    }
    return starts;
}

// With the stage's cells in the block's tables, both ends of the range have a value text.
void expectValueTexts(int block, int parameter, const StageCells& cells, const ParameterRange& range) {
    Alg_Fun_Module::writeStageCells(block, cells);
    for (const int value : {range.min, range.max}) {
        EXPECT_FALSE(ALg_DSPModule::Let_AlgMod_Label(block, parameter, value).empty())
            << "block " << block << " parameter " << parameter << " value " << value << " codes \""
            << cells.valueCode << "\" / \"" << cells.modCode << "\"";
    }
    resetParameterState();
}

TEST(DspBlockConsistency, EveryStageCodeHasARangeInTheBlockItLandsIn) {
    const FunctionFamily families[] = {FunctionFamily::F100, FunctionFamily::F110, FunctionFamily::F200,
                                       FunctionFamily::F201, FunctionFamily::F211, FunctionFamily::F300,
                                       FunctionFamily::F400};
    const std::set<std::pair<int, std::string>> outOfUse = {{13, "nu"}, {1, "dbg"}};
    int codesChecked = 0;
    for (const FunctionFamily family : families) {
        const int stages = familyStages(family);
        const std::set<int> starts = startBlocks(stages);
        ASSERT_FALSE(starts.empty()) << "family of " << stages << " stages";
        for (const CatalogueRow& row : FamilyRows(family)) {
            for (std::size_t k = 0; k < row.entry.stages.size(); ++k) {
                const StageCells& cells = row.entry.stages[k];
                const std::pair<int, const std::string*> coded[] = {
                    {0, &cells.valueCode}, {1, &cells.fine}, {2, &cells.modCode}, {10, &cells.pad}, {13, &cells.hz}};
                for (const int start : starts) {
                    const int block = start + static_cast<int>(k);
                    for (const auto& [parameter, code] : coded) {
                        if (code->empty() || outOfUse.count({parameter, *code}) == 1) continue;
                        ++codesChecked;
                        const std::optional<ParameterRange> range = DspParameterRange(block, parameter, *code);
                        EXPECT_TRUE(range) << row.entry.name << " (id " << row.ids.front() << ") stage " << k
                                           << " in block " << block << ": parameter " << parameter << " code \""
                                           << *code << "\"";
                        if (range) expectValueTexts(block, parameter, cells, *range);
                    }
                }
            }
        }
    }
    EXPECT_GT(codesChecked, 0);
}

}  // namespace
