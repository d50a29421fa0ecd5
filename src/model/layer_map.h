#pragma once
// The layer map: for each layer parameter number, the byte offset in a 318-byte layer block of the
// byte that holds the parameter (of the high byte for a 16-bit value); 0 where the parameter has no
// entry. The layer object looks its offsets up here each time it decodes or rebuilds a block.

#include <array>

namespace Program_Banks_Module {

constexpr int kLayerMapSize = 501;  // LMN(0..500)

// Filled with its entries from the start of the run (the layer object needs them before any
// caller has run SetLayerMap); SetLayerMap writes the same values again.
extern std::array<int, kLayerMapSize> LMN;

// Writes the layer map's entries into LMN; entries it does not name keep their value.
void SetLayerMap();

// Back to the start-up state (the map filled).
void reset_LayerMap();

}  // namespace Program_Banks_Module
