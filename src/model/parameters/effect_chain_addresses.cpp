/*
 * Two independent, stateless lookups turn a chain block position into its three address parts and
 * a chain slot into its message object and sub-object, with an empty result for anything
 * unaddressable.
 */
#include "model/parameters/effect_chain_addresses.h"

#include "model/parameters/effect_parameter_description.h"

namespace EffectChainAddresses {

namespace {

namespace ep = effect_parameters;

Address fromFacts(const parameter_facts::Address& a) { return {a.s, a.i, a.p}; }

}  // namespace

std::optional<Address> ChainAddress(int position) {
    if (const ep::ChainParameter* p = ep::find(position)) return fromFacts(p->address);
    if (position < ep::kModulationStart || position >= ep::kModulationStart + ep::kModulationLength) return std::nullopt;
    const int row = (position - ep::kModulationStart) / ep::kModulationRowLength;
    const int inRow = (position - ep::kModulationStart) % ep::kModulationRowLength;
    // Without this check the tenth byte would fall through to the Depth column, whose offset 8 is
    // below 9.
    if (inRow >= ep::kModulationBytesAddressed) return std::nullopt;
    // Both bytes of a field carry its address.
    for (int column = ep::kModulationColumns - 1; column >= 0; --column) {
        // Searching from the last column finds the nearest field start at or before the byte:
        // position 73 is row 2, byte 3, so column 1 and address {3, 2, 1}.
        if (ep::kModulationFields[column].offset <= inRow) return fromFacts(ep::modulationAddress(row, column));
    }
    return std::nullopt;
}

std::optional<Target> ChainTarget(int slot, int currentLayer) {
    if (slot >= 0 && slot <= kLastLayerSlot) return Target{kLayerChainObject, currentLayer};
    // Slot 33 gives object 7, sub-object 1.
    if (slot >= kFirstProgramSlot && slot <= kLastProgramSlot) return Target{kProgramChainObject, slot - kFirstProgramSlot};
    return std::nullopt;
}

}  // namespace EffectChainAddresses
