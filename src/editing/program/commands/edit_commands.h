#pragma once
// The Edit menu's commands (Win_Manage_Module.FRM_Function): Copy "c", Paste "p", Write "w",
// Rename "r", Undo "u" and Redo "d" act on the editor in focus, the Edit context of
// edit_context.h. What each letter does in each context is one row of a table; a letter a context
// has no row for does nothing, and so do Undo and Redo everywhere.
//
// Copy and Paste use the program's own copy buffers, not the system clipboard. Windows they open
// are the views of stored_object_commands.h; with none attached nothing opens.

#include <string>

#include "platform/dialogs/problem.h"

namespace Win_Manage_Module {

// Runs the letter's command for `context` (the main window's row also depends on the editor
// mode). Answers the problem of a paste or send, for the caller to show once.
[[nodiscard]] platform::Outcome FRM_Function(int context, const std::string& letter);

}  // namespace Win_Manage_Module
