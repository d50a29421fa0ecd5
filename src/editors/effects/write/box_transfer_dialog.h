#pragma once
// RecFX, the box transfer status dialog: a small modal window titled "Receiving" with one status
// line, over the logic of BoxTransfer::Transfer (editing/effects/box_transfer.h). A press on it or
// Escape closes it. Opening it again while it is shown switches the shown dialog to the new mode
// without a second modal loop.

namespace EffectChainEditor {
class BoxMenu;
class WriteDialog;
}  // namespace EffectChainEditor

namespace BoxTransferDialog {

// Makes the dialog's single instance (hidden) and installs its transfer for the run, so the box
// menu, the box clipboard and the chain editor reach it. Called once at start-up; tests call it
// again after releasing it.
void install();
// Destroys the dialog where it exists and takes the doors off (tests start afresh).
void release();

// The chain editor's doors to the box menu and the write dialog, the write going into the slot of
// the chain in edit (WriteChainDialog::SlotOfChainInEdit); the composition root attaches them.
EffectChainEditor::BoxMenu& boxMenu();
EffectChainEditor::WriteDialog& writeDialog();

}  // namespace BoxTransferDialog
