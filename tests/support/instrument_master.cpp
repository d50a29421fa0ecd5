// The simulated instrument's master effects block under parameter changes and its panel: the EQ's
// and the compressor's fields, each a signed pair whose low byte is the field's position.

#include <cstddef>
#include <cstdint>

#include "support/simulated_instrument.h"

namespace sim {

namespace {

// An address section whose third parts name the odd fields from `base` + 2 * third on.
struct PairedSection {
    int section;
    int base;
    int firstThird;
    int lastThird;
};
constexpr PairedSection kPairedSections[] = {
    {3, 183, 3, 17},  // the EQ: 189..217
    {5, 225, 3, 27},  // the compressor: 231..279
};

}  // namespace

Bytes masterPanelCue(int byte, int value) {
    Bytes cue{0xF0, kTestMaker, kMasterPanelCue};
    for (const int part : {byte / 128, byte % 128, value / 128, value % 128}) put(cue, part);
    put(cue, 0xF7);
    return cue;
}

bool SimulatedInstrument::takeMasterPanelCue(const Bytes& m) {
    if (m.size() != 8 || at(m, 0) != 0xF0 || at(m, 1) != kTestMaker || at(m, 2) != kMasterPanelCue) return false;
    Bytes& block = store.master[kMasterEffects];
    const std::size_t byte = static_cast<std::size_t>(at(m, 3) * 128 + at(m, 4));
    if (byte < block.size()) block.setU8(byte, static_cast<std::uint8_t>(at(m, 5) * 128 + at(m, 6)));
    return true;
}

void SimulatedInstrument::applyMasterEffectsChange(const ParameterChange& change) {
    if (change.sub != 0) return;
    masterEffectsParameters[{change.first, change.second, change.third}] = change.value;
    if (change.second != 0) return;
    Bytes& block = store.master[kMasterEffects];
    for (const PairedSection& s : kPairedSections) {
        if (s.section != change.first || change.third < s.firstThird || change.third > s.lastThird) continue;
        const std::size_t low = static_cast<std::size_t>(s.base + 2 * change.third);
        if (low >= block.size()) return;
        block.setU8(low - 1, change.value < 0 ? 0xFF : 0x00);
        block.setU8(low, static_cast<std::uint8_t>(change.value & 0xFF));
    }
}

}  // namespace sim
