#pragma once
// Addresses of the program-common parameters (object 1) and the sender of one common edit, both
// read from the program-common description (model/parameters/program_common_description.h).
//
// Common parameter numbers are the indices of the program's expanded common values (CMN_E, 0..200).
// Some parameters share a byte of the common block with others; an edit of one of them sends the
// whole byte, built from the edit buffer, under the address of the byte's first parameter. A few
// switches go out under numbers of their own (1102..1199) whose addresses follow the common ones.

#include <array>

#include "midi/protocol/exchange/dump_requests.h"

namespace NRPN_Module {

constexpr int kProgramCommonObject = DumpReq_Module::kProgramCommonEdits;

// (first, second, third) address part of common parameter n; (0, 0, 0) when n has no address.
std::array<int, 3> Get_Prog_NRPN(int n);

// Sends an edit of common parameter n of the program in edit on `channel`: the value v (folded as
// above; the caller has already stored it in CMN_E) under the address of the number it folds to.
// True when the message was sent (off line: when it would have been). False, nothing sent, when
// that number has no address, the channel lies outside 0..15 or has no program in edit. An edit of
// "Monophonic" (102) or "Portamento" (104) also arms the common page's re-request of the common
// section (Subject::CommonReRequest, heard while the page is open), as the instrument changes other
// common values with them.
[[nodiscard]] bool Send_NRPN_Prg(int channel, int sub, int n, int v);

}  // namespace NRPN_Module
