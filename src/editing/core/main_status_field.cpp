#include "editing/core/main_status_field.h"

#include "model/change_hub.h"

namespace MainStatusField {

void Clear() {
    if (View* field = changeHub().view<View>()) field->ClearStatus();
}

}  // namespace MainStatusField
