// The simulated instrument of the JACK zone learn and rename test (see setup_zones_jack_session.h).
// It serves the setup in edit and plays the keys the editor cues until the editor sends MIDI Stop,
// then checks what came: exactly the controller bytes of the first zone's Key Zone Low and Key
// Zone High, and one base section of the stored setup carrying the new name as 20 bytes; and that
// its setup in edit holds the learnt range and its stored setup the name. Exits 0 when so; 1
// otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <vector>

#include "setup_zones_jack_session.h"

using namespace setup_zones_jack;
using jack_instrument::check;

namespace {

bool isController(const sim::Bytes& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

bool checkZoneChanges(const sim::SimulatedInstrument& instrument) {
    std::vector<sim::Bytes> controllers;
    for (const sim::Bytes& m : instrument.received)
        if (isController(m)) controllers.push_back(m);
    for (const sim::ParameterChange& c : instrument.parameterChanges) {
        std::printf("instrument: change ch %d obj %d sub %d (%d, %d, %d) = %d\n", c.channel, c.object, c.sub, c.first,
                    c.second, c.third, c.value);
    }
    bool passed = check(controllers == zoneChangeControllers(),
                        "exactly the controller bytes of the zone's Key Zone Low and then Key Zone High came");
    const std::vector<sim::ParameterChange> expected{{0, 5, kZone, 0, 0, 15, kLowKey}, {0, 5, kZone, 0, 0, 16, kHighKey}};
    passed = check(instrument.parameterChanges == expected, "they read as the two key changes of the zone") && passed;
    const sim::SetupMemory& held = instrument.store.editSetup;
    passed = check(held.zoneCount() == kZones && held.zone(kZone) == zone(1, kLowKey, kHighKey),
                   "the setup in edit's zone holds the learnt range") && passed;
    return check(held.zone(1) == zone(2, 60, 127) && held.name() == kEditName, "the rest of the setup in edit is as it was") &&
           passed;
}

bool checkRename(const sim::SimulatedInstrument& instrument) {
    std::vector<sim::Bytes> bases;
    for (const sim::Bytes& m : instrument.received)
        if (isSetupFrame(m, kStoredSetup, kStoredMode, kBaseSegment, 1)) bases.push_back(m);
    bool passed = check(bases.size() == 1, "one base section of the stored setup came");
    if (bases.size() == 1) {
        passed = check(bases[0].mid(kNameAt, 20).toString() == nameField(kNewName),
                       "it carries the name's printable bytes, 16 at most, NUL-padded to 20") && passed;
    }
    const auto stored = instrument.store.setup(kStoredSetup);
    sim::SetupMemory expected = setup(kStoredName);
    expected.setName(kNewName);
    passed = check(stored && stored->name() == kNewName, "the stored setup has the new name") && passed;
    return check(stored && stored->bytes() == expected.bytes(), "and is otherwise as it was") && passed;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.editSetup = setup(kEditName);
    program.instrument().store.putSetup(kStoredSetup, setup(kStoredName));
    if (!check(program.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) return 1;

    bool passed = checkZoneChanges(program.instrument());
    passed = checkRename(program.instrument()) && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
