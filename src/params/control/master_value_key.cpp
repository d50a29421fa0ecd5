/*
 * Chooses the key's domain by looking the number up in the master description; one not found there
 * gets an effects key.
 */
#include "params/control/master_value_key.h"

#include "model/parameters/parameter_keys.h"
#include "model/setup_fields/master_parameter_description.h"

namespace ParameterDomains {

parameter_store::Key masterValueKey(int number) {
    if (master_parameters::find(number) != nullptr) return parameter_keys::masterKey(number);
    return parameter_keys::masterEffectsKey(number);
}

}  // namespace ParameterDomains
