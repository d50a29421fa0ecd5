#pragma once
// The layer map: for each layer parameter number, the byte offset in a 318-byte layer block of the
// byte that holds the parameter (of the high byte for a 16-bit value); 0 where the parameter has no
// entry. The layer object looks its offsets up here each time it decodes or rebuilds a block.

#include <array>

namespace Program_Banks_Module {

constexpr int kLayerMapSize = 501;  // LMN(0..500)

// The map with its entries written and 0 elsewhere: editState().LMN starts so (the layer object
// needs the entries before any caller has run SetLayerMap); SetLayerMap writes the same values again.
std::array<int, kLayerMapSize> FilledLayerMap();

// Writes the layer map's entries into editState().LMN; entries it does not name keep their value.
void SetLayerMap();

}  // namespace Program_Banks_Module
