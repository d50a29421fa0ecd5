#pragma once
// The captions of the DSP functions of an algorithm's blocks, and the DSP block tables that describe
// the parameters of the function each block actually holds.
//
// A function starts at one block and occupies one to four consecutive blocks (its stages), as the
// block grouping of the shared algorithm model says. Which function table answers for an id depends
// on the stage count and on the input and output codes of the starting block.
//
// Naming a function (ALGTSETCAPTION) changes nothing: the chooser and the value formatter probe
// many ids, and the tables must keep describing the block's real function. Only the loaders
// (LoadBlockFunction, ALGFUN0_1..4, ALGTSETPAD, ALGTYPECONFIG), called with the ids the blocks hold,
// write the tables.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/algorithm/algorithm_model.h"

namespace Alg_Fun_Module {

constexpr int kDspBlocks = ObjectKinds::kDspBlocks;

// DSP block tables, members of parameterState() (params/parameter_state.h), indexed by block 0..3
// and cell. DSPType: 0 main parameter label, 1 main row unit code. DSPCnt: 0 "Fine" row code, 1
// row-13 code, 2 pad code. DSPMod: 0 modulation rows' code.

// The pad code of a block that holds no function.
inline const std::string kStandardPad = "18";
inline const std::string kNoFunction = "NONE";

// The seven function tables, by (stages, input code, output code) of the starting block.
enum class FunctionFamily { F100, F110, F200, F201, F211, F300, F400 };

// What a function table records for one stage of a function: the six cells of that stage's block.
struct StageCells {
    std::string label;       // DSPType(x, 0)
    std::string valueCode;   // DSPType(x, 1)
    std::string fine;        // DSPCnt(x, 0)
    std::string hz;          // DSPCnt(x, 1)
    std::string pad;         // DSPCnt(x, 2)
    std::string modCode;     // DSPMod(x, 0)
};

// Puts one stage's cells into the tables of DSP block `block` (0..3).
void writeStageCells(int block, const StageCells& cells);

// One function of a table: its name and the cells of its stages (fewer stages than the family's
// width leave the remaining blocks empty).
struct FunctionEntry {
    std::string name;
    std::vector<StageCells> stages;
};

// The function tables: the entry of an id in a family, or nothing when the family has no such id.
// Installed by the function catalogue; with none installed every id is unknown.
using FunctionCatalogue = std::function<std::optional<FunctionEntry>(FunctionFamily family, int id)>;
void setFunctionCatalogue(FunctionCatalogue catalogue);

// Stage count of the function that starts at `block` under block grouping `algTypeNo`; nothing
// where no function starts (a later stage, a grouping outside 0..7, a block outside 0..3).
std::optional<int> StageCount(int algTypeNo, int block);

// What a block and a function id come to under an algorithm model.
struct BlockFunction {
    std::string caption;   // the function's name, "NONE", or "" where nothing starts or a code is bad
    int stages = 0;        // blocks covered from `block`; 0: the tables are left alone
    std::array<StageCells, kDspBlocks> cells{};  // the cells of blocks block .. block + stages - 1
};
BlockFunction DescribeBlockFunction(const AlgControl& model, int block, int id);
// The same for a function of `stages` blocks starting at `block`, whatever the grouping says.
// Nothing (stages 0) where the blocks block .. block + stages - 1 do not lie within 0..3.
BlockFunction DescribeFunction(const AlgControl& model, int block, int stages, int id);

// The caption of function `id` at `block` under the current model (AlgCnt). Writes nothing.
std::string ALGTSETCAPTION(int block, int id);

// Loads the DSP block tables for function `id` at `block` (the function the block holds) and
// answers its caption. The six cells of each covered block are replaced; a "NONE" answer leaves
// the pad code "18" at the starting block. Nothing changes where no function starts.
std::string LoadBlockFunction(int block, int id);

// Load the tables for function `id` as a function of one to four stages starting at `block`, as
// the algorithm drawing does by the stage widths it draws. Each clears the six cells of the covered
// blocks and then fills them as LoadBlockFunction does. Blocks past 3 are never covered: a function
// that would reach past block 3 answers "" and writes nothing.
std::string ALGFUN0_1(int block, int id);
std::string ALGFUN0_2(int block, int id);
std::string ALGFUN0_3(int block, int id);
std::string ALGFUN0_4(int block, int id);

// Runs the tables again for the function that starts at `block` under the current grouping. Under
// grouping 0 it only puts back the standard pad code of `block`; a block where no function starts
// is left alone. Naming a function never runs it.
void ALGTSETPAD(int block, int id);

// Sets AlgCnt.Caption from the function ids the four blocks hold, loading the tables of each block
// where the grouping starts a function; the other blocks get the empty caption.
// Under a grouping outside 0..7 it changes no caption and loads nothing.
void ALGTYPECONFIG(int id0, int id1, int id2, int id3);
// The block grouping `grouping` becomes the algorithm model's (AlgCnt.AlgTypeNo), then the
// captions follow from the four ids as ALGTYPECONFIG makes them.
void ConfigureGrouping(int grouping, int id0, int id1, int id2, int id3);

}  // namespace Alg_Fun_Module
