#pragma once
// The effect chains in edit's part of the model's run state (model/objects/edit_state.h, which
// composes it): the chain models, which of them is in edit, the rack values and the chain map's
// captions. The files of this folder reach it through chainsInEditState(); the rest of the program
// through editState().

#include <array>
#include <string>

#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/chains_in_edit/effect_rack_cells.h"
#include "platform/held_part.h"

struct ChainsInEditState {
    int Cur_Chain = 0;  // the effect chain in edit that the effect editors work on
    // The effect chain models, one per chain slot 0 to 500 (Cur_Chain names the one in edit); access by
    // a slot outside 0..500 throws std::out_of_range.
    ObjectArray<FXChainClass> ZR5Chain{Declaration_Module::kLastChainSlot};
    // The values of the effect rack controls, by box and parameter.
    New_FXModule::RackCells STS_FXR;  // held in the chain in edit's boxes where they hold the value
    std::array<std::string, 17> ChainMapCaption{};  // the caption of each box position of the chain map

    // The chain model in edit (at Cur_Chain), to read; nullptr when Cur_Chain names no chain slot.
    const FXChainClass* chainInEdit() const;
};

// Handed over by the edit state when it is made (platform/held_part.h).
ChainsInEditState& chainsInEditState();
platform::HeldPart<ChainsInEditState>& heldChainsInEditState();
