// Sending a bank of 128 programs of 32 layers to the simulated instrument over JACK with jackd's
// defaults, as the transmit dialog sends it, in the helper program that starts the server and the
// instrument (programs/bank_send_over_jack.cpp), against the time the bank's bytes take on the wire
// at USB-MIDI speed.
//
// Every message of the bank waits for the instrument's acknowledgement of the one before; each such
// round trip takes the JACK server's cycles. The bench's instrument answers from its own thread,
// so its answer may miss its output port's run in the cycle the message came in and leave in the
// next, and the next message in the cycle after that: two cycles a message, the floor each row
// holds the cycles a message took against. Where the answer makes that run a message takes fewer:
// one cycle when it is no more than half the port's buffer, two when it is more, as the queue hands
// a port no more than one buffer over two cycles in a row.
//
// What the instrument received is counted there (messages, bytes, a hash) and held against what
// the editor's send tap saw: a row whose counts disagree fails.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "largest_data_folder.h"
#include "paired_ratio.h"
#include "wire_time.h"

namespace {

constexpr double kTarget = 2;
constexpr double kFloorCycles = 2;        // a message and its acknowledgement answered from a thread
constexpr double kFloorTarget = 1.05;
constexpr double kCableMicrosPerByte = 320;  // the queue's former pace: a MIDI cable's

}  // namespace

namespace {

// The row of one server: jackd's defaults, or the server options given.
void sendBank(benchmark::State& state, const std::string& server, const std::vector<std::string>& options) {
    bench::largestDataFolder();  // the helper takes its 32-layer program from the folder's kind of store
    bench::Figures figures;
    for (auto _ : state) {
        figures = bench::runFigures("zr5_bench_bank_send", options);
        state.SetIterationTime(figures.count("send_ms") != 0 ? figures["send_ms"] / 1000 : 0);
    }
    if (figures.count("send_ms") == 0) {
        state.SkipWithError("the bank send over JACK did not run or did not end (is jackd installed?)");
        return;
    }
    if (figures["counts_match"] != 1) {
        const std::string lost = "THE INSTRUMENT DID NOT RECEIVE WHAT THE EDITOR SENT over JACK, " + server +
                                 ": the editor sent " + std::to_string(static_cast<long>(figures["editor_messages"])) +
                                 " messages, " + std::to_string(static_cast<long>(figures["editor_bytes"])) +
                                 " bytes; the instrument received " +
                                 std::to_string(static_cast<long>(figures["instrument_messages"])) + " messages, " +
                                 std::to_string(static_cast<long>(figures["instrument_bytes"])) + " bytes" +
                                 (figures["editor_hash"] != figures["instrument_hash"] ? ", other bytes" : "");
        std::fprintf(stderr, "%s\n", lost.c_str());
        bench::reportNote(lost);
        state.SkipWithError(lost.c_str());
        return;
    }
    const auto bytes = static_cast<std::size_t>(figures["bytes"]);
    const double messages = figures["messages"];
    const double cycleMs = figures["cycle_us"] / 1000;
    bench::reportPair(state, {"send a bank of 128 programs of 32 layers over JACK, " + server,
                              "its bytes on the wire, USB-MIDI", figures["send_ms"], bench::usbWireMs(bytes),
                              options.empty() ? kTarget : 0});
    bench::reportPair(state, {"  cycles of the server a message took", "the floor, one round trip from a thread",
                              figures["send_ms"] / messages / cycleMs, kFloorCycles, kFloorTarget, "cycles",
                              "cycles"});
    bench::reportFigure("  the same bytes at a MIDI cable's pace, acknowledgements left out",
                        static_cast<double>(bytes) * kCableMicrosPerByte / 1000, "ms");
    bench::reportNote("bank send over JACK, " + server + ": " + std::to_string(bytes) + " bytes in " +
                      std::to_string(static_cast<int>(messages)) + " messages, each waiting for its acknowledgement; " +
                      "a cycle of " + std::to_string(figures["cycle_us"] / 1000).substr(0, 5) +
                      " ms, a MIDI buffer of " + std::to_string(static_cast<int>(figures["midi_buffer"])) +
                      " bytes a cycle (at most " +
                      std::to_string(static_cast<int>(figures["midi_buffer"] / cycleMs)) + " bytes a millisecond)");
    bench::reportNote("  counted at the instrument: " +
                      std::to_string(static_cast<long>(figures["instrument_messages"])) + " messages, " +
                      std::to_string(static_cast<long>(figures["instrument_bytes"])) + " bytes, hash " +
                      std::to_string(static_cast<unsigned long>(figures["instrument_hash"])) +
                      ", the same as the editor's send tap");
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["messages"] = messages;
}

}  // namespace

static void BM_SendBank128ProgramsOverJackVsWire(benchmark::State& state) {
    sendBank(state, "jackd's defaults", {});
}
BENCHMARK(BM_SendBank128ProgramsOverJackVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The same on a server of 256 frames a cycle (5.3 ms), a setting musicians use, with its default
// MIDI buffer.
static void BM_SendBank128ProgramsOver256FramesJackVsWire(benchmark::State& state) {
    sendBank(state, "256 frames a cycle", {"256"});
}
BENCHMARK(BM_SendBank128ProgramsOver256FramesJackVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The same on a server as set up for playing live: 64 frames a cycle (1.3 ms) and MIDI buffers of
// 64 KiB; what the port takes is measured from it as from any other.
static void BM_SendBank128ProgramsOverLowLatencyJackVsWire(benchmark::State& state) {
    sendBank(state, "64 frames a cycle, 64 KiB MIDI buffer", {"64", "8192"});
}
BENCHMARK(BM_SendBank128ProgramsOverLowLatencyJackVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
