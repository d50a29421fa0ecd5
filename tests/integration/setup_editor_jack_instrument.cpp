// The simulated instrument of the JACK setup editor test (see setup_editor_jack_session.h). It
// serves the setup in edit until the editor sends MIDI Stop, then checks what came: the base, first
// zone, effect block and summary asked for; exactly the zone's program, MIDI Bank and MIDI Program
// changes, each once and the bank before the number; one effect section carrying the whole edited
// block; that its setup in edit holds them all; and that the Multi written to id 5 is stored,
// though it refuses every object open. Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "setup_editor_jack_session.h"
#include "support/instrument_codec.h"

using namespace setup_editor_jack;
using jack_instrument::check;

namespace {

bool asked(const std::vector<sim::Bytes>& received, int segment) {
    for (const sim::Bytes& m : received)
        if (isSetupFrame(m, segment, 0)) return true;
    return false;
}

// The position of the change of that third part among the zone changes, or -1; -2 when it came more
// than once or with another value than `value`.
int placeOf(const std::vector<sim::ParameterChange>& changes, int third, int value) {
    int place = -1;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].third != third) continue;
        const sim::ParameterChange expected{0, kZoneObject, kZone, 0, 0, third, value};
        if (place != -1 || !(changes[i] == expected)) return -2;
        place = static_cast<int>(i);
    }
    return place;
}

bool checkZoneChanges(const std::vector<sim::ParameterChange>& changes) {
    for (const sim::ParameterChange& c : changes) {
        std::printf("instrument: change obj %d sub %d (%d, %d, %d) = %d\n", c.object, c.sub, c.first, c.second, c.third,
                    c.value);
    }
    const int program = placeOf(changes, kProgramThird, kChosenProgram);
    const int bank = placeOf(changes, kMidiBankThird, kChosenBank);
    const int number = placeOf(changes, kMidiProgramThird, kChosenNumberSent);
    bool passed = check(changes.size() == 3, "three parameter changes came, no more");
    passed = check(program >= 0, "the zone's program change came once, with the chosen id") && passed;
    return check(bank >= 0 && number > bank, "its MIDI Bank and then its MIDI Program came once each") && passed;
}

bool checkEffectBlock(const std::vector<sim::Bytes>& received, const sim::SetupMemory& held) {
    std::vector<sim::Bytes> sent;
    for (const sim::Bytes& m : received)
        if (isSetupFrame(m, kEffectsSegment, 1)) sent.push_back(m);
    bool passed = check(sent.size() == 1, "one effect section came");
    if (!sent.empty()) {
        const sim::Bytes& m = sent[0];
        const sim::Bytes block = sim::unpack7(m.mid(11, m.size() - 12));
        passed = check(block == editedEffectBlock(), "it carries the whole block with the gain at its item") && passed;
    }
    return check(held.effects() == editedEffectBlock(), "the setup in edit holds the edited block") && passed;
}

bool checkZone(const sim::SetupMemory& held) {
    sim::Bytes expected = zone(1, 0, 59, kChosenProgram);
    expected.setU8(12, static_cast<std::uint8_t>(kChosenBank));
    expected.setU8(13, static_cast<std::uint8_t>(kChosenNumber));  // the number shown, sent one lower
    bool passed = check(held.zoneCount() == kZones && held.zone(kZone) == expected,
                        "the zone holds the chosen program, its bank and its number");
    return check(held.zone(1) == zone(2, 60, 127, kOldProgram), "the other zone is as it was") && passed;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.editSetup = setup();
    // Every object open refused: the written Multi's read-back fails.
    program.instrument().faults.set(sim::MessageKind::ObjectOpen,
                                    {.action = sim::FaultAction::Refuse, .code = sim::kNackObjectBeingEdited, .times = -1});
    if (!check(program.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) return 1;

    const std::vector<sim::Bytes>& received = program.received();
    bool passed = check(asked(received, kBaseSegment) && asked(received, kZoneSegment) &&
                            asked(received, kEffectsSegment) && asked(received, kSummarySegment),
                        "the editor asked for the base, the zone, the effect block and the summary");
    const sim::SetupMemory& held = program.instrument().store.editSetup;
    passed = checkZoneChanges(program.instrument().parameterChanges) && passed;
    passed = checkEffectBlock(received, held) && passed;
    passed = checkZone(held) && passed;
    const std::optional<sim::SetupMemory> written = program.instrument().store.setup(kWrittenId);
    passed = check(written && written->name() == kSetupName, "it holds the Multi written under id 5") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
