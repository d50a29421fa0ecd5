// Where the zone edit menu finds its steps: the attached view, else the program's own.

#include <stdexcept>

#include "editing/setup/zone/zone_edit_menu.h"
#include "model/core/change_hub.h"

namespace Setup_Menu_Module {

namespace {

ZoneEditSteps* own = nullptr;

}  // namespace

ZoneEditSteps& zoneEditSteps() {
    if (auto* attached = changeHub().view<ZoneEditSteps>()) return *attached;
    if (own == nullptr) throw std::logic_error("The zone edit menu's steps were not handed over at start-up.");
    return *own;
}

void holdOwnZoneEditSteps(ZoneEditSteps& steps) { own = &steps; }

}  // namespace Setup_Menu_Module
