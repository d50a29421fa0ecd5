// The simulated instrument of the JACK organ-mode editor test (see organ_editor_jack_session.h).
// It serves the organ-mode program in edit until the editor sends MIDI Stop, then checks that the
// program's common block, layer summary, organ block, layer 0 and parameter table were each asked
// for once, that the controller messages it received are exactly the 16' drawbar's parameter
// change, and that of its copy's organ block only that drawbar's byte changed, to the position the
// drag set. Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "organ_editor_jack_session.h"
#include "support/simulated_instrument.h"

using namespace organ_editor_jack;
using jack_instrument::check;

namespace {

bool isEditRequest(const sim::Bytes& m, int segment) { return jack_program::isEditRequest(m, 2, kChannel, segment); }

bool isController(const sim::Bytes& m) { return m.size() == 3 && (m.u8(0) & 0xF0) == 0xB0; }

constexpr int kCommonSegment = 0, kLayerSegment = 1, kOrganSegment = 2, kSummarySegment = 3, kTableSegment = 5;

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    const sim::ProgramMemory before = organ_editor_jack::program();
    program.instrument().store.editPrograms[kChannel] = before;
    if (!check(program.serveUntilStop(std::chrono::seconds(100)), "the editor said stop")) {
        const std::vector<sim::Bytes>& got = program.received();
        for (std::size_t i = got.size() > 6 ? got.size() - 6 : 0; i < got.size(); ++i) {
            std::printf("instrument: late %zu:", i);
            for (std::size_t k = 0; k < got[i].size() && k < 14; ++k) std::printf(" %02X", got[i].u8(k));
            std::printf("\n");
        }
        return 1;
    }

    constexpr std::array<std::pair<int, const char*>, 5> kSections{{{kCommonSegment, "common block"},
                                                                    {kSummarySegment, "layer summary"},
                                                                    {kOrganSegment, "organ block"},
                                                                    {kLayerSegment, "layer 0"},
                                                                    {kTableSegment, "parameter table"}}};
    std::array<int, 5> asked{};
    std::vector<sim::Bytes> controllers;
    for (const sim::Bytes& m : program.received()) {
        for (std::size_t k = 0; k < kSections.size(); ++k) asked[k] += isEditRequest(m, kSections[k].first) ? 1 : 0;
        if (isController(m)) controllers.push_back(m);
    }
    bool passed = true;
    for (std::size_t k = 0; k < kSections.size(); ++k) {
        if (asked[k] != 1) std::printf("instrument: the %s was asked for %d times\n", kSections[k].second, asked[k]);
        passed = passed && asked[k] == 1;
    }
    passed = check(passed, "the editor asked once each for the common block, the layer summary, the organ block, "
                           "layer 0 and the parameter table");
    passed = check(controllers == drawbarChange(), "exactly the drawbar's parameter change came, byte for byte") && passed;
    if (controllers != drawbarChange()) {
        for (const sim::Bytes& m : controllers) std::printf("instrument: got %02X %02X %02X\n", m.u8(0), m.u8(1), m.u8(2));
    }
    sim::Bytes expected = before.organ();
    expected.setU8(kDrawbar, static_cast<std::uint8_t>(kHeldPulledIn));
    const sim::Bytes held = program.instrument().store.editPrograms[kChannel].organ();
    passed = check(held == expected, "the organ block holds the drawbar pulled in, and nothing else changed") && passed;
    if (held != expected) std::printf("instrument: drawbar byte %d\n", held.u8(kDrawbar));
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
