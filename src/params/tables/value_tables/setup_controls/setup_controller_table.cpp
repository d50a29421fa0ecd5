/*
 * Describes the controller rows in two passes, because the slider rows carry a group of their own,
 * kSliders, beside kControls.
 */
#include "params/tables/value_tables/setup_controls/setup_controller_table.h"

#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_controls/setup_row_forms.h"

namespace New_SetupModule {

void Initialize_STSSTPcontrols() {
    describeGroup(SetupGroup::kControls);
    describeGroup(SetupGroup::kSliders);
}

}  // namespace New_SetupModule
