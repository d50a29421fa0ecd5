// The parameter store's part in a control: the key its page edits, and the range of that key, which
// the control shows and steps in. The store's set is an edit's one range check; the control holds
// the range only to draw its scale and to know where a step stops.

#include "model/parameters/parameter_store.h"
#include "params/control/control_model.h"
#include "params/control/parameter_control.h"

std::optional<parameter_facts::Range> StSVirPRGCont::storeRange(int channel, int layer) {
    const std::optional<parameter_store::Key> key = storeKey(channel, layer);
    if (!key) return std::nullopt;
    return parameter_store::parameterStore().range(*key);
}

// Compared as the control's shape holds a range, so that an LED, which holds 0..1 whatever it is
// given, is not set up again at every showing.
void StSVirPRGCont::showRange(const parameter_facts::Range& range) {
    const ControlModel::Geometry geometry{width, Height, KnTop, SliderSize, ValueLabWidth};
    const ControlModel::Scale held = ControlModel::scaleOf(ControlModel::shapeOf(CntType), range.min, range.max, geometry);
    if (held.min != Min || held.max != Max) SetMinMax(range.min, range.max);
}

void StSVirPRGCont::followStoreRange(int channel, int layer) {
    if (const std::optional<parameter_facts::Range> range = storeRange(channel, layer)) showRange(*range);
}
