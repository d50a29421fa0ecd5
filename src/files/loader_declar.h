#pragma once
// Id ranges of the object kinds.

namespace Loader_declar {

// The highest effect-chain id: bulk operations walk chains 1 to this id, and it is the last cell of
// the store's effect-chain array.
constexpr int OBJrange_Fxc() { return 7000; }

}  // namespace Loader_declar
