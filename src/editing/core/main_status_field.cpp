/*
 * Clears by notifying the change hub, so no window is named here.
 */
#include "editing/core/main_status_field.h"

#include "model/change_hub.h"

namespace MainStatusField {

void Clear() { changeHub().notify({Subject::MainStatusCleared}); }

}  // namespace MainStatusField
