#pragma once
// A test's starting setup values: a value put where a received block would put it (into the setup's
// zone, base or effects block where its bytes hold it, else into its cell), with nothing checked,
// announced or sent. Reads as the value it stands for.

#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"
#include "support/write_seam.h"

namespace test_support {

class SeededSetupValue {
public:
    SeededSetupValue(int zone, int parameter) : zone_(zone), parameter_(parameter) {}
    // NOLINTNEXTLINE(google-explicit-constructor): it stands for the value
    operator int() const { return setupValuesState().STP_PAR(zone_, parameter_); }
    SeededSetupValue& operator=(int value) {
        if (!setup_zone_store::put(zone_, parameter_, value)) setupValuesState().STP_PAR.decoded(test_seam::key, zone_, parameter_, value);
        return *this;
    }
    SeededSetupValue& operator=(const SeededSetupValue& other) { return *this = static_cast<int>(other); }
    SeededSetupValue(const SeededSetupValue&) = default;

private:
    int zone_;
    int parameter_;
};

inline SeededSetupValue setupSeed(int zone, int parameter) { return {zone, parameter}; }

}  // namespace test_support
