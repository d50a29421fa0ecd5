#pragma once
// Attaches the doors through which the core opens the setup dialogs: the zone edit menu's zone
// copy dialog, the song chooser (program, riff zone and master targets) and the setup chooser.
// Each makes its window on first use. Called once when the application is made.

namespace SetupEditor {

void attachSetupDialogs();

}  // namespace SetupEditor
