#pragma once
// Hands the layer and zone names of the summaries to the spoken engine: the summary receivers and
// displays reach the engine through the change hub while the interface window attaches this view.

#include <string>
#include <vector>

#include "access/roz_class.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/setup/setup_summary_values.h"

class RozSummaryLists : public LayerSummary::SpokenLayerList, public SetupSummaryViews::SpokenZoneList {
public:
    explicit RozSummaryLists(RozClass& engine) : engine_(engine) {}

    void ADD_LAYERS(const std::string& heading, const std::vector<std::string>& names, int last) override {
        engine_.ADD_LAYERS(heading, names, last);
    }
    void ADD_ZONES(const std::string& setupName, const SetupSummaryViews::ZoneNames& zoneNames, int last) override {
        engine_.ADD_ZONES(setupName, std::vector<std::string>(zoneNames.begin(), zoneNames.end()), last);
    }
    void SetControlFocus() override { engine_.SetControlFocus(); }

private:
    RozClass& engine_;
};
