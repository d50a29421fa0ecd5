#include "every_window.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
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

namespace bench_child {

namespace {

constexpr int kKey = 60;  // the key of the key-trigger editor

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
        {[] { platform::show(CommandModule::Edit_Program(kEveryWindowChannel, true)); }},
        {[] { door<ProgramCommonPage::ProgramCommonCommands>().ShowKeyZones(); }},
        {[] { door<ProgramCommonPage::ProgramCommonCommands>().ShowControls(); }},
        {[] { door<ProgramCommonPage::ProgramCommonCommands>().ShowLayerMonitor(); }},
        {[] { door<ProgramCommonPage::ProgramCommonCommands>().ShowDrumPads(); }},
        {[] { windows().Show(kLayerTableWindow); }},
        {[] { windows().Show(kLayerMixerWindow); }},
        {[] { windows().Show("LRMAKE"); }},
        {[] { CommandModule::Edit_Layer(kEveryWindowChannel, kEveryWindowLayer, true); }},
        {[] { door<LayerPage::LayerPageCommands>().ShowAlgorithmWindow(); }},
        {[] { openWindows(&WindowOpeners::VinfoP_ShowMeObj, 1); }},
        {[] { callEach(&Choosers::KeyMSel_ShowMe, kEveryWindowLayer, layer_parameters::kKeyMap1, 0, 0, 0); }},
        {[] { windows().WinCopyLayer_ShowMe("P", kEveryWindowChannel, kEveryWindowLayer); }},
        {[] { callEach(&Choosers::ProgSelect_ShowMe, std::string("CMix"), kEveryWindowChannel, 0); }},
        {[] { app::ShowProgramLoader(kEveryWindowChannel, 0); }},
        {[] { CommandModule::Edit_Setup(true); }},
        {[] { SetupZonePage::ShowKeyTriggerEditor(0, kKey); }},
        {[] { callEach(&TransferWindowViews::WinCopyZone_ShowMe, std::string("P"), 0, kEveryWindowChannel); }},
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
        {[] { openWindows(&WindowOpeners::FXWin_ShowMe, kEveryWindowLayer); }, true},
        {[] { FXMore().ShowBox(0, nullptr); }},
        {[] { FXMODWin().ShowMe(); }, true},
    };
}

// Runs the openings from `next` on; a modal one gets the rest queued into its loop.
using Measure = std::function<void(int)>;

void openFrom(const std::shared_ptr<const std::vector<Opening>>& all, std::size_t next, int windowsBefore,
              const std::shared_ptr<const Measure>& measure) {
    for (; next < all->size(); ++next) {
        const Opening& opening = (*all)[next];
        if (opening.modal) {
            QTimer::singleShot(0, [all, next, windowsBefore, measure] {
                bench_child::handleEvents();
                openFrom(all, next + 1, windowsBefore, measure);
            });
            opening.open();
            return;  // the loop was ended: not reached while the measurement runs in it
        }
        opening.open();
        bench_child::handleEvents();
    }
    (*measure)(windowsBefore);
}

}  // namespace

void receiveProgramWithLayers() {
    const ObjProgramClass& program = bench::firstProgramWithLayers(*editState().ZR5OBJ, kEveryWindowLayers);
    for (const platform::ByteBuffer& frame : bench::programFrames(program, kEveryWindowChannel)) {
        ZR5_MIDI_Module::SysexFilter(frame);
    }
}

bool startWithProgramWithLayers() {
    if (!AppStart::startProgram({})) return false;
    handleEvents();
    if (!runSplashTicks() || !app::dataFolderLoaded()) return false;
    receiveProgramWithLayers();
    handleEvents();
    return true;
}

int visibleWindows() {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->windowTitle().isEmpty() && window->windowType() != Qt::Popup) ++count;
    }
    return count;
}

void printWindows() {
    if (std::getenv("ZR5_BENCH_LIST_WINDOWS") == nullptr) return;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->windowTitle().isEmpty() && window->windowType() != Qt::Popup) {
            std::fprintf(stderr, "window: %s (%s)\n", window->windowTitle().toUtf8().constData(),
                         window->metaObject()->className());
        }
    }
}

void openEveryWindow(const std::function<void(int windowsBefore)>& measure) {
    const int windowsBefore = visibleWindows();
    openFrom(std::make_shared<const std::vector<Opening>>(openings()), 0, windowsBefore,
             std::make_shared<const Measure>(measure));
}

bool EventCounter::eventFilter(QObject* receiver, QEvent* event) {
    ++events;
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    if (!recording) return false;
    const QRegion& region = static_cast<QPaintEvent*>(event)->region();
    for (const QRect& rect : region) paintedPixels += static_cast<long long>(rect.width()) * rect.height();
    painted.emplace_back(qobject_cast<QWidget*>(receiver), region);
    return false;
}

void handlePosted(const EventCounter& counter) {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        const long before = counter.events;
        QCoreApplication::sendPostedEvents();
        if (counter.events == before) return;
    }
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace bench_child
