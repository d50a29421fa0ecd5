// Receiving a range of stored programs from the simulated instrument over JACK with jackd's
// defaults, as MIDI > Receive Data > Programs receives it, in the helper program that starts the
// server and the instrument (programs/range_receive_over_jack.cpp): from the dialog's start until
// the transfer has ended and the store holds what arrived. The absolute time is the user's wait;
// it is paired with the time the bytes exchanged (the editor's opens and reads, the instrument's
// infos, refusals and data) take on the wire at USB-MIDI speed.
//
// Each open and each read waits for the instrument's answer; each such round trip takes the JACK
// server's cycles (see send_bench.cpp): one where the answer is short and makes its port's run in
// the cycle the request came in, more where it is longer than the port's MIDI buffer takes in a
// cycle, as a stretch of a program's data is. The cycles a request took are shown beside the row.
//
// A row fails when the store does not hold what the instrument holds (the stored programs with the
// instrument's bytes, the empty slots emptied) or when what the instrument received is not what
// the editor's send tap saw.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "largest_data_folder.h"
#include "paired_ratio.h"
#include "wire_time.h"

namespace {

void failRow(benchmark::State& state, const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    bench::reportNote(why);
    state.SkipWithError(why.c_str());
}

void receiveRange(benchmark::State& state, const std::string& job, const std::vector<std::string>& arguments) {
    bench::largestDataFolder();  // the helper takes its 32-layer program from the folder's kind of store
    bench::Figures figures;
    for (auto _ : state) {
        figures = bench::runFigures("zr5_bench_range_receive", arguments);
        state.SetIterationTime(figures.count("receive_ms") != 0 ? figures["receive_ms"] / 1000 : 0);
    }
    if (figures.count("receive_ms") == 0)
        return failRow(state, job + ": the receive over JACK did not run or did not end (is jackd installed?)");
    if (figures["store_ok"] != 1)
        return failRow(state, "THE STORE DOES NOT HOLD WHAT THE INSTRUMENT HOLDS after: " + job);
    if (figures["counts_match"] != 1)
        return failRow(state, "THE INSTRUMENT DID NOT RECEIVE WHAT THE EDITOR SENT over JACK in: " + job);
    const auto bytes = static_cast<std::size_t>(figures["sent_bytes"] + figures["answer_bytes"]);
    const double requests = figures["opens"] + figures["reads"];
    const double cycleMs = figures["cycle_us"] / 1000;
    bench::reportPair(state, {job + ", jackd's defaults", "its bytes on the wire, USB-MIDI", figures["receive_ms"],
                              bench::usbWireMs(bytes)});
    bench::reportFigure("  cycles of the server a request took", figures["receive_ms"] / requests / cycleMs, "cycles");
    bench::reportFigure("  until the dialog closed (its close delay after the end)", figures["closed_ms"], "ms");
    bench::reportNote(job + ": " + std::to_string(static_cast<int>(figures["taken"])) + " programs taken, " +
                      std::to_string(static_cast<int>(figures["empty"])) + " ids empty; " +
                      std::to_string(static_cast<int>(figures["opens"])) + " opens and " +
                      std::to_string(static_cast<int>(figures["reads"])) + " reads, " +
                      std::to_string(static_cast<long>(figures["sent_bytes"])) + " bytes, answered in " +
                      std::to_string(static_cast<long>(figures["answer_messages"])) + " messages, " +
                      std::to_string(static_cast<long>(figures["answer_bytes"])) + " bytes; a cycle of " +
                      std::to_string(cycleMs).substr(0, 5) + " ms, a MIDI buffer of " +
                      std::to_string(static_cast<int>(figures["midi_buffer"])) + " bytes a cycle");
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["requests"] = requests;
}

}  // namespace

// Ids 1153 to 1280, none of which the instrument holds: it refuses every open as an empty slot.
static void BM_ReceiveRange128EmptySlotsOverJackVsWire(benchmark::State& state) {
    receiveRange(state, "receive 128 empty slots over JACK", {"1153", "1280", "none"});
}
BENCHMARK(BM_ReceiveRange128EmptySlotsOverJackVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Ids 1153 to 1216, of which the instrument holds every other one (1154, 1156, ... 1216), each a
// program of 32 layers read in stretches.
static void BM_ReceiveRange64SlotsEveryOtherStoredOverJackVsWire(benchmark::State& state) {
    receiveRange(state, "receive 64 slots over JACK, every other one stored", {"1153", "1216", "every-other"});
}
BENCHMARK(BM_ReceiveRange64SlotsEveryOtherStoredOverJackVsWire)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
