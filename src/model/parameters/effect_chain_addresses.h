#pragma once
// Where a change of the chain block of an effect chain goes: the three address parts of the
// parameter-change message for each position of the block that the instrument can take a single
// change at (LFOs, ASRs, functions and the first nine bytes of each modulation row), as the effect
// parameter description gives them (model/parameters/effect_parameter_description.h).

#include <optional>

namespace EffectChainAddresses {

struct Address {
    int a1 = 0;
    int a2 = 0;
    int a3 = 0;
    bool operator==(const Address&) const = default;
};

// The address of a chain block position; nothing for a position the instrument takes no single
// change at (the box count, the preset ids, the tenth byte of each row and the unused bytes).
std::optional<Address> ChainAddress(int position);

// Chain slots: 0..31 the chain of a layer of the program in edit, 32..34 its Aux 1, Aux 2 and
// Insert chains.
constexpr int kLastLayerSlot = 31;
constexpr int kFirstProgramSlot = 32;
constexpr int kLastProgramSlot = 34;
constexpr int kLayerChainObject = 8;    // sub-object: the current layer
constexpr int kProgramChainObject = 7;  // sub-object: slot - 32

struct Target {
    int object = 0;
    int sub = 0;
};
// The message object and sub-object of a chain slot; nothing for a slot that names no chain.
std::optional<Target> ChainTarget(int slot, int currentLayer);

}  // namespace EffectChainAddresses
