// A program bank file of 128 programs taken into the store with every editor window open, against
// the parse of the same bank text. The editor starts as it does for the user (the largest data
// folder loaded, the main window shown), a 32-layer program comes in for channel 1, and every
// editor window that can be open with the others is opened as the program opens it
// (every_window.h). The main window's program list then shows the stored programs sorted A...Z, the
// list that follows every stored program.
//
// Two bank texts are made with the program's own writer, of banks 1 and 2 of the folder (their
// programs differ in bytes and names), and loaded in turn into bank 1 as the bank menu's load does
// (LoadTo_Bank_Program_Data): so each load changes all 128 programs of the bank, and every
// sorted list moves their rows. Each load is timed with the events it posted handled until none is
// left: the store's announcement of the programs it changed, the windows following it, their
// repaints. The same loads are timed first with only the main window shown, before the other
// windows open: what is left of the load is the windows' share. The baseline is the parse of the
// same text into a store of its own (readProgramBank), timed in turns with the loads.
//
// Prints the median CPU and wall times of each, the windows open, the programs the store announced
// for one load and the paint events one load caused; then the repaints of one load alone (the same
// regions painted again) and the pixels they cover, the loads timed up to their repaints, and one
// stored program changed: "load_cpu_us=… load_wall_us=… parse_cpu_us=… parse_wall_us=… windows=…
// announced=… paints_per_load=… no_window_load_cpu_us=… no_window_load_wall_us=… repaint_cpu_us=…
// repaint_wall_us=… painted_pixels=… before_repaints_cpu_us=… one_program_cpu_us=…".

// Before Qt, whose "slots" keyword is a macro that the bank read's member of that name meets.
#include "files/banks/program_bank_reading.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/banks/program_bank_panel.h"
#include "editor_application.h"
#include "every_window.h"
#include "files/banks/bank_files.h"
#include "files/data_folder/bank_texts.h"
#include "files/records/file_state.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "process_figures.h"
#include "support/write_seam.h"

namespace {

using bench_child::EventCounter;
using bench_child::handlePosted;
using bench_child::median;
using bench_child::threadCpuSeconds;

constexpr int kBank = 0;  // bank 1 of the menus: ids 1 to 128
constexpr std::array<int, 2> kTextBanks{0, 1};
constexpr int kRuns = 41;
constexpr int kNoWindowRuns = 20;  // even: bank 1 holds the folder's bank 1 again after them

struct Times {
    std::vector<double> cpu, wall;
    void add(double cpuFrom, std::chrono::steady_clock::time_point wallFrom) {
        cpu.push_back(threadCpuSeconds() - cpuFrom);
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallFrom).count());
    }
};

std::string bankText(int bank) {
    const ZR5_File_Module::BankTextResult text = ZR5_File_Module::S_Format_ZR5_Program_Bank(bank);
    if (text.text.empty() || !text.refused.ok()) {
        std::fprintf(stderr, "the bank text of bank %d could not be made\n", bank + 1);
        std::_Exit(1);
    }
    return text.text;
}

// The main window's program list sorted by name, as its "A...Z" button shows it.
void showSortedList() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* panel = qobject_cast<app::ProgBankCon*>(widget)) {
            panel->model().BOrgClick(app::kOrgByName);
            return;
        }
    }
    std::fprintf(stderr, "the main window's program panel is not there\n");
    std::_Exit(1);
}

// One load of `text` into bank 1, timed with the events it posted handled until none is left.
void loadOnce(const std::string& text, const EventCounter& counter, Times& load, bool& loaded) {
    fileState().FILEMANData = text;
    const double cpuFrom = threadCpuSeconds();
    const auto wallFrom = std::chrono::steady_clock::now();
    loaded = ZR5_File_Module::LoadTo_Bank_Program_Data(kBank, false).done && loaded;
    handlePosted(counter);
    load.add(cpuFrom, wallFrom);
}

// The text that bank 1 does not hold before load `run`: the folder's bank 1 is there first, and
// every run count before the windows open is even, so each load changes all 128 programs.
const std::string& textOfRun(const std::array<std::string, 2>& texts, int run) {
    return texts[static_cast<std::size_t>((run + 1) % 2)];
}

