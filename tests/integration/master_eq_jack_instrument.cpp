// The simulated instrument of the JACK master EQ test (see master_eq_jack_session.h). It serves its
// master effects block until the editor sends MIDI Stop, then checks what came: the section asked
// for twice, exactly the Bass "Gain" and Low Band "Ratio" changes in order and nothing of the edit
// made off line, and that its block holds the edits and the Attack set on its panel. Exits 0 when
// so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <map>
#include <vector>

#include "master_eq_jack_session.h"

using namespace master_eq_jack;
using jack_instrument::check;

namespace {

bool checkRequests(const std::vector<sim::Bytes>& received) {
    std::size_t requests = 0;
    for (const sim::Bytes& m : received)
        if (asksForMasterEffects(m)) ++requests;
    std::printf("instrument: the master effects section was asked for %zu times\n", requests);
    return check(requests == 2, "the window asked for the master effects section at each opening");
}

bool checkChanges(const sim::SimulatedInstrument& instrument) {
    for (const sim::ParameterChange& c : instrument.parameterChanges) {
        std::printf("instrument: change ch %d obj %d sub %d (%d, %d, %d) = %d\n", c.channel, c.object, c.sub, c.first,
                    c.second, c.third, c.value);
    }
    bool passed = check(instrument.parameterChanges == expectedChanges(),
                        "exactly the gain's and then the ratio's master parameter change came");
    const std::map<sim::ParameterAddress, int> held{{{kBassGain.section, 0, kBassGain.third}, kEditedBassGain},
                                                     {{kLowRatio.section, 0, kLowRatio.third}, kEditedLowRatio}};
    return check(instrument.masterEffectsParameters == held, "it holds each by its address") && passed;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.master[sim::kMasterEffects] = effectsBlock();
    if (!check(program.serveUntilStop(std::chrono::seconds(130)), "the editor said stop")) return 1;

    bool passed = checkRequests(program.received());
    passed = checkChanges(program.instrument()) && passed;
    passed = check(program.instrument().store.master[sim::kMasterEffects] == editedEffectsBlock(),
                   "its master effects block holds the two edits and the panel's Attack") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
