#include "editing/setup/zone/zone_key_triggers.h"

#include <cstddef>

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"

namespace ZoneKeyTriggers {

namespace {

using namespace New_SetupModule;

bool validPlace(int zone, int key) {
    return zone >= 0 && zone < kSetupValueRows && key >= 0 && key < kKeyTriggerKeys;
}

bool store(int zone, int key, int base, int part, int value) {
    tablesState().STP_PAR(zone, base + key) = value;
    editState().SetupHasChanged = 1;
    NRPN_Module::Send_NRPN_Any(0, kObject, zone, kAddress, key, part, value);
    return true;
}

}  // namespace

int Destination(int zone, int key) {
    return validPlace(zone, key) ? SetupValue(zone, kKeyTriggerDestinations + key) : kNoKeyTrigger;
}

int Value(int zone, int key) { return validPlace(zone, key) ? SetupValue(zone, kKeyTriggerValues + key) : 0; }

bool SetDestination(int zone, int key, int destination) {
    if (!validPlace(zone, key) || destination < kNoKeyTrigger || destination > kLastKeyTriggerDestination) return false;
    return store(zone, key, kKeyTriggerDestinations, kDestinationPart, destination);
}

bool SetValue(int zone, int key, int value) {
    if (!validPlace(zone, key) || value < 0 || value > kLastKeyTriggerValue) return false;
    return store(zone, key, kKeyTriggerValues, kValuePart, value);
}

}  // namespace ZoneKeyTriggers
