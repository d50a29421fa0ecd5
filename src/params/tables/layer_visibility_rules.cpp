/*
 * Shows and hides the rows of the layer page that depend on the effect mode, the amplitude
 * envelope mode or the stereo switch. The follow functions set Visible through setVisible and
 * return the elements reached, in list order, whether or not their state changed.
 */
#include "params/tables/layer_visibility_rules.h"

#include "params/tables/layer_parameter_table.h"

namespace New_ProgramModule {

namespace {

constexpr int kFxFromLayer = 281;
// The other effect rows, in the order the page treats them.
constexpr int kFxRows[] = {277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 326, 325};

// 41 is left out because it is the mode row that drives this rule and has to stay visible in both
// modes.
constexpr int kAmpRows[] = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 43};
constexpr int kStereoRows[] = {1, 80};

void setVisible(int element, bool visible, std::vector<int>& set) {
    if (StSVirPRGCont* control = layerControl(element)) {
        control->Visible = visible;
        set.push_back(element);
    }
}

}  // namespace

std::vector<int> followLayerFxMode(int mode) {
    std::vector<int> set;
    if (mode < 0 || mode > 2) return set;
    setVisible(kFxFromLayer, mode == 2, set);
    for (const int element : kFxRows) setVisible(element, mode == 1, set);
    return set;
}

std::vector<int> followAmpEnvelopeMode(int mode) {
    std::vector<int> set;
    if (mode != 0 && mode != 1) return set;
    for (const int element : kAmpRows) setVisible(element, mode == 0, set);
    return set;
}

std::vector<int> followStereo(int stereo) {
    std::vector<int> set;
    // Any value other than 0 counts as stereo, negative ones included, so no value is turned away
    // here.
    for (const int element : kStereoRows) setVisible(element, stereo != 0, set);
    return set;
}

}  // namespace New_ProgramModule
