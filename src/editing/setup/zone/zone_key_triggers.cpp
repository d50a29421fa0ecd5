/*
 * Reads and edits a zone's key triggers, held as two runs of setup values, destinations and
 * values, each indexed by base plus key. Reads go straight to the setup values, while both setters
 * pass through store.
 */
#include "editing/setup/zone/zone_key_triggers.h"

#include "model/parameters/parameter_store.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"

namespace ZoneKeyTriggers {

namespace {

using namespace New_SetupModule;

// Guards the sum of base and key: key 128 would reach one place past the run's 128 entries.
bool validPlace(int zone, int key) {
    return zone >= 0 && zone < kSetupValueRows && key >= 0 && key < kKeyTriggerKeys;
}

// Checked, kept, announced and sent by the store.
bool store(int zone, int key, int base, int value) {
    if (!validPlace(zone, key)) return false;
    // The value's range is left to the parameter store; any answer but Taken becomes false.
    return parameter_store::parameterStore().set(setup_zone_store::keyOf(zone, base + key), value) ==
           parameter_store::Stored::Taken;
}

}  // namespace

int Destination(int zone, int key) {
    return validPlace(zone, key) ? SetupValue(zone, kKeyTriggerDestinations + key) : kNoKeyTrigger;
}

int Value(int zone, int key) { return validPlace(zone, key) ? SetupValue(zone, kKeyTriggerValues + key) : 0; }

bool SetDestination(int zone, int key, int destination) { return store(zone, key, kKeyTriggerDestinations, destination); }

bool SetValue(int zone, int key, int value) { return store(zone, key, kKeyTriggerValues, value); }

}  // namespace ZoneKeyTriggers
