#include "model/effect_chain_addresses.h"

namespace EffectChainAddresses {

namespace {

struct Entry {
    int position;
    Address address;
};

// LFOs, ASRs and functions, position by position.
constexpr Entry kFixedAddresses[] = {
    // first LFO
    {4, {0, 0, 2}}, {5, {0, 0, 0}}, {6, {0, 0, 1}}, {7, {0, 0, 4}}, {8, {0, 0, 3}},
    // second LFO
    {12, {0, 1, 2}}, {13, {0, 1, 0}}, {14, {0, 1, 1}}, {15, {0, 1, 4}}, {16, {0, 1, 3}},
    // first ASR
    {20, {1, 0, 0}}, {21, {1, 0, 1}}, {22, {1, 0, 2}}, {23, {1, 0, 3}}, {25, {1, 0, 4}},
    // second ASR
    {28, {1, 1, 0}}, {29, {1, 1, 1}}, {30, {1, 1, 2}}, {31, {1, 1, 3}}, {33, {1, 1, 4}},
    // functions 1 to 4
    {35, {2, 0, 0}}, {36, {2, 0, 1}}, {37, {2, 0, 2}},
    {39, {2, 1, 0}}, {40, {2, 1, 1}}, {41, {2, 1, 2}},
    {43, {2, 2, 0}}, {44, {2, 2, 1}}, {45, {2, 2, 2}},
    {47, {2, 3, 0}}, {48, {2, 3, 1}}, {49, {2, 3, 2}},
};

// Modulation rows 0 to 14, ten bytes each from 50; the first nine bytes of a row have addresses.
constexpr int kRowsStart = 50;
constexpr int kRowLength = 10;
constexpr int kRows = 15;
constexpr int kRowBytesAddressed = 9;
constexpr int kModulationGroup = 3;

}  // namespace

std::optional<Address> ChainAddress(int position) {
    for (const Entry& entry : kFixedAddresses) {
        if (entry.position == position) return entry.address;
    }
    if (position < kRowsStart || position >= kRowsStart + kRows * kRowLength) return std::nullopt;
    const int row = (position - kRowsStart) / kRowLength;
    const int inRow = (position - kRowsStart) % kRowLength;
    if (inRow >= kRowBytesAddressed) return std::nullopt;
    return Address{kModulationGroup, row, inRow / 2};
}

std::optional<Target> ChainTarget(int slot, int currentLayer) {
    if (slot >= 0 && slot <= kLastLayerSlot) return Target{kLayerChainObject, currentLayer};
    if (slot >= kFirstProgramSlot && slot <= kLastProgramSlot) return Target{kProgramChainObject, slot - kFirstProgramSlot};
    return std::nullopt;
}

}  // namespace EffectChainAddresses
