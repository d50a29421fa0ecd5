// The parameter store's part in a control: the key its page edits and the range of that key, which
// the control shows and steps in, and the key of the value it shows, which it reads from the store. The store's set is an edit's one range check; the control holds
// the range only to draw its scale and to know where a step stops.

#include "model/objects/edit_state.h"
#include "model/parameters/effect_parameter_description.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "params/control/control_model.h"
#include "params/control/parameter_control.h"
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

}  // namespace

// The key names the value by the control's domain, its channel or zone, its layer or box and its
// parameter, as the domain's description numbers them: a modulation field's in its row (the
// control's index) and column (its code), the effect values in the chain in edit. A DSP block
// control shows a layer value that its block's description does not hold: it has no key.
std::optional<Key> StSVirPRGCont::shownKey(int channel, int layer) const {
    switch (DomainType) {
        case D::kLayer:
            if (Group == D::kAlgorithmBlockGroup) return std::nullopt;
            return Key{D::kLayer, channel, layer, layer_parameters::viewedParameter(xIndex)};
        case D::kProgramCommon: return Key{D::kProgramCommon, channel, 0, xIndex};
        case D::kOrganMode: return Key{D::kOrganMode, channel, 0, xIndex};
        case D::kEffectRack: return Key{D::kEffectRack, editState().Cur_Chain, BoxNo, xIndex};
        case D::kEffectPanels: {
            if (Group != effect_parameters::kModulationGroup) return Key{D::kEffectPanels, editState().Cur_Chain, 0, xIndex};
            const int column = effect_parameters::columnOfCode(Param);
            if (column < 0) return std::nullopt;
            return Key{D::kEffectModulation, editState().Cur_Chain, xIndex, column};
        }
        case D::kMaster: return Key{D::kMaster, 0, 0, xIndex};
        case D::kSetup: return Key{D::kSetup, layer, 0, xIndex};
        default: return std::nullopt;
    }
}

// A value that the store does not hold yet (a DSP block control's, a master allocation, a tempo, a
// value of the setup base or effects) is read from the layer, master or setup values.
std::optional<int> StSVirPRGCont::storedValue(int channel, int layer) const {
    if (DomainType == D::kLayer && Group == D::kAlgorithmBlockGroup)
        return D::readValue(D::ValueArray::PRG_LAY, channel, layer, xIndex);
    const std::optional<Key> key = shownKey(channel, layer);
    if (!key) return std::nullopt;
    if (const std::optional<int> value = stored(*key)) return value;
    if (DomainType == D::kMaster) return D::readValue(D::ValueArray::MST_PAR, xIndex);
    if (DomainType == D::kSetup) return D::readValue(D::ValueArray::STP_PAR, layer, xIndex);
    return std::nullopt;
}

// Compared as the control's shape holds a range, so that an LED, which holds 0..1 whatever it is
// given, is not set up again at every showing.
void StSVirPRGCont::showRange(const parameter_facts::Range& range) {
    const ControlModel::Geometry geometry{width, Height, KnTop, SliderSize, ValueLabWidth};
    const ControlModel::Scale held = ControlModel::scaleOf(ControlModel::shapeOf(CntType), range.min, range.max, geometry);
    if (held.min != Min || held.max != Max) SetMinMax(range.min, range.max);
}

void StSVirPRGCont::followStoreRange(int channel, int layer) {
    followModulationTarget();
    if (const std::optional<parameter_facts::Range> range = storeRange(channel, layer)) showRange(*range);
}
