#include "model/objects/chains_in_edit/chains_in_edit_state.h"

namespace {

constinit platform::HeldPart<ChainsInEditState> chainsInEditStateHeld("The effect chains in edit's state");

}  // namespace

ChainsInEditState& chainsInEditState() { return chainsInEditStateHeld.get(); }

platform::HeldPart<ChainsInEditState>& heldChainsInEditState() { return chainsInEditStateHeld; }
