#include "bench_support.h"

#include <QApplication>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <iostream>
#include <vector>

#include "platform/dialogs.h"
#include "print_dialogs.h"

namespace bench {

namespace {

double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; }

}  // namespace

namespace {

std::filesystem::path& madePreferences() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path privatePreferences() {
    std::filesystem::path& folder = madePreferences();
    if (folder.empty()) {
        folder = std::filesystem::temp_directory_path() / ("zr5-bench-prefs-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    return folder;
}

void removePrivatePreferences() {
    std::filesystem::path& folder = madePreferences();
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    folder.clear();
}

void printDialogs() {
    static PrintDialogs dialogs;
    platform::setDialogs(&dialogs);
}

void offscreenApplication() {
    static int argc = 1;
    static char name[] = "zr5_bench";
    static char* argv[] = {name, nullptr};
    static const bool made = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv) != nullptr;
    }();
    (void)made;
}

namespace {

double timedMs(const std::function<void()>& work, const std::function<void()>& prepare) {
    if (prepare) prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

void require(const platform::Outcome& outcome) {
    if (!outcome) throw std::runtime_error(outcome.text());
}

double medianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(timedMs(work, prepare));
    return median(times);
}

MedianPair alternatingMedians(int runs, const std::function<void()>& job, const std::function<void()>& baseline,
                              const std::function<void()>& prepare) {
    std::vector<double> jobTimes;
    std::vector<double> baselineTimes;
    for (int i = 0; i < runs; ++i) {
        jobTimes.push_back(timedMs(job, prepare));
        baselineTimes.push_back(timedMs(baseline, prepare));
    }
    return {median(jobTimes), median(baselineTimes)};
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

std::filesystem::path executableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string runChild(const std::filesystem::path& program, const std::string& variable, const std::string& value) {
    const std::string command = variable + "='" + value + "' QT_QPA_PLATFORM=offscreen '" + program.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe)) out += chunk.data();
    return pclose(pipe) == 0 ? out : std::string();
}

}  // namespace bench
