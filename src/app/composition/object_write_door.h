#pragma once
// The door through which the windows open the write-object dialog (editing/core/views/object_write_dialog.h),
// routed to the program's windows.

namespace app {

// Attaches the door to the change hub; the application object does it when it is made.
void attachObjectWriteDialog();

}  // namespace app
