// One layer edit with every editor window open: the editor starts as it does for the user (the
// splash's ticks called one after another, the data folder of the preferences folder loaded, the
// main window shown), a 32-layer program of the store comes in as the instrument sends it, and then
// every editor window that can be open with the others is opened through the command that opens it
// in the program (the menus' and the pages' buttons' doors, the developer menu bar's too), the
// layer page on the layer edited. openings() lists them and the windows left out, and why.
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
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/all_data_loader_opener.h"
#include "app/commands/arrangement_loader_opener.h"
#include "app/shell/app_windows.h"
#include "app/shell/data_folder_load.h"
#include "app/start/program_start.h"
#include "codec/codec_state.h"
#include "editor_application.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/program/commands/navigation_commands.h"
#include "editing/setup/base/pattern_choosers.h"
#include "editors/effects/box_dialogs/effect_modulation_window.h"
#include "editors/effects/chain/further_parameters_window.h"
#include "editors/program/common/program_common_page_targets.h"
#include "editors/program/layer_mixer/layer_mixer_window.h"
#include "editors/program/layer_mixer/layer_table_window.h"
#include "editors/program/layer_page/layer_page_model.h"
#include "editors/setup/zone/setup_zone_page_calls.h"
#include "files/records/file_state.h"
#include "loaders/load_all/load_all_dialog.h"
#include "midi/ports/inbound_entry.h"
#include "midi/ports/midi_osx_output.h"
#include "midi/protocol/views/parameter_monitor.h"
#include "model/core/change_hub.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/views/transfer_window_views.h"
#include "params/control/choosers.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/dialogs/problem.h"
#include "process_figures.h"
#include "program_frames.h"

namespace {

constexpr int kChannel = 0;
constexpr int kLayers = 32;
constexpr int kLayer = kLayers - 1;  // the last layer of the program
constexpr int kGain = 76;            // the layer's gain, in dB
constexpr int kGains[] = {-6, -5};
constexpr int kEdits = 4001;
constexpr int kKey = 60;  // the key of the key-trigger editor

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

template <class Door>
Door& door() {
    Door* found = changeHub().view<Door>();
    if (found == nullptr) {
        std::fprintf(stderr, "a door that opens windows is not attached\n");
        std::_Exit(1);
    }
    return *found;
}

// An opening, and whether it runs a modal loop (the steps after it then run in that loop).
struct Opening {
    std::function<void()> open;
    bool modal = false;
};

// Hands the editor a whole program for the channel's edit buffer, as the instrument sends it.
void receiveProgram(const ObjProgramClass& program, int channel) {
    for (const platform::ByteBuffer& frame : bench::programFrames(program, channel)) ZR5_MIDI_Module::SysexFilter(frame);
}

// The all-data loader as the user reaches it: "Save All Data As..." writes the file, "Load All
// Data..." reads it back, and "Custom" of the load-mode dialog shows the loader window.
void showAllDataLoader() {
    static platform::ScriptedFileDialogs files;
    const char* folder = std::getenv("XDG_CONFIG_HOME");
    files.answers = {std::string(folder != nullptr ? folder : "/tmp") + "/every window"};
    platform::setFileDialogs(&files);
    app::windows().Save_All_As(true, "every window");
    files.answers = {fileState().FILEMANFileName};  // the name saved, with its extension
    QTimer::singleShot(0, [] {
        if (SelectLoadALL* dialog = SelectLoadALL::existing()) dialog->PushB(SelectLoadALLModel::kCustom).click();
    });
    app::windows().Show(app::kAllDataLoaderWindow);
    platform::setFileDialogs(nullptr);
}

// The editor windows, opened as the program opens them: the menus (the developer menu bar's too),
// the pages' buttons and menus. First the parameter monitor, which an organ-mode edit opens while
// the Debug menu's switch is on and which stays open; then the windows of channel 1's program, the
// layer page on the layer edited. The effect chain editor and its modulation window are modal: what
// follows each runs in its loop, as the user's work would.
//
// Not among them, as they cannot be open with the others: the organ-mode editor and its
// percussion window (they close once a program that is not organ-mode is shown, as the one edited
// here); the windows that close or hide once another window is in front (the learn dialogs, the
// rename popup, the value pickers, the opacity pop-up, the spoken interface's menu, the about box);
// the application-modal windows (the receive and transmit range dialogs, the setup, song and chain
// choosers: no other window opens while one is shown, and the chain editor hides the chain
// chooser); the dialogs that run a modal loop of their own and open nothing further (the write
// dialogs, the box picker, preset chooser, function and LFO windows, box transfer, program
// properties, algorithm bank, load mode and destination choosers); the transfer windows (progress,
// wait, status line), which show only while a transfer or a message lasts; and the spoken
// interface's paste window and the control property window, which nothing in this edition opens.
std::vector<Opening> openings() {
    using app::windows;
    return {
        {[] {
            TransferStatus::ToggleParameterMonitor();
            Debug_Module::ShowParameterMessage(0);  // what an organ-mode edit sent
        }},
        {[] { platform::show(CommandModule::Edit_Program(kChannel, true)); }},
        {[] { door<ProgramCommonPage::ProgramCommonCommands>().ShowKeyZones(); }},
        {[] { door<ProgramCommonPage::ProgramCommonCommands>().ShowControls(); }},
        {[] { door<ProgramCommonPage::ProgramCommonCommands>().ShowLayerMonitor(); }},
        {[] { door<ProgramCommonPage::ProgramCommonCommands>().ShowDrumPads(); }},
        {[] { windows().Show(kLayerTableWindow); }},
        {[] { windows().Show(kLayerMixerWindow); }},
        {[] { windows().Show("LRMAKE"); }},
        {[] { CommandModule::Edit_Layer(kChannel, kLayer, true); }},
        {[] { door<LayerPage::LayerPageCommands>().ShowAlgorithmWindow(); }},
        {[] { openWindows(&WindowOpeners::VinfoP_ShowMeObj, 1); }},
        {[] { callEach(&Choosers::KeyMSel_ShowMe, kLayer, layer_parameters::kKeyMap1, 0, 0, 0); }},
        {[] { windows().WinCopyLayer_ShowMe("P", kChannel, kLayer); }},
        {[] { callEach(&Choosers::ProgSelect_ShowMe, std::string("CMix"), kChannel, 0); }},
        {[] { app::ShowProgramLoader(kChannel, 0); }},
        {[] { CommandModule::Edit_Setup(true); }},
        {[] { SetupZonePage::ShowKeyTriggerEditor(0, kKey); }},
        {[] { callEach(&TransferWindowViews::WinCopyZone_ShowMe, std::string("P"), 0, kChannel); }},
        {[] { windows().Show("Setup_AFX"); }},
        {[] { windows().Show("SetupEQCOMP"); }},
        {[] { callEach(&Choosers::PatternChooser_ShowMe, New_SetupModule::kShiftPatternType, 0); }},
        {[] { callEach(&Choosers::PatternChooser_ShowMe, New_SetupModule::kVelocityPatternType, 0); }},
        {[] { callEach(&Choosers::PatternChooser_ShowMe, New_SetupModule::kIntonationType, 0); }},
        {[] { app::ShowSetupLoader(editState().CUR_SetNo); }},
        {[] { windows().Show("MixerP"); }},
        {[] { windows().Show("MasterTab"); }},
        {[] { windows().Show("MasterMid"); }},
        {[] { windows().Show("Master_AFX"); }},
        {[] { windows().Show("MasterEQCOMP"); }},
        {[] { windows().Show("MIDI_IO"); }},
        {[] { windows().Show("VPiano"); }},
        {[] { windows().Show("CCSliders"); }},
        {[] { windows().Show("Prg_LIB"); }},
        {[] { windows().Show("PrefWin"); }},
        {showAllDataLoader},
        {[] { windows().Show("TKit"); }},
        {[] { windows().Show("VIMS"); }},
        {[] { windows().Show("Debug"); }},
        {[] { windows().Show("SOR"); }},
        {[] { windows().Show("SORC"); }},
        {[] { windows().Show("NRPNORAMA"); }},
        {[] { windows().NRPNSliders_ShowMe(2); }},
        {[] { windows().Show("DebNRPN"); }},
        {[] { windows().Show("DebMst"); }},
        {[] { windows().Show("DebFX"); }},
        {[] { windows().Show("DebugIO"); }},
        {[] { windows().Show("TestQPN"); }},
        {[] { openWindows(&WindowOpeners::FXWin_ShowMe, kLayer); }, true},
        {[] { FXMore().ShowBox(0, nullptr); }},
        {[] { FXMODWin().ShowMe(); }, true},
    };
}

// The windows shown with a title: the editor windows and the main window, not a passing progress
// bar or pop-up.
int visibleWindows() {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->windowTitle().isEmpty() && window->windowType() != Qt::Popup) ++count;
    }
    return count;
}

