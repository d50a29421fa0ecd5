#pragma once
// What switching the instrument to General MIDI does to the windows: program mode in place of setup
// mode, the editors General MIDI does not apply to closed, and the program bank browser's
// organisation. The master page handler reaches it through the change hub.

namespace app {

// Attaches the one instance to the change hub.
void attachGeneralMidiSteps();

}  // namespace app
