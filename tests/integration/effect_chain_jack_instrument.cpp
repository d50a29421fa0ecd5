// The simulated instrument of the JACK effect chain editor test (see effect_chain_jack_session.h).
// It serves the program in edit and its Aux 1 chain until the editor sends MIDI Stop, then checks
// that box editing was entered and left once each, that its chain holds the boxes in the order
// after the move, each box's bytes moved with it, and that it holds the one box parameter edited.
// Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>

#include "effect_chain_jack_session.h"

using namespace effect_chain_jack;
using jack_instrument::check;

namespace {

bool checkChain(const sim::SimulatedInstrument& instrument) {
    const auto held = sim::editChain(instrument.store, kChain);
    if (!check(held.has_value() && held->boxes.size() == kBoxes.size(), "the chain in edit keeps its three boxes"))
        return false;
    for (const int preset : held->presets()) std::printf("instrument: box preset %d\n", preset);
    bool passed = check(held->presets() == kPresetsAfterMove, "its base holds the presets in the moved order");
    const sim::EffectChain before = chain();
    passed = check(held->boxes[0] == before.boxes[1] && held->boxes[1] == before.boxes[0] &&
                       held->boxes[2] == before.boxes[2],
                   "and each box's bytes moved with it") && passed;
    return check(held->name == kChainName, "the chain keeps its name") && passed;
}

bool checkCommands(const sim::SimulatedInstrument& instrument) {
    int enters = 0;
    int leaves = 0;
    for (const sim::Bytes& m : instrument.received) {
        enters += m == kEnter ? 1 : 0;
        leaves += m == kLeave ? 1 : 0;
    }
    std::printf("instrument: %d enter and %d leave commands\n", enters, leaves);
    return check(enters == 1 && leaves == 1, "box editing was entered once, and left once");
}

bool checkParameter(const sim::SimulatedInstrument& instrument) {
    for (const auto& [at, value] : instrument.boxParameters)
        std::printf("instrument: chain %d box %d parameter %d = %d\n", at.chain, at.box, at.index, value);
    const auto found = instrument.boxParameters.find({kChain, kEditedBox, kEditedIndex});
    const bool one = instrument.boxParameters.size() == 1 && found != instrument.boxParameters.end();
    const int moved = kBoxes[kMovedBox].words;  // the box now first started from its own words
    return check(one && (found->second == moved + 1 || found->second == moved - 1),
                 "it holds the edited box parameter, one step from where it was");
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    sim::SimulatedInstrument& instrument = program.instrument();
    instrument.store.editPrograms[kChannel] = effect_chain_jack::program();
    instrument.store.sections[kSummaryKey] = layerSummary();
    sim::putEditChain(instrument.store, kChain, chain());
    if (!check(program.serveUntilStop(std::chrono::seconds(140)), "the editor said stop")) return 1;

    bool passed = checkChain(instrument);
    passed = checkCommands(instrument) && passed;
    passed = checkParameter(instrument) && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
