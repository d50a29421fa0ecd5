/*
 * Answers an id by walking the family's rows in table order, and hands that search to the caption
 * and loading operations.
 */
#include "params/dsp/dsp_function_catalogue.h"

#include <algorithm>

namespace Alg_Fun_Module {

std::optional<FunctionEntry> DspFunctionEntry(FunctionFamily family, int id) {
    for (const CatalogueRow& row : FamilyRows(family)) {
        if (std::find(row.ids.begin(), row.ids.end(), id) != row.ids.end()) return row.entry;
    }
    return std::nullopt;
}

void installDspFunctionCatalogue() { setFunctionCatalogue(DspFunctionEntry); }

}  // namespace Alg_Fun_Module
