#pragma once
// Fixture of the setup control table tests: the parameter-control fixture (recorded pictures, a
// recording page per domain) with the setup control table emptied before and after each test.

#include "params/parameter_control_fixture.h"
#include "params/parameter_state.h"
#include "params/tables/setup_control_table.h"

namespace setup_table_test {

class SetupTableTest : public parameter_control_test::ParameterControlTest {
protected:
    static StSVirPRGCont& at(int index) { return New_SetupModule::controlAt(index); }
};

}  // namespace setup_table_test
