#pragma once
// The Edit menu's context (App.FRM_FunctionSet): which editor is in front decides which of Copy,
// Paste, Write and Rename are enabled. The context is kept in the shell state (FRMcur) for the Edit
// commands; the items are those of the application's menu bar. The core sets the context through
// Win_Manage_Module::setEditContext, which reaches this through the view attached at start-up.

#include "editing/core/edit_context.h"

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

class EditMenuContext final : public Win_Manage_Module::EditContextView {
public:
    void FRM_FunctionSet(int context) override { app::FRM_FunctionSet(context); }
    // Sets the items again for the context in force, so that Paste follows a copy at once.
    void CopyBuffersChanged() override;
};

// Attaches the one EditMenuContext to the change hub (start-up).
void attachEditMenuContext();

}  // namespace app
