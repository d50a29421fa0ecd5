// Receiving a 32-layer program and a 16-zone Multi into the edit buffers through the inbound
// router, against the time their bytes take on the wire (no window is open).

#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "instrument_messages.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup/setup_in_edit.h"
#include "paired_ratio.h"
#include "wire_time.h"

namespace {

// Passes over the whole message list in one measurement; the row shows their median, the time of
// one pass and not of all 21.
constexpr int kRuns = 21;
constexpr int kChannel = 0;

// Hands the messages to the router one by one in list order, on the calling thread.
void receiveAll(const bench::Messages& messages) {
    for (const platform::ByteBuffer& message : messages) ZR5_MIDI_Module::SysexFilter(message);
}

// `receiveMs` is the time of one pass, so `bytes` must be the count of that same message list, not
// multiplied by kRuns.
void pairWithWire(benchmark::State& state, const std::string& job, double receiveMs, std::size_t bytes) {
    bench::reportPair(state, {job, "its bytes on the wire, USB-MIDI", receiveMs, bench::usbWireMs(bytes)});
    bench::reportFigure("  the same bytes on a MIDI cable", bench::cableWireMs(bytes), "ms");
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

static void BM_ReceiveProgram32LayersVsWire(benchmark::State& state) {
    bench::prepareReceiveSide();
    const bench::Messages& frames = bench::programReadFrames(kChannel);
    double receiveMs = 0;
    for (auto _ : state) {
        receiveMs = bench::medianMs(kRuns, [&] { receiveAll(frames); });
        // The library takes seconds: a median of 5 ms is handed over as 0.005.
        state.SetIterationTime(receiveMs / 1000);
    }
    // Reads the buffer of the channel the frames were requested for, as the last pass left it.
    // SkipWithError only marks the run as failed and returns, so the pair below is still reported.
    if (editState().ZR5EDIT[kChannel]->ProgramLayerNo != 32) state.SkipWithError("the program was not taken");
    pairWithWire(state, "receive a 32-layer program (router)", receiveMs, bench::byteCount(frames));
}
// One iteration, as medianMs already repeats the work; without the fixed count the library would
// choose its own.
BENCHMARK(BM_ReceiveProgram32LayersVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_ReceiveSetup16ZonesVsWire(benchmark::State& state) {
    bench::prepareReceiveSide();
    const bench::Messages& frames = bench::setupReadFrames();
    double receiveMs = 0;
    for (auto _ : state) {
        receiveMs = bench::medianMs(kRuns, [&] { receiveAll(frames); });
        state.SetIterationTime(receiveMs / 1000);
    }
    // The Multi has one edit buffer, with no channel index.
    if (editState().ZR5SET.NoOfZones != 16) state.SkipWithError("the Multi was not taken");
    pairWithWire(state, "receive a 16-zone Multi (router)", receiveMs, bench::byteCount(frames));
}
BENCHMARK(BM_ReceiveSetup16ZonesVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
