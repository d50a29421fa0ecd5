#pragma once
// What the paired benchmarks share: a private preferences folder, dialogs that print instead of
// waiting for a click, the offscreen Qt application, the process figures (CPU time, peak memory)
// that /proc and getrusage give, and the runs of the helper programs.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dialogs/problem.h"

namespace bench {

// The preferences folder of the run (under the temporary folder), set as XDG_CONFIG_HOME at every
// call (other benchmarks set their own); it is made on the first call. Nothing of the user's own
// data is read or written. Its subfolder "runtime" is XDG_RUNTIME_DIR, so that Qt, here and in the
// helper programs, makes no runtime folder of its own in the temporary folder.
//
// The first call also starts a small guard process that removes the folder once this process has
// ended, however it ends (a failed benchmark, a crash, a signal to the runner), so the run leaves
// nothing in the temporary folder. The runner makes the first call before anything starts a thread.
std::filesystem::path privatePreferences();
// Removes that folder, with the largest data folder in it, at the end of the run.
void removePrivatePreferences();

// Messages and questions go to the standard error stream; questions take their first button.
void printDialogs();

// The work a benchmark measures must succeed: a problem it answers ends the run with its text (a
// failed load or save would time the wrong work).
void require(const platform::Outcome& outcome);

// The Qt application of the run, on the offscreen platform; made on the first call.
void offscreenApplication();

// The median wall time of `runs` runs of the work, in milliseconds; `prepare` runs untimed before
// each run.
double medianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

// The order in which a round runs `count` works: as given in the even rounds, reversed in the odd
// ones, so that of every two works each goes first in every other round and neither gains from
// the other's warming the caches or loses to a change in the machine's load.
std::vector<std::size_t> turnOrder(std::size_t count, int round);

// A job and its baseline run in turns (turnOrder), `runs` times each, so that both meet the same
// load of the machine; answers the median wall time of each, in milliseconds. `prepare` runs
// untimed before every run of either.
struct MedianPair {
    double jobMs = 0;
    double baselineMs = 0;
};
MedianPair alternatingMedians(int runs, const std::function<void()>& job, const std::function<void()>& baseline,
                              const std::function<void()>& prepare = {});

// CPU time (user and system) of this process so far, in seconds.
double processCpuSeconds();
// VmHWM of this process from /proc/self/status, in kB; 0 where there is none.
long peakMemoryKb();

// The folder of the running benchmark executable (the helper programs lie beside it).
std::filesystem::path executableFolder();

// Runs a helper program (beside the benchmark executable) with the arguments, on the offscreen Qt
// platform, in the run's preferences folder, and answers what it printed on its standard output;
// the empty text when it could not run or failed. The child learns the steady clock's reading at
// its start (ZR5_BENCH_SPAWNED_S, see programs/process_figures.h). `environment` holds further
// "NAME=value" settings of the child's, over the run's own and over those above (a
// QT_QPA_PLATFORM of its own gives the offscreen platform its options).
std::string runChild(const std::string& program, const std::vector<std::string>& arguments = {},
                     const std::vector<std::string>& environment = {});

// The name=value figures of a helper program's line.
using Figures = std::map<std::string, double>;
Figures parseFigures(const std::string& line);
// One run of a helper program: its figures, or none when it did not run.
Figures runFigures(const std::string& program, const std::vector<std::string>& arguments = {},
                   const std::vector<std::string>& environment = {});
// The median of each figure over runs; empty when a run is empty (a program did not run).
Figures medians(const std::vector<Figures>& runs);

// Runs each of `works` (a helper program's run) once a round, first `uncounted` rounds in the given
// order that are not counted (they bring the programs and their files into the page cache for all
// alike), then `rounds` rounds in turns (turnOrder); answers the median figures of each work over
// the counted rounds, in the order of `works`, each empty when one of its runs was.
std::vector<Figures> mediansInTurns(int rounds, int uncounted, const std::vector<std::function<Figures()>>& works);

}  // namespace bench
