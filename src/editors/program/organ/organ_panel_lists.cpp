/*
 * Holds the drawing and mouse rules of each organ panel and decides which value table a panel's
 * numbers belong to. A canvas fetches its form here and turns its number list into entries.
 */
#include "editors/program/organ/organ_panel_lists.h"

#include <algorithm>

namespace OrganPanels {

namespace {

using Table = PanelEntry::Table;
using enum OrganPanel;

constexpr std::array<OrganPanelForm, 6> kOrganPanelForms{{
    {ToneWheel, true, true, GlassRule::All, HiddenRedraw::Skip},
    {Eq, true, false, GlassRule::None, HiddenRedraw::Draw},
    {Misc, true, true, GlassRule::None, HiddenRedraw::Draw},
    {DrawBar, false, false, GlassRule::All, HiddenRedraw::RestoreSkin},
    {Perc, true, false, GlassRule::VisibleOnly, HiddenRedraw::Skip},
    {ModWin, false, false, GlassRule::None, HiddenRedraw::Draw},
}};

bool among(int n, std::initializer_list<int> numbers) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); }

}  // namespace

const OrganPanelForm& organFormOf(OrganPanel panel) {
    // The search result is dereferenced directly, so every panel value passed in needs a row in
    // the table above.
    return *std::find_if(kOrganPanelForms.begin(), kOrganPanelForms.end(),
                         [panel](const OrganPanelForm& f) { return f.panel == panel; });
}

// A number has meaning only together with its panel: 23 is an organ value on the tone-wheel panel
// but a layer value on Misc.
std::optional<Table> OrganTableOf(OrganPanel panel, int n) {
    switch (panel) {
        case ToneWheel:
            if (among(n, {0, 2})) return Table::Layer;
            if (among(n, {3, 13, 23, 25, 85})) return Table::Organ;
            if (among(n, {37, 53, 100})) return Table::Common;
            return std::nullopt;
        case Misc: return among(n, {22, 23}) ? Table::Layer : Table::Organ;
        case DrawBar: return among(n, {55, 57, 58}) ? Table::Common : Table::Organ;
        case ModWin: return Table::Layer;
        case Eq:
        case Perc: return Table::Organ;
    }
    return std::nullopt;
}

std::vector<PanelEntry> organEntries(OrganPanel panel, std::span<const int> numbers) {
    std::vector<PanelEntry> entries;
    for (const int n : numbers) {
        // Numbers without a table are dropped and the rest keep their order: for the tone-wheel
        // panel 0, 4, 37 gives layer 0 and common 37.
        if (const auto table = OrganTableOf(panel, n)) entries.push_back({*table, n});
    }
    return entries;
}

}  // namespace OrganPanels
