#pragma once
// Fixture of the setup control table tests: the parameter-control fixture (recorded pictures, a
// recording page per domain) with the setup control table emptied before and after each test.

#include "params/control/parameter_domains.h"
#include "params/parameter_control_fixture.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace setup_table_test {

class SetupTableTest : public parameter_control_test::ParameterControlTest {
protected:
    static StSVirPRGCont& at(int index) { return New_SetupModule::controlAt(index); }

    // Whether the control takes a value: an admitted value reaches the setup page as an edit.
    bool admits(int index, int value) {
        parameter_control_test::RecordingPage& page = pageFor(ParameterDomains::kSetup);
        page.calls.clear();
        at(index).PutValue(0, 0, value);
        return !page.calls.empty();
    }

    struct Bounds {
        int left, top, width, height;
        bool operator==(const Bounds&) const = default;
    };
    static Bounds boundsOf(int index) {
        const StSVirPRGCont& c = at(index);
        return {c.Left, c.Top, c.width, c.Height};
    }
};

}  // namespace setup_table_test
