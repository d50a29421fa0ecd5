/*
 * Builds each caption from a bounds-checked, zero-based number plus one, so 0 reads "Category 1"
 * and 127 reads "Category 128".
 */
#include "model/program_categories.h"

namespace Program_Banks_Module {

namespace {

constexpr int kMainCategories = 128;
constexpr int kSubCategories = 128;
constexpr int kLayerCategories = 128;

bool inside(int n, int count) { return n >= 0 && n < count; }

}  // namespace

std::string CategoryPrg_M(int main) {
    return inside(main, kMainCategories) ? "Category " + std::to_string(main + 1) : std::string();
}

std::string CategoryPrg_S(int main, int sub) {
    // The main number is only checked and never enters the text: sub 4 reads "Sub Category 5"
    // under main 0 and main 9 alike.
    if (!inside(main, kMainCategories) || !inside(sub, kSubCategories)) return {};
    return "Sub Category " + std::to_string(sub + 1);
}

std::string CategoryPrg_L(int category) {
    return inside(category, kLayerCategories) ? "Layer Category " + std::to_string(category + 1) : std::string();
}

}  // namespace Program_Banks_Module
