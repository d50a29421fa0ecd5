#pragma once
// Addresses of the organ-mode block parameters (object 3, sub-object 0) and their sender.
//
// Organ parameter numbers 0..150 are those of the organ-mode editor's controls. A number has an
// address when its first part plus its third part is not 0; the second part is always 0.

#include <array>

#include "midi/protocol/exchange/dump_requests.h"

namespace NRPN_Module {

constexpr int kOrganObject = DumpReq_Module::kOrganEdits;
constexpr int kOrganLastParameter = 150;

using OrganAddressTable = std::array<int, kOrganLastParameter + 1>;

// Fills the table (again: the same values).
void Set_QH7_NRPN();

// Sends organ parameter n with the signed value v (held to -8192..8191, offset by 8192 and split
// into two 7-bit halves) on the channel. False (nothing sent) when n has no address or lies outside
// 0..150, the channel lies outside 0..15, or the editor is off line.
bool Send_NRPN_QH7(int channel, int n, int v);

}  // namespace NRPN_Module
