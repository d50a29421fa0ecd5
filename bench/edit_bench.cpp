// One layer edit of a 32-layer program in edit, on line, from the call to the bytes handed to the
// output and the events it posted handled (with windows open, the repaints it causes), against the
// time those bytes take on the wire at USB-MIDI speed: with no window open, in this process, and
// with every editor window open, in the editor started as a helper program
// (programs/edit_with_every_window.cpp), its CPU time; that one also on the X display where one is
// there (on_the_display.h).

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "codec/codec_state.h"
#include "editing/core/state/editing_state.h"
#include "editing/layer/layer_dispatch.h"
#include "instrument_messages.h"
#include "largest_data_folder.h"
#include "midi/ports/midi_osx_output.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "on_the_display.h"
#include "paired_ratio.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "wire_time.h"
#include "support/write_seam.h"

namespace {

constexpr int kRuns = 1001;
constexpr int kChannel = 0;
constexpr int kLayer = 31;        // the last layer of the program
constexpr int kGain = 76;         // the layer's gain, in dB
constexpr int kGains[] = {-6, -5};
constexpr double kEditTarget = 0.5;  // of the wire time of the bytes sent
constexpr double kEveryWindowTarget = 10;  // the same, with every editor window open
constexpr int kChildRuns = 3;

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
    bench::offscreenApplication();  // what the edit posts is handled with it
    QCoreApplication::sendPostedEvents();
    int edits = 0;
    const auto edit = [&] {
        const int value = kGains[edits++ % 2];
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, kGain, value);
        Layer_Module::LAY_Parameter(kChannel, kLayer, kGain, value);
        QCoreApplication::sendPostedEvents();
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
    bench::reportPair(state, {"a layer edit, call to output and posted events (32 layers)",
                              "its bytes on the wire, USB-MIDI", editMs * 1000, bench::usbWireMs(bytesPerEdit) * 1000,
                              kEditTarget, "us"});
    bench::reportFigure("  the same bytes on a MIDI cable", bench::cableWireMs(bytesPerEdit) * 1000, "us");
    state.counters["bytes_per_edit"] = static_cast<double>(bytesPerEdit);
    state.counters["messages_per_edit"] = static_cast<double>(sentMessages) / edits;
}
BENCHMARK(BM_LayerEditVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

namespace {

// The edit with every editor window open, the helper run with the settings given ("" and none:
// offscreen); `where` names the platform in the rows.
void editEveryWindow(benchmark::State& state, const std::vector<std::string>& environment, const std::string& where) {
    bench::largestDataFolder();  // the store the helper's start-up loads holds 32-layer programs
    bench::Figures figures;
    for (auto _ : state) {
        std::vector<bench::Figures> runs;
        for (int i = 0; i < kChildRuns; ++i) runs.push_back(bench::runFigures("zr5_bench_edit_windows", {}, environment));
        figures = bench::medians(runs);
        state.SetIterationTime(figures.count("edit_cpu_us") != 0 ? figures["edit_cpu_us"] / 1e6 : 0);
    }
    if (figures.count("bytes_per_edit") == 0 || figures["bytes_per_edit"] <= 0) {
        state.SkipWithError("the editor with every window open did not run or sent nothing");
        return;
    }
    const auto bytesPerEdit = static_cast<std::size_t>(figures["bytes_per_edit"] + 0.5);
    const int windows = static_cast<int>(figures["windows"]);
    bench::reportPair(state, {"a layer edit and its repaints, every editor window open (" + std::to_string(windows) +
                                  " windows), CPU" + where,
                              "its bytes on the wire, USB-MIDI", figures["edit_cpu_us"],
                              bench::usbWireMs(bytesPerEdit) * 1000, kEveryWindowTarget, "us", "windows"});
    bench::reportFigure("  the same, wall" + where, figures["edit_wall_us"], "us");
    bench::reportFigure("  the edit call alone, CPU" + where, figures["call_cpu_us"], "us");
    bench::reportFigure("  the repaints it caused alone, CPU" + where, figures["posted_cpu_us"], "us");
    char paints[32];
    std::snprintf(paints, sizeof paints, "%.1f", figures["paints_per_edit"]);
    bench::reportNote("every editor window open" + where + ": " + std::to_string(windows) + " windows shown, " +
                      std::to_string(static_cast<int>(figures["editor_windows"])) + " of them editor windows" +
                      " opened over the main window; " + paints + " widgets painted for one edit");
    state.counters["paints_per_edit"] = figures["paints_per_edit"];
    state.counters["windows"] = windows;
    state.counters["bytes_per_edit"] = static_cast<double>(bytesPerEdit);
}

}  // namespace

static void BM_LayerEditEveryWindowVsWire(benchmark::State& state) { editEveryWindow(state, {}, ""); }
BENCHMARK(BM_LayerEditEveryWindowVsWire)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_LayerEditEveryWindowOnTheDisplayVsWire(benchmark::State& state) {
    editEveryWindow(state, bench::onTheDisplay(), ", X display");
}
[[maybe_unused]] static const bool kEditOnTheDisplay =
    bench::registerOnTheDisplay("BM_LayerEditEveryWindowOnTheDisplayVsWire", &BM_LayerEditEveryWindowOnTheDisplayVsWire);
