#pragma once
// The main window's status field as the windows below the application reach it: clearing it is
// announced (Subject::MainStatusCleared), which the main window hears while it is open. With no
// one listening, clearing does nothing.

namespace MainStatusField {

// Empties the main window's status field.
void Clear();

}  // namespace MainStatusField
