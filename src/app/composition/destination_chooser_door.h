#pragma once
// The door through which the arrangement asks the user for an object's destination id
// (editing/arrangement/destination_chooser.h), answered by the destination chooser window.

namespace app {

// Attaches one destination chooser to the change hub for the run; the application object does it
// when it is made.
void attachDestinationChooser();

}  // namespace app
