// The simulated instrument of the JACK algorithm write test (see algorithm_write_jack_session.h).
// It serves the program in edit, its layer summary and layer 2's algorithm until the editor sends
// MIDI Stop, then checks that the controller messages it received are exactly the write's two
// parameter changes and read as those changes, that it holds layer 2's algorithm as stored
// algorithm 1500, and that layer 2 of its program in edit now uses algorithm 1500. Exits 0 when so;
// 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <vector>

#include "algorithm_write_jack_session.h"
#include "support/simulated_instrument.h"

using namespace algorithm_write_jack;
using jack_instrument::check;

namespace {

bool isController(const sim::Bytes& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

const std::vector<sim::ParameterChange> kReadChanges{
    {kChannel, 11, kLayer, 0, 0, 7, kWrittenId},
    {kChannel, 2, kLayer, 10, 0, 26, kWrittenId},
};

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    sim::InstrumentStore& store = program.instrument().store;
    store.editPrograms[kChannel] = algorithm_write_jack::program();
    store.sections[jack_program::summaryKey(kChannel)] = layerSummary();
    store.sections[kAlgorithmKey] = algorithm();
    if (!check(program.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) return 1;

    std::vector<sim::Bytes> controllers;
    for (const sim::Bytes& m : program.received())
        if (isController(m)) controllers.push_back(m);
    bool passed = check(controllers == kWriteChanges, "exactly the write's two parameter changes came, byte for byte");
    if (controllers != kWriteChanges) {
        for (const sim::Bytes& m : controllers) std::printf("instrument: got %02X %02X %02X\n", m.u8(0), m.u8(1), m.u8(2));
    }
    passed = check(program.instrument().parameterChanges == kReadChanges,
                   "they read as the store command and layer 2's algorithm id") && passed;
    const auto written = store.sections.find(kWrittenKey);
    passed = check(written != store.sections.end() && written->second == algorithm(),
                   "the instrument holds layer 2's algorithm as algorithm 1500") && passed;
    const sim::Bytes layer = store.editPrograms[kChannel].layer(kLayer);
    passed = check(layer.u8(kAlgorithmIdHigh) * 256 + layer.u8(kAlgorithmIdLow) == kWrittenId,
                   "layer 2 of the program in edit uses algorithm 1500") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
