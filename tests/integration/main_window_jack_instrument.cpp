// The simulated instrument of the JACK main window test (see main_window_jack_session.h). It serves
// until the editor sends MIDI Stop, then checks what it received: the identity request, the program
// change to the chosen program on the current channel and the request of that program's layer
// summary. Exits 0 when all came; 1 otherwise or when no Stop came in time.

#include <cstdio>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "main_window_jack_session.h"

using namespace main_window_jack;
using jack_instrument::check;
using jack_instrument::isIdentityRequest;

namespace {

int bank() { return kChosenId / 128; }
int number() { return kChosenId % 128; }

bool ours(const sim::Bytes& m) {
    return m.size() > 5 && m.u8(0) == 0xF0 && m.u8(1) == sim::kMaker && m.u8(2) == sim::kFrameModel;
}

// F0 07 18 device 20 channel bank number F7
bool isProgramChange(const sim::Bytes& m) {
    return ours(m) && m.size() == 9 && m.u8(4) == 0x20 && m.u8(5) == kChannel && m.u8(6) == bank() && m.u8(7) == number();
}

// F0 07 18 device domain bank number mode segment instance function ... F7: a request (function 0)
// of the program domain (2), segment 3 (the layer summary).
bool isSummaryRequest(const sim::Bytes& m) {
    return ours(m) && m.size() >= 12 && m.u8(4) == 2 && m.u8(5) == bank() && m.u8(6) == number() && m.u8(8) == 3 &&
           m.u8(10) == 0;
}

sim::ProgramMemory named(const sim::ProgramParts& parts, const std::string& name) {
    sim::ProgramMemory program(parts);
    program.setName(name);
    return program;
}

// A program whose layers carry the names given (a layer block holds its name at byte 290).
sim::ProgramParts withLayerNames(sim::ProgramParts parts, const std::vector<std::string>& names) {
    for (std::size_t k = 0; k < names.size() && k < parts.layers.size(); ++k) {
        const sim::Bytes field = sim::nameField(names[k], 20);
        for (std::size_t i = 0; i < field.size(); ++i) parts.layers[k].setU8(290 + i, field.u8(i));
    }
    return parts;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    sim::InstrumentStore& store = program.instrument().store;
    store.putProgram(kChosenId, named(sim::sampleProgram(kChosenId, 2), kInstrumentName));
    store.putProgram(kOrganId, named(sim::sampleProgram(kOrganId, 1, true), kOrganName));
    const int strings = static_cast<int>(kStringsLayers.size());
    store.putProgram(kStringsId, named(withLayerNames(sim::sampleProgram(kStringsId, strings), kStringsLayers), kStringsName));
    const bool stopped = program.serveUntilStop(std::chrono::seconds(100));
    if (!check(stopped, "the editor said stop")) return 1;

    const auto& received = program.received();
    std::size_t change = received.size();
    bool identity = false;
    bool summary = false;
    for (std::size_t i = 0; i < received.size(); ++i) {
        identity = identity || isIdentityRequest(received[i]);
        if (change == received.size() && isProgramChange(received[i])) change = i;
        summary = summary || (i > change && isSummaryRequest(received[i]));
    }
    bool passed = check(identity, "the editor asked who is there");
    passed = check(change < received.size(), "the chosen program was changed to on the current channel") && passed;
    passed = check(summary, "then its layer summary was asked for") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
