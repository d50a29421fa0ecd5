/*
 * Reads the complete plan before it touches the control, then applies it in a fixed order.
 */
#include "widgets/paramcontrols/grouped_mix_setup.h"

#include "params/tables/layer/grouped_mix_rules.h"
#include "widgets/paramcontrols/grouped_layer_values.h"

platform::Outcome PrepareMix(GroupedMixTarget& control, int channel, int last) {
    const GroupedMix::MixReading reading = GroupedMix::ReadMix(channel, last, control.paramType());
    // Returning here leaves the control as it was, since no setter has run yet.
    if (!reading.outcome) return reading.outcome;
    const GroupedMix::MixPlan& plan = reading.plan;
    control.SetParLayControl();
    control.SetMinMax(plan.catalogue.min, plan.catalogue.max, false);
    control.Init();
    // Comes after Init, so the layout is made with the catalogue range and the layers' range holds
    // from then on.
    if (plan.layerRange) control.SetMinMax(plan.layerRange->min, plan.layerRange->max, false);
    GroupedLayerValues& values = control.layerValues();
    // Must precede the loop, as setLmValue marks each filled cell as held again.
    values.releaseAll();
    for (int i = 0; i < static_cast<int>(plan.cells.size()); ++i)
        if (plan.cells[i]) values.setLmValue(i, *plan.cells[i]);
    return {};
}
