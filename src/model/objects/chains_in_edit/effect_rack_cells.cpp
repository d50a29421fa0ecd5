/*
 * Resolves a rack value to the word in the chain in edit's box bytes, or to the table's own cell
 * when there is no such word. Reads and writes both go through rackWord, so they agree on where a
 * value lives. The chain is looked up on every access, so a change of the current slot changes
 * what the same box and index read.
 */
#include "model/objects/chains_in_edit/effect_rack_cells.h"

#include <algorithm>
#include <cstdint>

#include "model/core/value_write_keys.h"
#include "model/objects/chains_in_edit/chains_in_edit_state.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/parameters/effect_parameter_description.h"
#include "platform/data/array_index.h"

class value_writers::EffectRackCells {
public:
    static value_write_keys::ChainsInEdit key() { return {}; }
};

namespace New_FXModule {

namespace {

namespace ep = effect_parameters;

using platform::at;

// The chain in edit reached to write a rack value into its box.
FXChainClass* rackChainToWrite() {
    ChainsInEditState& state = chainsInEditState();
    if (!state.ZR5Chain.contains(state.Cur_Chain)) return nullptr;
    return &state.ZR5Chain.write(value_writers::EffectRackCells::key(), state.Cur_Chain);
}

}  // namespace

std::optional<std::size_t> rackWord(const FXChainClass& chain, int box, int index) {
    // Box 16 of the rack stops here, since a chain has only boxes 0 to 15; this also keeps the
    // array accesses below in range.
    if (box < 0 || box >= FXChainClass::kBoxes || index < 0 || index >= kRackParameters) return std::nullopt;
    if (chain.ChainBox[at(box)].empty()) return std::nullopt;
    const long long word = std::max(0, ep::boxParameterByte(chain.POffset[at(box)])) + 2LL * index;
    // With a first parameter byte of 6, index 3 gives word 12, which needs a block of at least 15
    // bytes.
    if (word + 3 > static_cast<long long>(chain.DAT_X[at(box)].size())) return std::nullopt;
    return static_cast<std::size_t>(word);
}

RackCells::RackCells(const RackCells& other) : snapshot_(true) {
    // Reads through other.get, so values living in the chain's bytes are copied too, not just the
    // other table's cells.
    for (std::size_t box = 0; box < size(); ++box)
        for (std::size_t index = 0; index < Box::size(); ++index) cells_[box][index] = other.get(box, index);
}

bool RackCells::operator==(const RackCells& other) const {
    for (std::size_t box = 0; box < size(); ++box)
        for (std::size_t index = 0; index < Box::size(); ++index)
            if (get(box, index) != other.get(box, index)) return false;
    return true;
}

int RackCells::get(std::size_t box, std::size_t index) const {
    if (const FXChainClass* chain = snapshot_ ? nullptr : chainsInEditState().chainInEdit()) {
        if (const auto word = rackWord(*chain, static_cast<int>(box), static_cast<int>(index)))
            return ep::boxParameterValue(chain->DAT_X[box].u16(*word));
    }
    return cells_[box][index];
}

void RackCells::set(std::size_t box, std::size_t index, int value) {
    if (FXChainClass* chain = snapshot_ ? nullptr : rackChainToWrite()) {
        if (const auto word = rackWord(*chain, static_cast<int>(box), static_cast<int>(index))) {
            // The cell is not updated here, so it keeps its older value, which reads again once
            // the chain in edit no longer holds this word.
            chain->DAT_X.write(value_writers::EffectRackCells::key())[box].setU16(*word, static_cast<std::uint16_t>(value & 0xFFFF));
            return;
        }
    }
    cells_[box][index] = value;
}

}  // namespace New_FXModule
