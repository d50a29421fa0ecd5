#pragma once
// The page of the virtual-parameter entries (domain 799): an edit of an entry control (program-common
// control 200 + entry) goes to the instrument at once as a change of the entry's value, through the
// table of the edited channel. The control keeps its own value; the table is not changed.

namespace VP_Module {

// Sends an edit of entry control `control` = `value` on `channel`, unless GONOT is set, the channel
// is outside 0..15 or it has no table holder.
void EntryValueChanged(int channel, int control, int value);

// Attaches the page to the change hub at domain 799, so that the entry controls reach it; Remove
// undoes it (for tests).
void InstallVirtualParameterDispatch();
void RemoveVirtualParameterDispatch();

}  // namespace VP_Module
