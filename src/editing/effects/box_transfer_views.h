#pragma once
// What a box transfer (box_transfer.h) is to the change hub, for the composition root, which
// attaches it: the transfer window and the transfer itself for its lifetime, and the side the chain
// receive and the acknowledgements reach while it waits for the instrument (WindowViews<Transfer,
// Waiting>).

#include <array>

#include "model/core/change_hub.h"

namespace BoxTransfer {

class Transfer;
struct Waiting;

std::array<KindedView, 2> lifetimeViews(Transfer& transfer);
KindedView waitingView(Transfer& transfer);

}  // namespace BoxTransfer
