/*
 * Turns one parameter index into the redraws it needs. SetValueL first handles the two groups that
 * have no table row, then finds the route, redraws the panel, moves the graphic and applies the
 * rules of the three mode groups, which act through SetVisibleL and its own table. It finishes by
 * calling itself for the followers. SetValueC takes the shorter path for common values, with
 * neither mode rules nor followers.
 */
#include "editors/program/layer_page/layer_page_routing.h"

#include "editors/program/layer_page/layer_panel_lists.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/tables/layer/layer_visibility_rules.h"

namespace LayerPage {

namespace {

using LayerPanels::kGroupLevelAndModRows;
// Groups 369, 333 and 353 also need their rows in kLayerRoutes: without a route SetValueL returns
// before it reaches their rules.
constexpr int kGroupStereo = 369;
constexpr int kGroupAmpEnvMode = 333;
constexpr int kGroupFxMode = 353;
constexpr int kGroupKeyRange = 375;
constexpr int kGroupAlgorithm = 301;

namespace lp = layer_parameters;

void MoveGraphic(LayerPageTargets& page, const GraphicMove& move, int id, int value) {
    // Index 53 with base 50 is point 3, and a value of -20 with offset 100 is drawn at 80.
    const int point = id - move.pointBase;
    if (move.level)
        page.GraphicSetY(move.graphic, point, value + move.offset);
    else
        page.GraphicSetX(move.graphic, point, value + move.offset);
    page.GraphicPaint(move.graphic);
}

// Stereo on shows key map 2 and pan 2; off hides them.
void ApplyStereo(LayerPageTargets& page, int value) {
    for (const int id : New_ProgramModule::kStereoRows) SetVisibleL(page, id, value != 0);
}

// Mode 1 hides the envelope's times and levels, its graphic and its loop settings; mode 0 shows them.
void ApplyAmpEnvMode(LayerPageTargets& page, int value) {
    // Any other value leaves the visibility as it is.
    if (value != 0 && value != 1) return;
    const bool shown = value == 0;
    for (const int id : New_ProgramModule::kAmpEnvelopeTimesAndLevels) SetVisibleL(page, id, shown);
    page.SetAmpGraphicVisible(shown);
    for (const int id : New_ProgramModule::kAmpEnvelopeLoopRows) SetVisibleL(page, id, shown);
}

// Mode 1 shows the effect rows but "From:", mode 2 only "From:", mode 0 none.
void ApplyFxMode(LayerPageTargets& page, int value) {
    if (value < 0 || value > 2) return;
    SetVisibleL(page, lp::kUseFxFromLayer, value == 2);
    for (const int id : New_ProgramModule::kLayerFxRows) SetVisibleL(page, id, value == 1);
}

}  // namespace

std::optional<LayerRoute> FindRoute(std::span<const LayerRoute> routes, int group) {
    for (const auto& route : routes)
        if (route.group == group) return route;
    return std::nullopt;
}

void SetValueL(LayerPageTargets& page, int id) {
    const int group = page.LayerGroup(id);
    if (group == kGroupLevelAndModRows) {
        if (id == lp::kLevel) {
            // The level shows in two panels, and Out draws it under an index of its own.
            page.PanelSetValueL(Panel::Out, lp::kOutputLevelView);
            page.PanelSetValueL(Panel::Level, lp::kLevel);
        } else {
            page.PanelSetValueL(Panel::ModAlg, id);
        }
        return;
    }
    if (group == kGroupKeyRange) {
        // Both ends are redrawn whichever one changed; the high key comes first because the target
        // takes right before left.
        page.KeyZoneSetLR(0, page.LayerValue(lp::kKeyZoneHigh), page.LayerValue(lp::kKeyZoneLow));
        return;
    }
    const auto route = FindRoute(kLayerRoutes, group);
    if (!route) return;
    page.PanelSetValueL(route->panel, id);
    if (route->move) MoveGraphic(page, *route->move, id, page.LayerValue(id));
    if (group == kGroupStereo) ApplyStereo(page, page.LayerValue(id));
    if (group == kGroupAmpEnvMode) ApplyAmpEnvMode(page, page.LayerValue(id));
    if (group == kGroupFxMode) ApplyFxMode(page, page.LayerValue(id));
    // Followers go through the full routing, their own followers included, so the relation must
    // contain no cycle or this would not end.
    for (const int follower : lp::boundFollowers(id)) SetValueL(page, follower);
}

void SetVisibleL(LayerPageTargets& page, int id, bool visible) {
    const int group = page.LayerGroup(id);
    if (group == kGroupAlgorithm) {
        page.PanelSetValueL(Panel::Alg, id);
        return;
    }
    // A group missing from this table is passed over silently, even if kLayerRoutes has it.
    if (const auto route = FindRoute(kVisibleRoutes, group)) page.PanelSetVisibleL(route->panel, id, visible);
}

void SetValueC(LayerPageTargets& page, int id) {
    const auto route = FindRoute(kCommonRoutes, page.CommonGroup(id));
    if (!route) return;
    page.PanelSetValueC(route->panel, id);
    if (route->move) MoveGraphic(page, *route->move, id, page.CommonValue(id));
}

}  // namespace LayerPage
