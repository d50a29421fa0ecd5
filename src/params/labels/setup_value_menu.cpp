#include "params/labels/setup_value_menu.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "params/control/parameter_control.h"
#include "params/labels/controller_destination_menu.h"
#include "params/labels/setup_labels.h"
#include "params/labels/value_menus.h"

namespace Setup_Module {

namespace {

std::vector<platform::MenuItem> labelledValues(int code, int min, int max) {
    std::vector<platform::MenuItem> entries;
    for (long v = min; v <= max; ++v) {
        std::string text = Let_Setup_Label(code, static_cast<int>(v));
        if (!text.empty()) entries.push_back({std::move(text), static_cast<int>(v)});
    }
    return entries;
}

// Runs of kValueMenuRows consecutive entries, each under a head "first text - last text".
std::vector<platform::MenuItem> grouped(const std::vector<platform::MenuItem>& entries) {
    std::vector<platform::MenuItem> menu;
    const auto rows = static_cast<std::size_t>(kValueMenuRows);
    for (std::size_t first = 0; first < entries.size(); first += rows) {
        const std::size_t end = std::min(entries.size(), first + rows);
        platform::MenuItem head{entries[first].text + " - " + entries[end - 1].text};
        head.submenu.assign(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.begin() + static_cast<std::ptrdiff_t>(end));
        menu.push_back(std::move(head));
    }
    return menu;
}

}  // namespace

std::vector<platform::MenuItem> SetupValueMenu(int code, int min, int max) {
    std::vector<platform::MenuItem> entries = labelledValues(code, min, max);
    if (entries.size() <= static_cast<std::size_t>(kValueMenuRows)) return entries;
    return grouped(entries);
}

int PopMenuSetupPar(int code, int min, int max, int /*x*/, int /*y*/) {
    return platform::dialogs().popupMenu(SetupValueMenu(code, min, max)).value_or(kNoValueChosen);
}

void ShowValueMenu(StSVirPRGCont& control, int zone) {
    const std::vector<platform::MenuItem> items = control.Param == kDestinationCode
                                                      ? WheelDestinationMenu()
                                                      : SetupValueMenu(control.Param, control.Min, control.Max);
    (void)ValueMenus::showValueMenu(control, 0, zone, items);  // the control took the value, or nothing was chosen
}

}  // namespace Setup_Module
