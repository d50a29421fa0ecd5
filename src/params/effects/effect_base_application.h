#pragma once
// Copies the base block of the effect chain in edit into the values of the function, LFO/ASR and
// modulation panels, and gives the modulation cells the ranges of the chain's boxes. Nothing here
// draws or sends: the windows shown afterwards read the values from STS_FXF and STS_FXM. The function
// and LFO/ASR values are the chain in edit's base block bytes where a chain is in edit
// (effect_panel_cells.h), so their copies take the key of the chains in edit.
//
// Base block (positions from 0, every byte unsigned): LFO 1 at 4-8 and LFO 2 at 12-16; ASR 1 at
// 20-23 and 25, ASR 2 at 28-31 and 33; FUN k (0..3) function, input a, input b at 35 + 4k, 36 + 4k,
// 37 + 4k; fifteen modulation rows of ten bytes from 50 (decoded by the chain model); the box count
// at 201; the preset id of each box from 202.

#include <string>

#include "model/core/value_write_keys.h"
#include "model/parameters/effect_parameter_description.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace New_FXModule {

// Shown when an effect value has no chain model to go to (the chain code names no chain).
inline const std::string kNoChainInEditText = "No effect chain is in edit.";
// Shown when modulation rows name boxes the chain does not have; `rows` lists them from 1.
inline std::string UnknownTargetBoxText(const std::string& rows) {
    return "Modulation rows " + rows + " name a box the effect chain does not have; they are shown without a box.";
}

// A base block reaches at least past the box count.
inline constexpr std::size_t kBaseBlockMinimum = effect_parameters::kChainBlockMinimum;

// The function controls' values (STS_FXF 112 + k, 116 + k and 120 + k) take the input a, input b and
// function bytes of FUN k, as the effect parameter description places them.
// The damaged-chain problem, with nothing changed, for a block shorter than kBaseBlockMinimum.
platform::Outcome APL_FXFUN(value_write_keys::ChainsInEdit, const platform::ByteBuffer& block);

// STS_FXF(p) = byte p for the LFO and ASR bytes 4-8, 12-16, 20-23, 25, 28-31 and 33 (the
// description's LFO/ASR rows).
// The damaged-chain problem, with nothing changed, for a block shorter than kBaseBlockMinimum.
platform::Outcome APL_FXLFO(value_write_keys::ChainsInEdit, const platform::ByteBuffer& block);

// The modulation rows of the chain in edit (editState().ZR5Chain(editState().Cur_Chain)),
// with the box count taken from `block`, its base block: MOD_NOB = count - 1 (the count held to
// 0..16), each Box cell the range -1..MOD_NOB, and per row its target box and that box's algorithm,
// the Parameter range of the box and the row's parameter, the Adjust and Depth ranges of that
// parameter (MFX_SetParam, MFX_SetParamD) and the row's values. A row without a target box keeps
// its Parameter, Adjust and Depth values and ranges; its Source value is still taken. A row that
// names a box the chain does not have is taken as a row without a target, and the answer names
// those rows (UnknownTargetBoxText); a count above 16 is held to 16 and answers the damaged-chain
// problem. The problem, with nothing changed, for a short block or when no chain is in edit.
// Nothing here shows a message: the caller tells the problem.
platform::Outcome APL_FXMOD(const platform::ByteBuffer& block);

}  // namespace New_FXModule
