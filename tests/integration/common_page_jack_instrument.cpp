// The simulated instrument of the JACK program common page test (see common_page_jack_session.h).
// It serves the program in edit and its layer summary until the editor sends MIDI Stop, then checks
// that the program and its summary were asked for, that the controller messages it received are
// exactly the two edits' parameter changes, and that its program in edit holds both. Exits 0 when
// so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <vector>

#include "common_page_jack_session.h"
#include "support/simulated_instrument.h"

using namespace common_page_jack;
using jack_instrument::check;

namespace {

bool isEditRequest(const sim::Bytes& m, int segment) { return jack_program::isEditRequest(m, 2, kChannel, segment); }

bool isController(const sim::Bytes& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.editPrograms[kChannel] = common_page_jack::program();
    program.instrument().store.sections[kSummaryKey] = layerSummary();
    if (!check(program.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) return 1;

    bool identity = false;
    bool common = false;
    bool summary = false;
    std::vector<sim::Bytes> controllers;
    for (const sim::Bytes& m : program.received()) {
        identity = identity || jack_instrument::isIdentityRequest(m);
        common = common || isEditRequest(m, 0);
        summary = summary || isEditRequest(m, 3);
        if (isController(m)) controllers.push_back(m);
    }
    std::vector<sim::Bytes> expected = bendUpChange();
    for (const sim::Bytes& m : monophonicChange()) expected.push_back(m);

    bool passed = check(identity, "the editor asked who is there");
    passed = check(common && summary, "the page asked for the program in edit and its layer summary") && passed;
    passed = check(controllers == expected, "exactly the two edits' parameter changes came, byte for byte") && passed;
    if (controllers != expected) {
        for (const sim::Bytes& m : controllers) std::printf("instrument: got %02X %02X %02X\n", m.u8(0), m.u8(1), m.u8(2));
    }
    const sim::Bytes held = program.instrument().store.editPrograms[kChannel].common();
    passed = check(held.u8(kBendUp) == kBendUpAfter, "the program in edit holds the new bend range") && passed;
    passed = check(held.u8(kPlayModeByte) == (kPlayModeBefore | 0x01), "the program in edit is monophonic") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
