#include "params/effect_model_tables.h"

namespace New_FXModule {

// The effect model has no controls of its own yet; its tables are built here when it gets them.
void Initialize_STSFX() {}

}  // namespace New_FXModule
