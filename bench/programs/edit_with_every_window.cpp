// One layer edit with every editor window open: the editor starts as it does for the user (the
// splash's ticks called one after another, the data folder of the preferences folder loaded, the
// main window shown), a 32-layer program of the store comes in as the instrument sends it, and then
// every editor window that can be open with the others is opened through the command that opens it
// in the program (the menus' and the pages' buttons' doors, the developer menu bar's too), the
// layer page on the layer edited (every_window.h; every_window.cpp lists them and the windows left
// out, and why).
//
// Then the edit of the layer's gain is made many times, on line, as the layer page's Level slider
// makes it (its descriptor takes the value, stores, sends and shows it), and each edit is timed with
// the events it posted handled until none is left: the repaints it asked for, the windows painting
// into their backing stores and flushing them. Timers do not run then: the windows' own later
// requests would wait for an instrument that is not there. The clocks' own cost (the median of
// readings around nothing) is taken off the medians. Prints the median CPU time and wall time of
// one edit with its repaints, the bytes and messages it hands the output, how many windows were
// open, the median CPU time of the edit call alone and of the posted events it left, and the paint
// events the widgets got for one edit: "edit_cpu_us=… edit_wall_us=… bytes_per_edit=…
// messages_per_edit=… windows=… editor_windows=… call_cpu_us=… posted_cpu_us=… paints_per_edit=…".
// With ZR5_BENCH_LIST_WINDOWS set, the windows shown are listed on the error output.
//
// MIDI is the off-line client, so no port of a MIDI service that may run on the machine is opened;
// the bytes of an edit are taken at the output's tap.

#include <QApplication>
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "codec/codec_state.h"
#include "editor_application.h"
#include "every_window.h"
#include "midi/ports/midi_osx_output.h"
#include "model/objects/edit_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "process_figures.h"

namespace {

using bench_child::EventCounter;
using bench_child::handlePosted;
using bench_child::median;
using bench_child::threadCpuSeconds;

constexpr int kChannel = bench_child::kEveryWindowChannel;
constexpr int kLayer = bench_child::kEveryWindowLayer;
constexpr int kGain = 76;            // the layer's gain, in dB
constexpr int kGains[] = {-6, -5};
constexpr int kEdits = 4001;

// The clocks' own cost: the median of the readings around nothing, CPU and wall.
std::pair<double, double> clockReadings() {
    std::vector<double> cpu;
    std::vector<double> wall;
    cpu.reserve(kEdits);
    wall.reserve(kEdits);
    for (int i = 0; i < kEdits; ++i) {
        const double cpuFrom = threadCpuSeconds();
        const auto wallFrom = std::chrono::steady_clock::now();
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallFrom).count());
        cpu.push_back(threadCpuSeconds() - cpuFrom);
    }
    return {median(cpu), median(wall)};
}

// The times of the edits, in seconds: each edit with what it posted (CPU and wall), the call alone
// and what it posted alone.
struct EditTimes {
    std::vector<double> cpu, wall, call, posted;
};

// The edits, timed one by one, then the figures; ends the process.
[[noreturn]] void measure(int windowsBefore) {
    const int windows = bench_child::visibleWindows();
    bench_child::printWindows();
    std::size_t sentBytes = 0;
    int sentMessages = 0;
    codecState().OFF_LINE = false;
    editState().offline = true;  // on line: an edit made off line sends nothing
    MIDI_OSX_Module::setSendTap([&](const platform::ByteBuffer& message, bool) {
        sentBytes += message.size();
        ++sentMessages;
    });
    const auto [cpuReading, wallReading] = clockReadings();
    StSVirPRGCont& gain = *New_ProgramModule::layerControl(kGain);
    EventCounter counter;
    handlePosted(counter);
    QCoreApplication::instance()->installEventFilter(&counter);
    EditTimes times;
    long paints = 0;
    for (int edit = 0; edit < kEdits; ++edit) {
        const int value = kGains[edit % 2];
        const long paintsFrom = counter.paints;
        const double cpuFrom = threadCpuSeconds();
        const auto wallFrom = std::chrono::steady_clock::now();
        gain.PutValue(kChannel, kLayer, value);
        const double called = threadCpuSeconds();
        handlePosted(counter);
        const double cpuTo = threadCpuSeconds();
        times.wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallFrom).count());
        times.cpu.push_back(cpuTo - cpuFrom);
        times.call.push_back(called - cpuFrom);
        times.posted.push_back(cpuTo - called);
        paints += counter.paints - paintsFrom;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    MIDI_OSX_Module::setSendTap(nullptr);
    char figures[320];
    std::snprintf(figures, sizeof figures,
                  " edit_cpu_us=%.3f edit_wall_us=%.3f bytes_per_edit=%.3f messages_per_edit=%.3f windows=%d"
                  " editor_windows=%d call_cpu_us=%.3f posted_cpu_us=%.3f paints_per_edit=%.3f",
                  (median(times.cpu) - cpuReading) * 1e6, (median(times.wall) - wallReading) * 1e6,
                  static_cast<double>(sentBytes) / kEdits, static_cast<double>(sentMessages) / kEdits, windows,
                  windows - windowsBefore, (median(times.call) - cpuReading) * 1e6,
                  (median(times.posted) - cpuReading) * 1e6, static_cast<double>(paints) / kEdits);
    bench_child::printFigures(figures);
    std::_Exit(sentMessages > 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    bench_child::EditorApplication application(argc, argv);
    if (!bench_child::startWithProgramWithLayers()) return 1;
    bench_child::openEveryWindow(measure);
    return 1;  // measure() ends the process
}
