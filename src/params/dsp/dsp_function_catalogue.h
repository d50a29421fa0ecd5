#pragma once
// The DSP functions the editor knows, one table per function family (stage count and the input and
// output codes of the starting block): the ids of each function, its name and the cells of each of
// its stages. The tables are pure data; installing them makes them the function tables that the
// caption and loading operations of dsp_function_captions.h search.

#include <optional>
#include <span>
#include <vector>

#include "params/dsp/dsp_function_captions.h"

namespace Alg_Fun_Module {

// One function of a family table. Two ids share a row where a second id stands for the same
// function; every row has one stage per block of its family's width (an unused stage is empty).
struct CatalogueRow {
    std::vector<int> ids;
    FunctionEntry entry;
};

// The rows of a family's table, in table order.
std::span<const CatalogueRow> FamilyRows(FunctionFamily family);

// The entry of `id` in `family`'s table, or nothing when that table has no row for the id.
std::optional<FunctionEntry> DspFunctionEntry(FunctionFamily family, int id);

// Makes these tables the ones the caption and loading operations search. Start-up runs it once;
// resetParameterState() takes them away again.
void installDspFunctionCatalogue();

}  // namespace Alg_Fun_Module
