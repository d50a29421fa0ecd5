// The simulated instrument of the JACK spoken interface test (see spoken_jack_session.h). It serves
// the program in edit, its layer summary and the layer's algorithm until the editor sends MIDI
// Stop, then checks that the only controller messages it received are the pan's parameter change,
// byte for byte, that they read as that change of layer 2, and that the program in edit holds its
// layers as before but for that pan. Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "spoken_jack_session.h"
#include "support/simulated_instrument.h"

using namespace spoken_jack;
using jack_instrument::check;

namespace {

bool isController(const sim::Bytes& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

}  // namespace

int main() {
    jack_instrument::Program instrumentProgram;
    if (!instrumentProgram.start()) return 1;
    const sim::ProgramMemory before = program();
    sim::SimulatedInstrument& instrument = instrumentProgram.instrument();
    instrument.store.editPrograms[kChannel] = before;
    instrument.store.sections[jack_program::summaryKey(kChannel)] = layer_page_jack::layerSummary();
    instrument.store.sections[layer_page_jack::kAlgorithmKey] = layer_page_jack::algorithm();
    if (!check(instrumentProgram.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) return 1;

    std::vector<sim::Bytes> controllers;
    for (const sim::Bytes& m : instrumentProgram.received()) {
        if (isController(m)) controllers.push_back(m);
    }
    bool passed = check(controllers == kPanChange, "exactly the pan's parameter change came, byte for byte");
    const std::vector<sim::ParameterChange> read{{kChannel, 2, kLayer, 11, 0, 17, kPanAfter}};
    passed = check(instrument.parameterChanges == read, "it reads as the pan of layer 2 set to the next value") && passed;
    if (controllers != kPanChange) {
        for (const sim::Bytes& m : controllers) std::printf("instrument: got %02X %02X %02X\n", m.u8(0), m.u8(1), m.u8(2));
    }
    const sim::ProgramMemory& held = instrument.store.editPrograms[kChannel];
    sim::ProgramMemory panned = before;
    sim::Bytes layer = before.layer(kLayer);
    layer.setU8(kPanByte, static_cast<std::uint8_t>(kPanAfter));
    (void)panned.setLayer(kLayer, layer);
    passed = check(held.bytes() == panned.bytes(), "the program in edit holds the new pan and is otherwise as it was") &&
             passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
