/*
 * Stores the mode in the shared edit state without checking its range.
 */
#include "editing/core/editor_mode.h"

#include "model/objects/edit_state.h"

namespace EditorMode {

void Set(int mode) { editState().ZR5_Mode = mode; }

}  // namespace EditorMode
