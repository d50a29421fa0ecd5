#pragma once
// Id ranges of the object kinds.
//
// Bulk operations over a kind walk the ids from 1 up to and including the kind's OBJrange_*. The
// factory and user ranges of programs and Multis (setups) end one below the bulk range.

#include "model/object_store.h"

namespace Loader_declar {

// Highest ids walked by bulk operations.
constexpr int OBJrange_alg() { return 2560; }
// The highest effect-chain id: bulk operations walk chains 1 to this id, and it is the last cell of
// the store's effect-chain array.
constexpr int OBJrange_Fxc() { return ZR5Class::kLastFXChainId; }
constexpr int OBJrange_KeyM() { return 5120; }
constexpr int OBJrange_PatShift() { return 2560; }
constexpr int OBJrange_PatVel() { return 2560; }
constexpr int OBJrange_PatInt() { return 2560; }
constexpr int OBJrange_Prg() { return 2048; }
constexpr int OBJrange_Song() { return 2560; }
constexpr int OBJrange_Stp() { return 2048; }
constexpr int OBJrange_Sample() { return 5120; }

// Factory and user ranges of programs and Multis.
constexpr int Bank_ROM_Prg_start() { return 1; }
constexpr int Bank_ROM_Prg_end() { return 1023; }
constexpr int Bank_ROM_Mlt_start() { return 1; }
constexpr int Bank_ROM_Mlt_end() { return 1023; }
constexpr int Bank_USER_Prg_start() { return 1024; }
constexpr int Bank_USER_Prg_end() { return 2047; }
constexpr int Bank_USER_Mlt_start() { return 1024; }
constexpr int Bank_USER_Mlt_end() { return 2047; }

}  // namespace Loader_declar
