// The quit's save of the data folder holding the largest store, as the first save of a fresh
// process (programs/data_folder_quit_save.cpp: the start-up's load, a change to one object of each
// kind written at close, the save), against write() and fsync() of the same bytes into files of the
// same folder in a fresh process (programs/write_files.cpp), each timed inside its child around
// that work only. The two programs take turns at going first from one round to the next, so that a
// change in the machine's load falls on both and neither gains from the other's warming the caches;
// a first round, not counted, brings the programs and the files into the page cache for both alike.
// A save repeated in one warm process would reuse the memory and the records' texts of the one
// before and hide what the quit pays.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "largest_data_folder.h"
#include "paired_ratio.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 7;
constexpr double kSaveTarget = 1.5;  // times write() and fsync() of the same bytes, wall
const fs::file_time_type kLongAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);

// Every file of the folder gets a modification time long past, so that the files a save writes
// are told by their time.
void ageFiles(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::last_write_time(entry.path(), kLongAgo);
}

// The files written since ageFiles.
std::vector<std::string> writtenFiles(const fs::path& folder) {
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.last_write_time() >= kLongAgo + std::chrono::hours(1)) written.push_back(entry.path().string());
    }
    return written;
}

}  // namespace

static void BM_DataFolderFirstQuitSaveVsWriteFsync(benchmark::State& state) {
    const bench::DataFolderFiles& folder = bench::largestDataFolder();
    ageFiles(folder.folder);
    std::vector<std::string> written;
    bench::Figures save;
    bench::Figures write;
    for (auto _ : state) {
        // The round not counted runs the save first: the write learns from it which files it writes.
        const std::vector<bench::Figures> middles = bench::mediansInTurns(
            kRuns, 1,
            {[] { return bench::runFigures("zr5_bench_quit_save"); },
             [&] {
                 if (written.empty()) written = writtenFiles(folder.folder);
                 return bench::runFigures("zr5_bench_write_files", written);
             }});
        save = middles[0];
        write = middles[1];
        state.SetIterationTime(save["save_wall_s"]);
    }
    if (save.empty() || write.empty()) {
        state.SkipWithError("a helper program did not run, or its load, save or write failed");
        return;
    }
    bench::reportPair(state, {"first quit save of the data folder, wall", "write()+fsync() of the same bytes, wall",
                              save["save_wall_s"] * 1000, write["write_wall_s"] * 1000, kSaveTarget});
    bench::reportPair(state, {"  the same save, CPU", "  the same write()+fsync(), CPU", save["save_cpu_s"] * 1000,
                              write["write_cpu_s"] * 1000, 0, "ms", "cpu"});
    bench::reportPair(state, {"  the same save, page faults", "  the same write()+fsync(), page faults",
                              save["save_faults"], write["write_faults"], 0, "faults", "faults"});
    bench::reportNote("The first quit save and write()+fsync() each ran " + std::to_string(kRuns) +
                      " times after a round not counted, taking turns at going first, each in a process of its "
                      "own (medians); the save wrote " + std::to_string(written.size()) + " files, " +
                      std::to_string(static_cast<long>(write["bytes"] / 1000)) +
                      " kB, after a change to one object of each kind written at close.");
    bench::reportNote("A second quit with nothing changed since wrote no file and took " +
                      std::to_string(save["unchanged_wall_s"] * 1000) + " ms.");
    state.counters["files_written"] = static_cast<double>(written.size());
    state.counters["bytes_written"] = write["bytes"];
    state.counters["unchanged_quit_ms"] = save["unchanged_wall_s"] * 1000;
    state.counters["save_hwm_MB"] = save["hwm_kb"] / 1024;
}
BENCHMARK(BM_DataFolderFirstQuitSaveVsWriteFsync)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
