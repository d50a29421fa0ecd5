/*
 * Provides the holder behind transferState(); the state itself is handed in by the transport's
 * start-up code.
 */
#include "midi/transfer/spool/transfer_state.h"

namespace {

// constinit makes the holder ready before dynamic initialisers run, and transport.cpp calls
// makeWith() on it in one.
constinit platform::HeldPart<TransferState> transferStateHeld("The transfers' state");

}  // namespace

TransferState& transferState() { return transferStateHeld.get(); }

platform::HeldPart<TransferState>& heldTransferState() { return transferStateHeld; }