// The same loads with only the main window shown, before the other windows open.
struct NoWindowLoads {
    Times times;
    bool loaded = true;
};

NoWindowLoads loadWithNoWindow(const std::array<std::string, 2>& texts) {
    NoWindowLoads loads;
    EventCounter counter;
    handlePosted(counter);
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int run = 0; run < kNoWindowRuns; ++run) loadOnce(textOfRun(texts, run), counter, loads.times, loads.loaded);
    QCoreApplication::instance()->removeEventFilter(&counter);
    return loads;
}

// The loads again, each timed until the work it posted (the store's announcement, the windows'
// follow and the repaints they ask for) is done, the repaints themselves left out; they are
// painted after the timing. The load's share before any pixel is painted.
Times loadBeforeRepaints(const std::array<std::string, 2>& texts, const EventCounter& counter, bool& loaded) {
    Times times;
    for (int run = 0; run < kRuns; ++run) {
        fileState().FILEMANData = textOfRun(texts, run + kRuns);  // goes on from the timed loads
        const double cpuFrom = threadCpuSeconds();
        const auto wallFrom = std::chrono::steady_clock::now();
        loaded = ZR5_File_Module::LoadTo_Bank_Program_Data(kBank, false).done && loaded;
        constexpr int kRounds = 8;  // a settled round posts its followers' redraw: rounds until none
        for (int round = 0; round < kRounds; ++round) {
            const long before = counter.events;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            if (counter.events == before) break;
        }
        times.add(cpuFrom, wallFrom);
        handlePosted(counter);
    }
    return times;
}

// One stored program changed, as the receive of one program stores it: the program of slot 5 of
// the two texts written in turn into program 5 of bank 1, timed with the events it posted handled
// (the announcement, every follower, the repaints).
Times oneProgramStored(const std::array<std::string, 2>& texts, const EventCounter& counter, bool& loaded) {
    constexpr int kSlot = 5;
    const std::array<ZR5_File_Module::ProgramBankRead, 2> reads{ZR5_File_Module::readProgramBank(texts[0]),
                                                                ZR5_File_Module::readProgramBank(texts[1])};
    // A bank text's programs keep the ids of the bank it was made of.
    std::array<int, 2> workIds{0, 0};
    for (std::size_t text = 0; text < reads.size(); ++text) {
        workIds[text] = ZR5_File_Module::programSlotId(kTextBanks[text], kSlot).value_or(0);
        loaded = reads[text].taken && workIds[text] != 0 && reads[text].work->Program(workIds[text]).OK() && loaded;
    }
    Times times;
    if (!loaded) return times;
    const int target = *ZR5_File_Module::programSlotId(kBank, kSlot);
    for (int run = 0; run < kRuns; ++run) {
        const std::size_t text = static_cast<std::size_t>((run + 1) % 2);  // bank 1 holds the first text now
        const double cpuFrom = threadCpuSeconds();
        const auto wallFrom = std::chrono::steady_clock::now();
        editState().ZR5OBJ->Program.write(test_seam::key, target) = reads[text].work->Program[workIds[text]];
        handlePosted(counter);
        times.add(cpuFrom, wallFrom);
    }
    return times;
}

// Whether another widget painted lies inside `widget`: its paint asks the parents' again.
bool holdsAnotherPainted(const EventCounter& counter, const QWidget* widget) {
    for (const auto& [other, region] : counter.painted) {
        if (other && other != widget && widget->isAncestorOf(other)) return true;
    }
    return false;
}

// The repaints of the last load alone: the regions the innermost widgets it painted covered are
// asked for again (their parents paint under them as they did) and painted, with nothing in the
// store changed. What a load costs beyond its parse, its store write and its follow, however the
// windows find what to repaint.
Times repaintAlone(const EventCounter& counter) {
    std::vector<std::pair<QPointer<QWidget>, QRegion>> innermost;
    for (const auto& painted : counter.painted) {
        if (painted.first && !holdsAnotherPainted(counter, painted.first)) innermost.push_back(painted);
    }
    Times times;
    for (int run = 0; run < kRuns; ++run) {
        const double cpuFrom = threadCpuSeconds();
        const auto wallFrom = std::chrono::steady_clock::now();
        for (const auto& [widget, region] : innermost) {
            if (widget) widget->update(region);
        }
        handlePosted(counter);
        times.add(cpuFrom, wallFrom);
    }
    return times;
}

