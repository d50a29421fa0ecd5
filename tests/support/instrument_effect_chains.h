#pragma once
// The effect chains in edit the simulated instrument holds, and its box commands.
//
// A chain in edit lives among the kept sections (InstrumentStore::sections) under domain 13, id 0,
// mode 0 and the chain number as instance: segment 0 its base (the 20-byte name, the packed chain
// block, F7), segment 16 + n its box n (the packed box block, F7). The chain block counts its boxes
// at byte 201 and holds box n's preset id at 202 + 2n, high byte first.
//
// Box commands F0 07 18 <device> command channel chain ... F7 change the chain in edit:
//   12 enter box editing, 13 leave it (each only noted);
//   23 position: a new box (a zero block, preset 0) is inserted at the position and acknowledged;
//   24 position: the box at the position is deleted;
//   25 box / 26 box: the box is bypassed / no longer bypassed;
//   48 box high low: the box takes preset high x 128 + low.
// Effect box parameter changes are kept by chain, box and index (BoxParameter). Where a parameter's
// word lies depends on the box's effect: the box's bytes take the change only where the test that
// knows its effects says (SimulatedInstrument::boxParameterByte), and are left as they are otherwise.

#include <compare>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/instrument_store.h"

namespace sim {

constexpr int kChainBoxCountByte = 201;
constexpr int kChainPresetByte = 202;
constexpr int kChainBlockLength = 234;

// One chain in edit, unpacked.
struct EffectChain {
    std::string name;
    Bytes block;               // the chain block
    std::vector<Bytes> boxes;  // the box blocks, in order

    // The preset ids of the boxes, in order, as the block holds them.
    std::vector<int> presets() const;
};

// Puts the chain in edit numbered `chain` into the store, its box count and preset ids as given
// in the block.
void putEditChain(InstrumentStore& store, int chain, const EffectChain& parts);
// The chain in edit numbered `chain`; nothing when its base is missing or damaged.
std::optional<EffectChain> editChain(const InstrumentStore& store, int chain);

// An effect box parameter of a program's chain in edit: a parameter change of object 7 with the
// chain less 32 as sub-object and the address (4, box, parameter index).
struct BoxParameter {
    int chain = 0;
    int box = 0;
    int index = 0;
    auto operator<=>(const BoxParameter&) const = default;
};

// What the box commands have noted.
struct BoxCommandLog {
    std::vector<int> entered;             // the chains entered, in order
    std::vector<int> left;                // the chains left, in order
    std::set<std::pair<int, int>> bypassed;  // (chain, box)
};

}  // namespace sim
