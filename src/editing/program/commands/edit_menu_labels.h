#pragma once
// The labels of the Edit menu's four object commands (Win_Manage_Module.FRM_Copy, FRM_Paste,
// FRM_Write, FRM_Rename) for the editor in focus: a command is available exactly when its label is
// not empty. The labels are not shown; the menu items keep their own captions.

#include <string>

namespace Win_Manage_Module {

struct EditMenuLabels {
    std::string FRM_Copy;
    std::string FRM_Paste;
    std::string FRM_Write;
    std::string FRM_Rename;
    bool operator==(const EditMenuLabels&) const = default;
};

// The labels for an Edit context (edit_context.h), from the editor mode, the copy buffers and
// whether the layer page is open. A paste label carries the first 20 bytes of its buffer as they
// stand (fill bytes included), and is empty while that buffer holds nothing.
EditMenuLabels editMenuLabels(int context);

}  // namespace Win_Manage_Module
