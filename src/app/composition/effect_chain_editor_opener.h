#pragma once
// Opens the effect chain editor (FXWin) for the navigation command that entered a chain
// (CommandModule::Edit_FXChain): the command hands the value the editor keeps (the layer that owns
// a layer's chain), and the app's window registry name "FXWin" shows the editor modally with it.
// The editor's buttons and box panels reach the function, LFO/ASR and modulation windows and the
// preset chooser through the doors the opener attaches (where those windows attach none).

namespace app {

// The value the next showing of the editor takes (its C_Layer).
void setEffectChainEditorValue(int value);
// Shows the editor modally with that value; returns when it has closed.
void showEffectChainEditor();

}  // namespace app
