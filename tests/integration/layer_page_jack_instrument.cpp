// The simulated instrument of the JACK layer edit test (see layer_page_jack_session.h). It serves
// the program in edit, its layer summary and the edited layer's algorithm until the editor sends
// MIDI Stop, then checks that the layer and its algorithm were asked for, that the controller
// messages it received are exactly the on-line edits' parameter changes (the level twice, the
// attack level twice, the LFO rate once) and read as those changes, and that of its layers only
// layer 2 changed, by its level and attack level bytes alone (the LFO rate's byte codes its value
// otherwise, and the simulated instrument keeps no such value). Exits 0 when so; 1 otherwise or when
// no Stop came in time.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "layer_page_jack_session.h"
#include "support/simulated_instrument.h"

using namespace layer_page_jack;
using jack_instrument::check;

namespace {

bool isController(const sim::Bytes& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

// The on-line edits as parameter changes: channel, object 2 (layer), the layer, address, value.
const std::vector<sim::ParameterChange> kReadChanges{
    {kChannel, 2, kLayer, 11, 0, 1, kLevelFirst},  {kChannel, 2, kLayer, 11, 0, 1, kLevelSecond},
    {kChannel, 2, kLayer, 9, 0, 1, kAttackFirst},  {kChannel, 2, kLayer, 9, 0, 1, kAttackSecond},
    {kChannel, 2, kLayer, 5, 0, 1, kLfoTurned},
};

bool layersAsExpected(const sim::ProgramMemory& held, const sim::ProgramMemory& before) {
    bool passed = check(held.layerCount() == 3, "the program in edit still has three layers");
    sim::Bytes edited = before.layer(kLayer);
    edited.setU8(kLevelByte, static_cast<std::uint8_t>(kLevelSecond));
    edited.setU8(kAttackLevelByte, static_cast<std::uint8_t>(kAttackSecond));
    passed = check(held.layer(kLayer) == edited,
                   "layer 2 holds the last on-line level and attack level and nothing else changed") &&
             passed;
    return check(held.layer(0) == before.layer(0) && held.layer(2) == before.layer(2),
                 "layers 1 and 3 are unchanged") &&
           passed;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    const sim::ProgramMemory before = layer_page_jack::program();
    program.instrument().store.editPrograms[kChannel] = before;
    program.instrument().store.sections[jack_program::summaryKey(kChannel)] = layerSummary();
    program.instrument().store.sections[kAlgorithmKey] = algorithm();
    if (!check(program.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) return 1;

    bool layerAsked = false;
    bool algorithmAsked = false;
    std::vector<sim::Bytes> controllers;
    for (const sim::Bytes& m : program.received()) {
        layerAsked = layerAsked || jack_program::isEditRequest(m, 2, kChannel, 1, kLayer);
        algorithmAsked = algorithmAsked || jack_program::isEditRequest(m, 5, kChannel, 1, kLayer);
        if (isController(m)) controllers.push_back(m);
    }
    const std::vector<sim::Bytes> expected = onLineChanges();

    bool passed = check(layerAsked && algorithmAsked, "the editor asked for layer 2 and its algorithm");
    passed = check(controllers == expected, "exactly the level, attack level and LFO rate changes came, byte for byte") &&
             passed;
    passed = check(program.instrument().parameterChanges == kReadChanges,
                   "they read as those changes of layer 2, at their addresses, with their values") &&
             passed;
    if (controllers != expected) {
        for (const sim::Bytes& m : controllers) std::printf("instrument: got %02X %02X %02X\n", m.u8(0), m.u8(1), m.u8(2));
    }
    passed = layersAsExpected(program.instrument().store.editPrograms[kChannel], before) && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
