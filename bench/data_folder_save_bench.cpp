// The quit's save of the data folder holding the largest store, against write() and fsync() of
// the same bytes into files of the same folder, in the same run.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "files/data_folder/data_folder.h"
#include "files/records/file_state.h"
#include "largest_data_folder.h"
#include "model/objects/edit_state.h"
#include "model/objects/object_store.h"
#include "paired_ratio.h"
#include "platform/data/folders.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
constexpr double kSaveTarget = 2;  // times write() and fsync() of the same bytes
const fs::file_time_type kLongAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);

struct FileBytes {
    fs::path file;
    std::string bytes;
};

// Every file of the folder gets a modification time long past, so that the files a save writes
// are told by their time.
void ageFiles(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::last_write_time(entry.path(), kLongAgo);
}

// The files written since ageFiles, and their bytes.
std::vector<FileBytes> writtenFiles(const fs::path& folder) {
    std::vector<FileBytes> written;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.last_write_time() < kLongAgo + std::chrono::hours(1)) continue;
        written.push_back({entry.path(), platform::readWholeFile(entry.path()).value_or(std::string())});
    }
    return written;
}

// Each text written into a new file of the folder with write(), then fsync(); the files go again.
void writeAndSync(const std::vector<FileBytes>& texts) {
    for (const FileBytes& text : texts) {
        const fs::path copy = text.file.string() + ".bench";
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) continue;
        std::size_t done = 0;
        while (done < text.bytes.size()) {
            const ssize_t put = ::write(fd, text.bytes.data() + done, text.bytes.size() - done);
            if (put <= 0) break;
            done += static_cast<std::size_t>(put);
        }
        ::fsync(fd);
        ::close(fd);
    }
}

void removeCopies(const std::vector<FileBytes>& texts) {
    for (const FileBytes& text : texts) fs::remove(text.file.string() + ".bench");
}

}  // namespace

static void BM_DataFolderSaveVsWriteFsync(benchmark::State& state) {
    const bench::DataFolderFiles& folder = bench::largestDataFolder();
    bench::privatePreferences();
    bench::printDialogs();
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();
    resetFileState();
    bench::require(ZR5_File_Module::PreLoad_ZR5());
    // A quit writes only the files whose text changed, so each timed quit follows a change to one
    // object of every kind written at close: all four files are written, as after a real session.
    int generation = 0;
    const auto changeEveryKind = [&] {
        ++generation;
        const auto letter = static_cast<std::uint8_t>('A' + generation % 26);
        store->Program[1].DATA.setU8(0, letter);
        store->Setup[1].DATA.setU8(0, letter);
        store->FXXChain[1].DATA.setU8(0, letter);
        store->Alg[1].DATA.setU8(0, static_cast<std::uint8_t>(generation % 2));
    };
    ageFiles(folder.folder);
    changeEveryKind();
    bench::require(ZR5_File_Module::PreSave_App());
    const std::vector<FileBytes> written = writtenFiles(folder.folder);
    std::size_t bytes = 0;
    for (const FileBytes& file : written) bytes += file.bytes.size();
    bench::MedianPair times;
    for (auto _ : state) {
        times = bench::alternatingMedians(
            kRuns,
            [&] {
                changeEveryKind();
                bench::require(ZR5_File_Module::PreSave_App());
            },
            [&] { writeAndSync(written); }, [&] { removeCopies(written); });
        state.SetIterationTime(times.jobMs / 1000);
    }
    removeCopies(written);
    const auto unchangedStart = std::chrono::steady_clock::now();
    bench::require(ZR5_File_Module::PreSave_App());
    const double unchangedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - unchangedStart).count();
    editState().ZR5OBJ = nullptr;
    resetFileState();
    bench::reportPair(state, {"quit save of the data folder", "write()+fsync() of the same bytes", times.jobMs, times.baselineMs,
                              kSaveTarget});
    bench::reportNote("The quit save wrote " + std::to_string(written.size()) + " files, " +
                      std::to_string(bytes / 1000) + " kB, after a change to one object of each kind written at close.");
    bench::reportNote("A quit with nothing changed since the last save wrote no file and took " +
                      std::to_string(unchangedMs) + " ms.");
    state.counters["files_written"] = static_cast<double>(written.size());
    state.counters["bytes_written"] = static_cast<double>(bytes);
    state.counters["unchanged_quit_ms"] = unchangedMs;
}
BENCHMARK(BM_DataFolderSaveVsWriteFsync)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
