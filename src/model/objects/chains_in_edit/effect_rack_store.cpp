/*
 * Reads and writes rack values for a chain passed in by the caller, which need not be the one in
 * edit. StoreRackValue tries the chain's box bytes first and then decides whether the rack's own
 * cell must hold the value as well.
 */
#include "model/objects/chains_in_edit/effect_rack_store.h"

#include <cstdint>

#include "model/objects/chains_in_edit/chains_in_edit_state.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/chains_in_edit/effect_rack_cells.h"
#include "model/parameters/effect_chain_tables.h"
#include "model/parameters/effect_parameter_description.h"
#include "platform/data/array_index.h"

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;
using platform::at;

}  // namespace

std::optional<int> ChainRackValue(const FXChainClass& chain, int box, int index) {
    const std::optional<std::size_t> word = rackWord(chain, box, index);
    if (!word) return std::nullopt;
    return ep::boxParameterValue(chain.DAT_X[at(box)].u16(*word));
}

bool StoreChainRackValue(value_write_keys::ChainsInEdit key, FXChainClass& chain, int box, int index, int value) {
    const std::optional<std::size_t> word = rackWord(chain, box, index);
    if (!word) return false;
    // The mask keeps the low 16 bits: -1 is stored as 65535 and reads back as -1.
    chain.DAT_X.write(key)[at(box)].setU16(*word, static_cast<std::uint16_t>(value & 0xFFFF));
    return true;
}

void StoreRackValue(value_write_keys::ChainsInEdit key, FXChainClass* chain, int box, int index, int value) {
    if (box < 0 || box >= kRackBoxes || index < 0 || index >= kRackParameters) return;
    const bool inWord = chain != nullptr && StoreChainRackValue(key, *chain, box, index, value);
    // The rack reads the value from the chain in edit's word where it holds it; elsewhere its own cell
    // keeps it.
    if (!inWord || chain != chainsInEditState().chainInEdit()) {
        // A chain other than the one in edit can take the value in its word and still reach this
        // line. It uses keep because a write through the table would go into the box of the chain
        // in edit.
        chainsInEditState().STS_FXR.keep(key, at(box), at(index), value);
    }
}

}  // namespace New_FXModule
