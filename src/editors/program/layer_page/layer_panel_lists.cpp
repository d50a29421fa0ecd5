/*
 * Works out which layer elements a drawn panel lists by looking up the panel that each
 * descriptor's group code leads to. RoutedList puts every element slot through RoutesTo, so a
 * whole list and the test of one entry cannot disagree.
 */
#include "editors/program/layer_page/layer_panel_lists.h"

#include "params/control/parameter_control.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace LayerPanels {

namespace {

using LayerPanels::kGroupLevelAndModRows;
constexpr int kOutputLevel = 76;

// The panel that shows layer element `element` with panel code `group`, if any.
std::optional<LayerPage::Panel> panelOf(int element, int group) {
    // Two panels share this code, so it is settled before the route table is asked: 76 goes to
    // Level, any other element to ModAlg.
    if (group == kGroupLevelAndModRows)
        return element == kOutputLevel ? LayerPage::Panel::Level : LayerPage::Panel::ModAlg;
    const auto route = LayerPage::FindRoute(LayerPage::kLayerRoutes, group);
    if (!route) return std::nullopt;
    return route->panel;
}

}  // namespace

std::vector<PanelEntry> RoutedList(LayerPage::Panel panel) {
    std::vector<PanelEntry> entries;
    for (int element = 0; element < New_ProgramModule::kLayerControlSlots; ++element) {
        if (RoutesTo(panel, layerEntry(element))) entries.push_back(layerEntry(element));
    }
    return entries;
}

bool RoutesTo(LayerPage::Panel panel, PanelEntry entry) {
    if (entry.table != PanelEntry::Table::Layer) return false;
    const StSVirPRGCont* d = New_ProgramModule::layerControl(entry.number);
    // An element without a route gives nullopt, which equals no panel.
    return d && panelOf(entry.number, d->Group) == panel;
}

}  // namespace LayerPanels
