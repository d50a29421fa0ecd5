#include "model/objects/effect_rack_store.h"

#include <cstdint>

#include "model/objects/edit_state.h"
#include "model/objects/effect_chain_model.h"
#include "model/objects/effect_rack_cells.h"
#include "model/parameters/effect_chain_tables.h"
#include "platform/data/array_index.h"

namespace New_FXModule {

namespace {

using platform::at;

}  // namespace

void StoreRackValue(FXChainClass* chain, int box, int index, int value) {
    if (box < 0 || box >= kRackBoxes || index < 0 || index >= kRackParameters) return;
    const std::optional<std::size_t> word = chain != nullptr ? rackWord(*chain, box, index) : std::nullopt;
    if (word) chain->DAT_X[at(box)].setU16(*word, static_cast<std::uint16_t>(value & 0xFFFF));
    // The rack reads the value from the chain in edit's word where it holds it; elsewhere its own cell
    // keeps it.
    if (!word || chain != editedChain()) editState().STS_FXR.keep(at(box), at(index), value);
}

}  // namespace New_FXModule
