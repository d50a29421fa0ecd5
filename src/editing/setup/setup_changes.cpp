/*
 * Writes one shared flag in the edit state; Restore puts back a value saved earlier.
 */
#include "editing/setup/setup_changes.h"

#include "model/objects/edit_state.h"

namespace SetupChanges {

void Mark() { editState().SetupHasChanged = 1; }
void Clear() { editState().SetupHasChanged = 0; }
void Restore(int flag) { editState().SetupHasChanged = flag; }

}  // namespace SetupChanges
