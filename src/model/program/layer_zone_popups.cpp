/*
 * Both choosers pass their word and limit to one helper, which builds the menu, shows it and
 * checks the answer.
 */
#include "model/program/layer_zone_popups.h"

#include <algorithm>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "platform/dialogs/dialogs.h"

namespace Program_Banks_Module {

namespace {

std::optional<int> numberedPopup(const std::string& word, int count, int limit) {
    count = std::min(count, limit);
    if (count <= 0) return std::nullopt;
    std::vector<platform::MenuItem> items;
    // Labels count from 1 and tags from 0: a count of 40 layers ends at "Layer 32" with tag 31.
    for (int i = 0; i < count; ++i) items.push_back({word + std::to_string(i + 1), i});
    const std::optional<int> chosen = platform::dialogs().popupMenu(items);
    // An answer that matches no tag is treated like a dismissed menu.
    if (chosen && (*chosen < 0 || *chosen >= count)) return std::nullopt;
    return chosen;
}

}  // namespace

std::optional<int> PopProgramLayers(int count) {
    return numberedPopup("Layer ", count, ObjectKinds::kLayers);
}

std::optional<int> PopSetupZones(int count) {
    return numberedPopup("Zone ", count, ObjectKinds::kZones);
}

}  // namespace Program_Banks_Module
