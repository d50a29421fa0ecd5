#pragma once
// Whether the setup in edit holds changes not yet stored under its id (the write dialog and the
// mode change ask before they are lost).

namespace SetupChanges {

// The setup in edit has changed; it is as stored; the flag as it was before (kept by a caller).
void Mark();
void Clear();
void Restore(int flag);

}  // namespace SetupChanges
