#pragma once
// The Edit menu's context (App.FRM_FunctionSet): which editor is in front decides which of Copy,
// Paste, Write and Rename are enabled. The context is kept in the shell state (FRMcur) for the Edit
// commands; the items are those of the application's menu bar. The core announces the context
// (Win_Manage_Module::setEditContext) and the copies; the menu bar listens from start-up on.

#include "editing/core/state/edit_context.h"
#include "model/core/change_hub.h"

namespace app {

struct EditItemStates {
    bool copy = false;
    bool paste = false;
    bool write = false;
    bool rename = false;
    bool operator==(const EditItemStates&) const = default;
};

// The four items' states for a context: an item is enabled exactly when its label
// (edit_menu_labels.h) is not empty.
EditItemStates editItemStates(int context);

// Records the context in FRMcur and its labels in FRM_Labels, and enables the four Edit items of the application's bar for it.
void FRM_FunctionSet(int context);

// Subscribes the menu bar's Edit items to the contexts announced (FRM_FunctionSet) and to the copies
// (the items are set again for the context in force, so that Paste follows a copy at once), for
// the whole run (start-up).
void attachEditMenuContext();

}  // namespace app
