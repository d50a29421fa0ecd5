/*
 * Turns effect values taken by the parameter store into parameter changes for the chain that
 * key.unit names. BindEffectValues gives the store one sender per domain; on a value taken, the
 * sender works out the address from the key and hands it to SendChainValue.
 */
#include "editing/effects/effect_values_in_store.h"

#include "editing/effects/effect_chain_editing.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "model/parameters/domain_binding.h"
#include "model/parameters/effect_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/effects/effect_domain_values.h"

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;
using parameter_store::Key;

void sendRack(const Key& key, int value) {
    FXChainEditing::SendChainValue(key.unit, ep::boxParameterAddress(key.layer, key.parameter), value);
}

// Without a chain model the panel keeps the value and nothing goes out.
void sendPanel(const Key& key, int value) {
    const ep::ChainParameter* p = ep::findByCell(key.parameter);
    if (p == nullptr || !editState().ZR5Chain.contains(key.unit)) return;
    FXChainEditing::SendChainValue(key.unit, p->address, value);
}

void sendModulation(const Key& key, int value) {
    // key.parameter indexes the table directly, so a key of this domain must carry a column the
    // table has.
    const ep::ModulationField& field = ep::kModulationFields[key.parameter];
    // The value is converted on the way out: box 0 goes as 1, no box as 0.
    FXChainEditing::SendChainValue(key.unit, ep::modulationAddress(key.layer, key.parameter),
                                   ep::sentValue(field, value));
}

}  // namespace

void BindEffectValues() {
    parameter_store::bindDomain(ParameterDomains::kEffectRack, RackValues(), sendRack);
    parameter_store::bindDomain(ParameterDomains::kEffectPanels, PanelValues(), sendPanel);
    parameter_store::bindDomain(ParameterDomains::kEffectModulation, ModulationValues(), sendModulation);
}

}  // namespace New_FXModule
