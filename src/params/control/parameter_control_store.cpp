// The parameter store's part in a control: the key its page edits and the range of that key, which
// the control shows and steps in, and the key of the value it shows, which it reads from the store. The store's set is an edit's one range check; the control holds
// the range only to draw its scale and to know where a step stops.

#include "model/parameters/parameter_store.h"
#include "params/control/control_model.h"
#include "params/control/control_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"

std::optional<parameter_facts::Range> StSVirPRGCont::storeRange(int channel, int layer) {
    const std::optional<parameter_store::Key> key = storeKey(channel, layer);
    if (!key) return std::nullopt;
    return parameter_store::parameterStore().range(*key);
}

namespace {

using parameter_store::Key;
namespace D = ParameterDomains;

std::optional<int> stored(const Key& key) { return parameter_store::parameterStore().value(key); }

// The key a page that edits its domain by key alone names for a control's value.
std::optional<Key> byKeyOfPage(int domainType, int channel, int layer, int index) {
    const D::DomainPage* page = D::pageOf(domainType);
    if (page == nullptr || !page->byKey()) return std::nullopt;
    D::ParameterEvent e;
    e.channel = channel;
    e.layer = layer;
    e.index = index;
    return page->keyOf(e);
}


}  // namespace

// The key names the value by the control's domain, its channel or zone, its layer or box and its
// parameter, as the key makers give it: a DSP block control's in the layer's DSP block tables, a
// modulation field's in its row (the control's index) and column (its code), the effect values in
// the chain in edit, a master value in the master's common and MIDI values or else in its effects,
// a setup value in the setup's effects, its base or its zone. A domain with no case takes the key
// its page names where the page edits by key alone.
std::optional<Key> StSVirPRGCont::shownKey(int channel, int layer) const {
    const DomainRow& row = rowOf(DomainType);
    if (row.key != nullptr) return row.key(*this, channel, layer);
    return byKeyOfPage(DomainType, channel, layer, xIndex);
}

std::optional<int> StSVirPRGCont::storedValue(int channel, int layer) const {
    const std::optional<Key> key = shownKey(channel, layer);
    if (!key) return std::nullopt;
    return stored(*key);
}

// Compared as the control's shape holds a range, so that an LED, which holds 0..1 whatever it is
// given, is not set up again at every showing.
void StSVirPRGCont::showRange(const parameter_facts::Range& range) {
    const ControlModel::Geometry geometry{width, Height, KnTop, SliderSize, ValueLabWidth};
    const ControlModel::Scale held = ControlModel::scaleOf(ControlModel::shapeOf(CntType), range.min, range.max, geometry);
    if (held.min != Min || held.max != Max) SetMinMax(range.min, range.max);
}

void StSVirPRGCont::followStoreRange(int channel, int layer) {
    if (const auto follow = controlState().followModulationTarget) (this->*follow)();
    if (const std::optional<parameter_facts::Range> range = storeRange(channel, layer)) showRange(*range);
}
