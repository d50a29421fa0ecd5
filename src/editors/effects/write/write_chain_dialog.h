#pragma once
// WriteFX, "Save FX Chain to the ZR5": the modal dialog that picks the stored id and the name under
// which an effect chain is written. Kind 13 stores the chain in edit under an id 1 to 2560, reads
// it back and puts the id into the effect slot the editor was opened for; kind 997 only hands an id
// 1 to 7000 (every chain id) to the all-data loader. Its logic is WriteChainDialog::Model's
// (write_chain_dialog_model.h).

#include <optional>
#include <string>

#include "editors/effects/write/write_chain_dialog_model.h"

namespace WriteChainDialog {

// Shows the dialog modally and returns when it has closed. `slot` is the effect slot the chain
// editor was opened for (nothing when it is not known: the written id then goes into no slot).
// Answers what the dialog ended with (written, id chosen, cancelled).
Result ShowMe(int id, int kind, int layer, const std::string& name, const std::optional<SlotContext>& slot);

// Destroys the dialog where it exists (tests start afresh).
void release();

}  // namespace WriteChainDialog
