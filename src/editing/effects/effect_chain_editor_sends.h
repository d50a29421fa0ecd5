#pragma once
// What the effect chain editor window and its box panels ask of the instrument and of the chain in
// edit: entering and leaving box editing, a box's bypass, the request of one box, the request of
// the whole chain again, and the one flag of unsaved changes of the chain in edit. The windows
// reach the instrument only through here.

#include <string>

#include "model/views/effect_chain_views.h"

namespace FX_Module {

// The chain in edit has changes that are not written yet (FXCHANGED). Cleared when the editor
// opens and after a write; set by edits in the box panels, the box menu and the preset chooser.
bool& FXCHANGED();

}  // namespace FX_Module

namespace EffectChainEditorSends {

// The display of the chain editor, which the chain receive names the chain on.
using ChainEditorDisplay = ::ChainEditorDisplay;
using ::Listen;

// A chain number names a chain in edit: 0..31 a layer's, 32..34 the program's.
bool IsChainInEdit(int chain);

// The box-editing enter and leave commands of `chain`; nothing for a number that names no chain.
void EnterBoxEditing(int chain);
void LeaveBoxEditing(int chain);

// The box's on/off state: on sends the un-bypass command, off the bypass command, each once,
// whatever the box showed before. Off line, or for a chain or box (0..15) outside, nothing is sent.
void SendBoxState(int chain, int box, bool on);

// Whether the box transfer status dialog runs a box operation (copy, move, re-reads, paste), whose
// requests it makes itself.
bool TransferRunsBoxOperation();

// Asks for box `box` (0..15) of the chain in edit on the current channel, unless the transfer
// status dialog runs a box operation. Nothing for a box outside, and nothing off line.
void RequestBox(int box);

// Asks for the base of the chain in edit again (through the open transfer status dialog, else as a
// request that ends by itself when the instrument stays silent).
void RequestChain();

}  // namespace EffectChainEditorSends
