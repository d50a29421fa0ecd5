#pragma once
// Addresses of the layer parameters (object 2, sub-object = layer index): for each layer parameter
// number 0..512, the three address parts of its parameter-change message.
//
// A layer parameter's address is its row's in model/parameters/layer_parameter_description.h; the table also
// holds the send numbers of the four DSP blocks of a layer that the description gives
// (layer_parameters::kDspBlockSends).
// A number has an address when its first part plus its third part is not 0; every number the table
// names has a first part from 1 to 12, and every other number has none. Numbers that the layer
// sender folds into another number (12, 13, 18, 21, 23..27, 85, 290..293) have no entry of their own.
//
// The two envelope-control velocity-track numbers of the decay and release columns (133, 134) have
// no place in their columns' numbering; they are left without an address rather than given the
// first part alone, which is the address of the AMP envelope mode (41) and would change that instead.

#include <array>

#include "midi/protocol/exchange/dump_requests.h"

namespace NRPN_Module {

constexpr int kLayerObject = DumpReq_Module::kLayerEdits;
constexpr int kLayerTableLast = 512;

using LayerAddressTable = std::array<int, kLayerTableLast + 1>;

// Fills the table (again: the same values).
void Set_Layer_NRPN();

// True when layer parameter n (0..512) has an address; fills the table first when needed.
bool HasLayerAddress(int n);

}  // namespace NRPN_Module