[[noreturn]] void measure(const std::array<std::string, 2>& texts, const NoWindowLoads& noWindow) {
    showSortedList();
    bench_child::handleEvents();
    const int windows = bench_child::visibleWindows();
    bench_child::printWindows();
    long announced = 0;
    const Subscription counting =
        changeHub().subscribe({Subject::StoredObject}, [&announced](const Change&) { ++announced; });
    EventCounter counter;
    handlePosted(counter);
    QCoreApplication::instance()->installEventFilter(&counter);
    Times load, parse;
    long paints = 0;
    bool loaded = noWindow.loaded;
    // Loads of the text that bank 1 does not hold, then its parse; the two in turns, each going
    // first in every other run.
    for (int run = 0; run < kRuns; ++run) {
        const std::string& text = textOfRun(texts, run);
        const auto loadCounted = [&] {
            const long paintsFrom = counter.paints;
            counter.recording = run == kRuns - 1;
            loadOnce(text, counter, load, loaded);
            counter.recording = false;
            paints += counter.paints - paintsFrom;
        };
        const auto parseOnce = [&] {
            const double cpuFrom = threadCpuSeconds();
            const auto wallFrom = std::chrono::steady_clock::now();
            const ZR5_File_Module::ProgramBankRead read = ZR5_File_Module::readProgramBank(text);
            loaded = read.taken && loaded;
            parse.add(cpuFrom, wallFrom);
        };
        if (run % 2 == 0) {
            loadCounted();
            parseOnce();
        } else {
            parseOnce();
            loadCounted();
        }
    }
    const long announcedInLoads = announced;
    const Times repaint = repaintAlone(counter);
    const Times beforeRepaints = loadBeforeRepaints(texts, counter, loaded);
    const Times oneProgram = oneProgramStored(texts, counter, loaded);
    QCoreApplication::instance()->removeEventFilter(&counter);
    char figures[480];
    std::snprintf(figures, sizeof figures,
                  " load_cpu_us=%.3f load_wall_us=%.3f parse_cpu_us=%.3f parse_wall_us=%.3f windows=%d announced=%.1f"
                  " paints_per_load=%.1f no_window_load_cpu_us=%.3f no_window_load_wall_us=%.3f"
                  " repaint_cpu_us=%.3f repaint_wall_us=%.3f painted_pixels=%lld before_repaints_cpu_us=%.3f"
                  " one_program_cpu_us=%.3f",
                  median(load.cpu) * 1e6, median(load.wall) * 1e6, median(parse.cpu) * 1e6, median(parse.wall) * 1e6,
                  windows, static_cast<double>(announcedInLoads) / kRuns, static_cast<double>(paints) / kRuns,
                  median(noWindow.times.cpu) * 1e6, median(noWindow.times.wall) * 1e6, median(repaint.cpu) * 1e6,
                  median(repaint.wall) * 1e6, counter.paintedPixels, median(beforeRepaints.cpu) * 1e6,
                  median(oneProgram.cpu) * 1e6);
    bench_child::printFigures(figures);
    std::_Exit(loaded && announcedInLoads > 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    bench_child::spawnedAt();
    bench_child::EditorApplication application(argc, argv);
    if (!bench_child::startWithProgramWithLayers()) return 1;
    const std::array<std::string, 2> texts{bankText(kTextBanks[0]), bankText(kTextBanks[1])};
    showSortedList();
    bench_child::handleEvents();
    const NoWindowLoads noWindow = loadWithNoWindow(texts);
    bench_child::openEveryWindow([&texts, &noWindow](int /*windowsBefore*/) { measure(texts, noWindow); });
    return 1;  // measure() ends the process
}
