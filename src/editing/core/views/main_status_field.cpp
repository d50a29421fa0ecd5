/*
 * Turns the request to empty the status field into one change-hub announcement.
 */
#include "editing/core/views/main_status_field.h"

#include "model/core/change_hub.h"

namespace MainStatusField {

void Clear() { changeHub().notify({Subject::MainStatusCleared}); }

}  // namespace MainStatusField
