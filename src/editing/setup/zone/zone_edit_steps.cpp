// Where the zone edit menu finds its steps: the installed ones, else the program's own.

#include <stdexcept>

#include "editing/setup/zone/zone_edit_menu.h"

namespace Setup_Menu_Module {

namespace {

ZoneEditSteps* own = nullptr;
ZoneEditSteps* installed = nullptr;

}  // namespace

ZoneEditSteps& zoneEditSteps() {
    if (installed != nullptr) return *installed;
    if (own == nullptr) throw std::logic_error("The zone edit menu's steps were not handed over at start-up.");
    return *own;
}

void installZoneEditSteps(ZoneEditSteps* steps) { installed = steps; }

void holdOwnZoneEditSteps(ZoneEditSteps& steps) { own = &steps; }

}  // namespace Setup_Menu_Module
