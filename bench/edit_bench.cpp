// One layer edit of a 32-layer program in edit, on line, from the call to the bytes handed to the
// output, against the time those bytes take on the wire at USB-MIDI speed.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "codec/codec_state.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_dispatch.h"
#include "instrument_messages.h"
#include "midi/ports/midi_osx_output.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "model/objects/edit_state.h"
#include "model/objects/program_in_edit.h"
#include "paired_ratio.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "wire_time.h"

namespace {

constexpr int kRuns = 1001;
constexpr int kChannel = 0;
constexpr int kLayer = 31;        // the last layer of the program
constexpr int kGain = 76;         // the layer's gain, in dB
constexpr int kGains[] = {-6, -5};
constexpr double kEditTarget = 0.5;  // of the wire time of the bytes sent

}  // namespace

static void BM_LayerEditVsWire(benchmark::State& state) {
    platform::ManualClock clock;
    platform::setTimerFactory(&clock);
    bench::prepareReceiveSide();
    for (const platform::ByteBuffer& frame : bench::programReadFrames(kChannel)) ZR5_MIDI_Module::SysexFilter(frame);
    editState().CUR_CHANNEL = kChannel;
    codecState().OFF_LINE = false;
    editState().offline = true;  // on line: an edit made off line sends nothing
    std::size_t sentBytes = 0;
    int sentMessages = 0;
    MIDI_OSX_Module::setSendTap([&](const platform::ByteBuffer& message, bool) {
        sentBytes += message.size();
        ++sentMessages;
    });
    int edits = 0;
    const auto edit = [&] {
        const int value = kGains[edits++ % 2];
        New_ProgramModule::PRG_LAY_SET(kChannel, kLayer, kGain, value);
        Layer_Module::LAY_Parameter(kChannel, kLayer, kGain, value);
    };
    double editMs = 0;
    for (auto _ : state) {
        editMs = bench::medianMs(kRuns, edit);
        state.SetIterationTime(editMs / 1000);
    }
    MIDI_OSX_Module::setSendTap(nullptr);
    resetEditingState();
    codecState().OFF_LINE = true;
    editState().offline = false;
    platform::setTimerFactory(nullptr);
    if (sentMessages == 0) {
        state.SkipWithError("the edit sent nothing");
        return;
    }
    const std::size_t bytesPerEdit = sentBytes / static_cast<std::size_t>(edits);
    bench::reportPair(state, {"a layer edit, call to output (32 layers)", "its bytes on the wire, USB-MIDI",
                              editMs * 1000, bench::usbWireMs(bytesPerEdit) * 1000, kEditTarget, "us"});
    bench::reportFigure("  the same bytes on a MIDI cable", bench::cableWireMs(bytesPerEdit) * 1000, "us");
    state.counters["bytes_per_edit"] = static_cast<double>(bytesPerEdit);
    state.counters["messages_per_edit"] = static_cast<double>(sentMessages) / edits;
}
BENCHMARK(BM_LayerEditVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
