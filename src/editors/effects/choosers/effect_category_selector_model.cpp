/*
 * Looks up a category's name in the chain sorting's table, turning the index from 1 into one from
 * 0.
 */
#include "editors/effects/choosers/effect_category_selector_model.h"

#include <cstddef>

#include "editing/effects/effect_chain_sorting.h"

namespace FXCategorySelector {

std::string GetFXCatName(int index) {
    if (index < kFirstCategory || index > kLastCategory) return {};
    return FXC_Sort_Module::kCategoryNames[static_cast<std::size_t>(index - kFirstCategory)];
}

}  // namespace FXCategorySelector
