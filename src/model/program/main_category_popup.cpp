/*
 * Builds a menu from the category table, shows it and returns the chosen category number.
 */
#include "model/program/main_category_popup.h"

#include <string>
#include <vector>

#include "model/program/program_categories.h"
#include "platform/dialogs/dialogs.h"

namespace Program_Banks_Module {

namespace {
constexpr int kLastNumber = 127;  // the highest number the chooser looks at
}

std::optional<int> PopProgramCatMain() {
    std::vector<platform::MenuItem> items;
    for (int i = 0; i <= kLastNumber; ++i) {
        const std::string name = CategoryPrg_M(i);
        // Stopping at the first gap keeps tags equal to item positions, which lets the item count
        // serve as the upper bound for the answer.
        if (name.empty()) break;
        items.push_back({name, i});
    }
    const std::optional<int> chosen = platform::dialogs().popupMenu(items);
    if (chosen && (*chosen < 0 || *chosen >= static_cast<int>(items.size()))) return std::nullopt;
    return chosen;
}

}  // namespace Program_Banks_Module
