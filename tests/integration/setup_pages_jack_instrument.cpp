// The simulated instrument of the JACK setup pages test (see setup_pages_jack_session.h). It serves
// the setup in edit until the editor sends MIDI Stop, then checks what came: exactly the zone
// parameter changes of the bend range and riff edits, in order, and none of the switch edited off
// line; and that its setup in edit holds the edited bend range, the one set on its panel and the
// riff's tempo and hundredths. Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <vector>

#include "setup_pages_jack_session.h"

using namespace setup_pages_jack;
using jack_instrument::check;

namespace {

bool checkChanges(const std::vector<sim::ParameterChange>& changes) {
    for (const sim::ParameterChange& c : changes) {
        std::printf("instrument: change ch %d obj %d sub %d (%d, %d, %d) = %d\n", c.channel, c.object, c.sub, c.first,
                    c.second, c.third, c.value);
    }
    return check(changes == expectedChanges(),
                 "exactly the bend range change, then the riff's Active, tempo, hundredths and BPM changes came");
}

bool checkHeld(const sim::SimulatedInstrument& instrument) {
    const sim::SetupMemory& held = instrument.store.editSetup;
    if (!check(held.zoneCount() == kZones, "the setup in edit keeps its two zones")) return false;
    const sim::Bytes z = held.zone(kZone);
    bool passed = check(z.u8(kBendUpByte) == kEditedBendUp, "its zone holds the edited Bend Range Up ST");
    passed = check(z.u8(kBendUpCentsByte) == kPanelBendUpCents, "and the Bend Range Up CT set on the panel") && passed;
    const auto value = [&](int section, int third) {
        const auto found = instrument.zoneParameters.find({kZone, section, 0, third});
        return found == instrument.zoneParameters.end() ? -1 : found->second;
    };
    const int tempo = value(kRiffSection, kRiffTempoThird);
    const int hundredths = value(kRiffSection, kRiffFractionThird);
    std::printf("instrument: the riff tempo is %d and %d hundredths\n", tempo, hundredths);
    passed = check(tempo * 100 + hundredths == kEditedBpm * 100 + kEditedHundredths,
                   "the zone's riff tempo holds the BPM and the hundredths edited") && passed;
    return check(held.zone(1) == zone(2, 60, 127), "the other zone is as it was") && passed;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.editSetup = setup();
    if (!check(program.serveUntilStop(std::chrono::seconds(130)), "the editor said stop")) return 1;

    bool passed = checkChanges(program.instrument().parameterChanges);
    passed = checkHeld(program.instrument()) && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
