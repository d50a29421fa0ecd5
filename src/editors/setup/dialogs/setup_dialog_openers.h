#pragma once
// The doors through which the core opens the setup dialogs: the zone edit menu's zone copy dialog,
// the song chooser (program, riff zone and master targets) and the setup chooser. Each makes its
// window on first use; the composition root attaches them when the application is made.

class Choosers;
class TransferWindowViews;

namespace SetupEditor {

TransferWindowViews& zoneCopyOpener();
Choosers& chooserOpener();

}  // namespace SetupEditor
