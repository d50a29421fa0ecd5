#pragma once
// Parameter-change messages of the instrument's master settings, all on MIDI channel 0 with
// sub-object 0: common and MIDI parameters as object 14, effects, EQ, compressor and routing as
// object 15. Each sender answers whether it sent; a parameter without an address sends nothing.

#include "midi/protocol/exchange/dump_requests.h"

namespace NRPN_Module {

constexpr int kMasterObject = DumpReq_Module::kMasterMidiEdits;
constexpr int kMasterEffectsObject = DumpReq_Module::kMasterEffectsEdits;

// Master common parameter (address 0, 0, a3 by the parameter's table row).
[[nodiscard]] bool Send_NRPN_MstComm(int parameter, int value);
// Master MIDI parameter (address 1, 0, a3 by the parameter's table row).
[[nodiscard]] bool Send_NRPN_MstMIDI(int parameter, int value);
// Whether the parameter is a master common or MIDI parameter (one the two senders above send).
[[nodiscard]] bool IsMstParameter(int parameter);
// Master effects parameter at the address given.
void Send_NRPN_MstFX(int first, int second, int third, int value);
// Master EQ: odd positions 189..217 (address 3, 0, 3..17).
[[nodiscard]] bool Send_NRPN_MstEQ(int parameter, int value);
// Master compressor: positions 225..279 (address 5, 0, (p - 225) / 2; an even position shares the
// address of the odd one below it).
[[nodiscard]] bool Send_NRPN_MstCOMP(int parameter, int value);
// Master effects routing: 282 (address 0, 0, 8), 283 (0, 0, 9); "Mode" (284) has no address.
[[nodiscard]] bool Send_NRPN_MstCERoute(int parameter, int value);

}  // namespace NRPN_Module