bool& listWindows() {
    static bool list = false;
    return list;
}

// With ZR5_BENCH_LIST_WINDOWS set: the titles of the windows shown, one a line, on the error output.
void printWindows() {
    if (!listWindows()) return;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->windowTitle().isEmpty() && window->windowType() != Qt::Popup) {
            std::fprintf(stderr, "window: %s (%s)\n", window->windowTitle().toUtf8().constData(),
                         window->metaObject()->className());
        }
    }
}

// Counts the events the application delivers, and the paint events among them.
class EventCounter final : public QObject {
public:
    long events = 0;
    long paints = 0;

protected:
    bool eventFilter(QObject* /*receiver*/, QEvent* event) override {
        ++events;
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Hands on the posted events until a round delivers none: an event handled may post more (a
// repaint request posts the window's update), which one round leaves to the next.
void handlePosted(const EventCounter& counter) {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        const long before = counter.events;
        QCoreApplication::sendPostedEvents();
        if (counter.events == before) return;
    }
}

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
    const int windows = visibleWindows();
    printWindows();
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

// Runs the openings from `next` on; a modal one gets the rest queued into its loop.
void openFrom(const std::shared_ptr<const std::vector<Opening>>& all, std::size_t next, int windowsBefore) {
    for (; next < all->size(); ++next) {
        const Opening& opening = (*all)[next];
        if (opening.modal) {
            QTimer::singleShot(0, [all, next, windowsBefore] {
                bench_child::handleEvents();
                openFrom(all, next + 1, windowsBefore);
            });
            opening.open();
            return;  // the loop was ended: not reached while the measurement runs in it
        }
        opening.open();
        bench_child::handleEvents();
    }
    measure(windowsBefore);
}

}  // namespace

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    listWindows() = std::getenv("ZR5_BENCH_LIST_WINDOWS") != nullptr;
    bench_child::EditorApplication application(argc, argv);
    if (!AppStart::startProgram({})) return 1;
    bench_child::handleEvents();
    if (!bench_child::runSplashTicks()) return 1;
    if (!app::dataFolderLoaded()) return 1;
    receiveProgram(bench::firstProgramWithLayers(*editState().ZR5OBJ, kLayers), kChannel);
    bench_child::handleEvents();
    const int windowsBefore = visibleWindows();
    openFrom(std::make_shared<const std::vector<Opening>>(openings()), 0, windowsBefore);
    return 1;  // measure() ends the process
}
