/*
 * Carries a layer's mode values over to the Visible flags of the rows that depend on them. Each
 * follow function passes its rows to setVisible and returns the elements it set, hidden ones
 * included, so that the caller knows which to draw and which to erase.
 */
#include "params/tables/layer/layer_visibility_rules.h"

#include "params/tables/value_tables/program/layer_parameter_table.h"

namespace New_ProgramModule {

namespace {

void setVisible(int element, bool visible, std::vector<int>& set) {
    // An element without a control is skipped and left out of the result, which can therefore be
    // shorter than the rule's list.
    if (StSVirPRGCont* control = layerControl(element)) {
        control->Visible = visible;
        set.push_back(element);
    }
}

}  // namespace

std::vector<int> followLayerFxMode(int mode) {
    std::vector<int> set;
    if (mode < 0 || mode > 2) return set;
    setVisible(layer_parameters::kUseFxFromLayer, mode == 2, set);
    for (const int element : kLayerFxRows) setVisible(element, mode == 1, set);
    return set;
}

std::vector<int> followAmpEnvelopeMode(int mode) {
    std::vector<int> set;
    if (mode != 0 && mode != 1) return set;
    for (const int element : kAmpEnvelopeTimesAndLevels) setVisible(element, mode == 0, set);
    for (const int element : kAmpEnvelopeLoopRows) setVisible(element, mode == 0, set);
    return set;
}

std::vector<int> followStereo(int stereo) {
    std::vector<int> set;
    for (const int element : kStereoRows) setVisible(element, stereo != 0, set);
    return set;
}

}  // namespace New_ProgramModule
