/*
 * Turns a function id into its caption and the unit codes of the blocks it covers. The grouping
 * gives the number of stages starting at a block; that number and the block's input and output
 * counts pick a family, in which the installed catalogue looks up the id. The describing functions
 * only compute, while the loading ones also write the codes into the DSP state. The grouping and
 * the catalogue must therefore be in place before anything is loaded.
 */
#include "params/dsp/dsp_function_captions.h"
#include "model/objects/edit_state.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "params/dsp/dsp_state.h"

namespace Alg_Fun_Module {

namespace {

FunctionCatalogue& catalogue() { return dspState().DSPFunctionCatalogue; }

// Stage count of the function starting at each block, per grouping; 0 where none starts.
constexpr int kGroupings[8][kDspBlocks] = {
    {1, 1, 1, 1},  // 1+1+1+1
    {2, 0, 1, 1},  // 2+1+1
    {1, 2, 0, 1},  // 1+2+1
    {3, 0, 0, 1},  // 3+1
    {1, 1, 2, 0},  // 1+1+2
    {2, 0, 2, 0},  // 2+2
    {1, 3, 0, 0},  // 1+3
    {4, 0, 0, 0},  // 4
};

struct FamilyKey {
    int stages, in, out;
    FunctionFamily family;
};

constexpr FamilyKey kFamilies[] = {
    {1, 0, 0, FunctionFamily::F100}, {1, 1, 0, FunctionFamily::F110}, {2, 0, 0, FunctionFamily::F200},
    {2, 0, 1, FunctionFamily::F201}, {2, 1, 1, FunctionFamily::F211}, {3, 0, 0, FunctionFamily::F300},
    {4, 0, 0, FunctionFamily::F400},
};

// Only the listed combinations have a family: two stages with one input and no output, for
// instance, give nothing, and the block then gets the "no function" caption.
std::optional<FunctionFamily> familyOf(int stages, int in, int out) {
    for (const FamilyKey& key : kFamilies) {
        if (key.stages == stages && key.in == in && key.out == out) return key.family;
    }
    return std::nullopt;
}

std::optional<FunctionEntry> findFunction(FunctionFamily family, int id) {
    if (!catalogue()) return std::nullopt;
    return catalogue()(family, id);
}

// Writes the cells of the blocks a described function covers and answers its caption.
std::string load(int block, BlockFunction function) {
    // The indexes stay within the tables because DescribeFunction sets the stage count only after
    // checking that block + stages fits.
    for (int k = 0; k < function.stages; ++k) writeStageCells(block + k, function.cells[static_cast<std::size_t>(k)]);
    return std::move(function.caption);
}

}  // namespace

void setFunctionCatalogue(FunctionCatalogue installed) { catalogue() = std::move(installed); }

// Nothing is returned both for arguments out of range and for a block inside another block's
// function. In grouping 3, block 0 gives 3, blocks 1 and 2 give nothing and block 3 gives 1.
std::optional<int> StageCount(int algTypeNo, int block) {
    if (algTypeNo < 0 || algTypeNo > 7 || block < 0 || block >= kDspBlocks) return std::nullopt;
    const int stages = kGroupings[algTypeNo][block];
    if (stages == 0) return std::nullopt;
    return stages;
}

BlockFunction DescribeBlockFunction(const AlgControl& model, int block, int id) {
    const std::optional<int> stages = StageCount(model.AlgTypeNo, block);
    if (!stages) return {};
    return DescribeFunction(model, block, *stages, id);
}

BlockFunction DescribeFunction(const AlgControl& model, int block, int stages, int id) {
    BlockFunction result;
    if (block < 0 || stages < 1 || block + stages > kDspBlocks) return result;
    result.stages = stages;
    const int in = model.NoIns[static_cast<std::size_t>(block)];
    const int out = model.NoOuts[static_cast<std::size_t>(block)];
    // The stage count is already set here, so loading this result still overwrites the covered
    // blocks, with default cells.
    if (in < 0 || in > 1 || out < 0 || out > 1) return result;

    std::optional<FunctionEntry> entry;
    if (const std::optional<FunctionFamily> family = familyOf(stages, in, out)) entry = findFunction(*family, id);
    if (!entry) {
        result.caption = kNoFunction;
        // Only the first block gets the standard pad; further stages keep default cells.
        result.cells[0].pad = kStandardPad;
        return result;
    }
    result.caption = entry->name;
    // The catalogue entry may hold a different number of stages than the grouping asks for. With
    // two against three, the third cell stays at its defaults; surplus ones are ignored.
    const std::size_t count = std::min(entry->stages.size(), static_cast<std::size_t>(stages));
    for (std::size_t k = 0; k < count; ++k) result.cells[k] = entry->stages[k];
    return result;
}

std::string ALGTSETCAPTION(int block, int id) { return DescribeBlockFunction(editState().AlgCnt, block, id).caption; }

std::string LoadBlockFunction(int block, int id) { return load(block, DescribeBlockFunction(editState().AlgCnt, block, id)); }

// These four take the stage count as given instead of asking the grouping for it.
std::string ALGFUN0_1(int block, int id) { return load(block, DescribeFunction(editState().AlgCnt, block, 1, id)); }
std::string ALGFUN0_2(int block, int id) { return load(block, DescribeFunction(editState().AlgCnt, block, 2, id)); }
std::string ALGFUN0_3(int block, int id) { return load(block, DescribeFunction(editState().AlgCnt, block, 3, id)); }
std::string ALGFUN0_4(int block, int id) { return load(block, DescribeFunction(editState().AlgCnt, block, 4, id)); }

// In grouping 0 just the pad code is set and the id is ignored. In the others the whole function
// is reloaded, so all codes of its blocks are rewritten, not the pad alone.
void ALGTSETPAD(int block, int id) {
    if (editState().AlgCnt.AlgTypeNo == 0) {
        if (block >= 0 && block < kDspBlocks)
            dspState().DSPCnt[static_cast<std::size_t>(block)][2] = kStandardPad;
        return;
    }
    LoadBlockFunction(block, id);
}

void ALGTYPECONFIG(int id0, int id1, int id2, int id3) {
    const int grouping = editState().AlgCnt.AlgTypeNo;
    if (grouping < 0 || grouping > 7) return;  // no grouping: the captions stay as they are
    const std::array<int, kDspBlocks> ids{id0, id1, id2, id3};
    for (int block = 0; block < kDspBlocks; ++block) {
        const auto b = static_cast<std::size_t>(block);
        // A block where no function starts gets an empty caption and its id is unused; its codes
        // come from the function that covers it. In grouping 1, block 0 writes the codes of blocks
        // 0 and 1.
        editState().AlgCnt.Caption[b] = StageCount(grouping, block) ? LoadBlockFunction(block, ids[b]) : std::string();
    }
}

void ConfigureGrouping(int grouping, int id0, int id1, int id2, int id3) {
    // Stored first, because ALGTYPECONFIG reads the grouping back from the edit state.
    editState().AlgCnt.AlgTypeNo = grouping;
    ALGTYPECONFIG(id0, id1, id2, id3);
}

// The caller must pass a valid block, as nothing is checked here. The columns have to match those
// dspCode reads, or ranges and value texts would follow the wrong code.
void writeStageCells(int block, const StageCells& cells) {
    const auto b = static_cast<std::size_t>(block);
    dspState().DSPType[b][0] = cells.label;
    dspState().DSPType[b][1] = cells.valueCode;
    dspState().DSPCnt[b][0] = cells.fine;
    dspState().DSPCnt[b][1] = cells.hz;
    dspState().DSPCnt[b][2] = cells.pad;
    dspState().DSPMod[b][0] = cells.modCode;
}

}  // namespace Alg_Fun_Module
