#include "midi/transfer/spool/transfer_state.h"

namespace {

constinit platform::HeldPart<TransferState> held("The transfers' state");

}  // namespace

TransferState& transferState() { return held.get(); }

platform::HeldPart<TransferState>& heldTransferState() { return held; }
