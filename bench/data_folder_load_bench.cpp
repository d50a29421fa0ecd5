// Loading the largest data folder, as the splash's first tick does, against a plain read() of the
// same files in the same run (both from the page cache).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "bench_support.h"
#include "files/data_folder.h"
#include "files/file_state.h"
#include "largest_data_folder.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "paired_ratio.h"

namespace {

constexpr int kRuns = 5;
constexpr double kLoadTarget = 10;      // times the plain read
constexpr double kSplashTickMs = 180;   // the load runs within one tick of the splash timer

// Every file read whole with open() and read(); answers the bytes read.
std::size_t readAll(const std::vector<std::filesystem::path>& files) {
    std::size_t total = 0;
    std::vector<char> buffer;
    for (const auto& file : files) {
        buffer.resize(std::filesystem::file_size(file));
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd < 0) continue;
        std::size_t done = 0;
        while (done < buffer.size()) {
            const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        ::close(fd);
        total += done;
        benchmark::DoNotOptimize(buffer.data());
    }
    return total;
}

}  // namespace

static void BM_DataFolderLoadVsRead(benchmark::State& state) {
    const bench::DataFolderFiles& folder = bench::largestDataFolder();
    bench::privatePreferences();
    bench::printDialogs();
    std::unique_ptr<ZR5Class> store;
    const auto freshStore = [&] {
        editState().ZR5OBJ = nullptr;
        store = std::make_unique<ZR5Class>();
        editState().ZR5OBJ = store.get();
        resetFileState();
    };
    bench::MedianPair times;
    for (auto _ : state) {
        times = bench::alternatingMedians(
            kRuns, [] { bench::require(ZR5_File_Module::PreLoad_ZR5()); }, [&] { benchmark::DoNotOptimize(readAll(folder.files)); },
            freshStore);
        state.SetIterationTime(times.jobMs / 1000);
    }
    const double loadMs = times.jobMs;
    editState().ZR5OBJ = nullptr;
    resetFileState();
    const double megabytes = static_cast<double>(folder.bytes) / 1e6;
    bench::reportPair(state, {"data-folder load (largest folder)", "read() of the same files", loadMs, times.baselineMs,
                              kLoadTarget});
    bench::reportFigure("data-folder load per MB", loadMs / megabytes, "ms");
    bench::reportFigure("data-folder load (largest folder)", loadMs, "ms", kSplashTickMs, "one splash tick");
    state.counters["folder_MB"] = megabytes;
}
BENCHMARK(BM_DataFolderLoadVsRead)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
