/*
 * Gives benchmarks a throwaway environment, median timings and runs of helper programs. The
 * preferences folder's path sits in one function-local static that privatePreferences fills and
 * removePrivatePreferences clears; the first also starts the guard process and the second stops
 * it. A helper's output goes from runChild through parseFigures into a map of figures, and medians
 * folds the maps of several runs into one. A helper that fails shows up as an empty text, then an
 * empty map, then an empty result. Timings taken in this process go through timedMs and median,
 * and share turnOrder with the helper rounds.
 */
#include "bench_support.h"

#include <QApplication>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "print_dialogs.h"

namespace bench {

namespace {

double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; }

// An empty path means that no folder is made at present; both the making and the removal test for
// that.
std::filesystem::path& madePreferences() {
    static std::filesystem::path folder;
    return folder;
}

// The removal guard: its process and the write end of the pipe it waits on.
struct Guard {
    // -1 stands for no guard running, which is what stopRemovalGuard tests.
    pid_t process = -1;
    int pipe = -1;
};

Guard& guard() {
    static Guard made;
    return made;
}

// A child that waits until this process has ended or closed the pipe's write end (held only here)
// and then removes the folder. It ignores the terminal's signals, which reach the whole process
// group, and holds none of this process's files but the pipe's read end.
void startRemovalGuard(const std::filesystem::path& folder) {
    int ends[2];
    // Close-on-exec keeps the write end out of the helper programs; one that inherited it would
    // hold the pipe open and keep the guard waiting after this process had ended. Without a pipe
    // there is no guard, and only removePrivatePreferences removes the folder.
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    if (child == 0) {
        for (int number : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE}) std::signal(number, SIG_IGN);
        const int nothing = ::open("/dev/null", O_RDWR);
        // The guard lets go of the runner's standard streams, so whoever reads the runner's output
        // through a pipe isn't kept waiting by it. Closing everything from 4 up also drops the
        // guard's own copy of the write end, without which its read would never see the end of the
        // pipe.
        for (int stream = 0; stream <= 2; ++stream) ::dup2(nothing, stream);
        ::dup2(ends[0], 3);
        ::close_range(4, ~0U, 0);
        char byte = 0;
        // Nothing is ever written to the pipe: the read answers 0 when the last write end closes,
        // and only an interrupted read is repeated.
        while (::read(3, &byte, 1) < 0 && errno == EINTR) {
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        ::_exit(0);
    }
    ::close(ends[0]);  // the write end stays open here until the run ends
    guard() = {child, ends[1]};
}

// Ends the guard at the end of a run (it finds nothing left to remove) and waits for it.
void stopRemovalGuard() {
    Guard& running = guard();
    if (running.process < 0) return;
    ::close(running.pipe);
    // The pipe must be closed before this wait, since the guard ends only after its read returns.
    while (::waitpid(running.process, nullptr, 0) < 0 && errno == EINTR) {
    }
    running = {};
}

}  // namespace

std::filesystem::path privatePreferences() {
    std::filesystem::path& folder = madePreferences();
    if (folder.empty()) {
        // The process id keeps the folders of runs going on at the same time apart.
        folder = std::filesystem::temp_directory_path() / ("zr5-bench-prefs-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "runtime");
        std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        // Started only on the call that makes the folder, so later calls just set the variables
        // again.
        startRemovalGuard(folder);
    }
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    return folder;
}

void removePrivatePreferences() {
    std::filesystem::path& folder = madePreferences();
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    folder.clear();
    stopRemovalGuard();
}

void printDialogs() {
    // Static because only its address is handed over, so the object has to outlive this call.
    static PrintDialogs dialogs;
    platform::setDialogs(&dialogs);
}

void offscreenApplication() {
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "zr5_bench";
    static char* argv[] = {name, nullptr};
    static const bool made = [] {
        // The 0 leaves a platform already chosen in the environment in force.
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

// Takes a copy to sort and needs at least one value. With an even count it answers the upper of
// the two middle values: for 4, 1, 3, 2 the index is 2 and the answer 3.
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

// For three works, round 0 gives 0, 1, 2 and round 1 gives 2, 1, 0.
std::vector<std::size_t> turnOrder(std::size_t count, int round) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (round % 2 != 0) std::reverse(order.begin(), order.end());
    return order;
}

MedianPair alternatingMedians(int runs, const std::function<void()>& job, const std::function<void()>& baseline,
                              const std::function<void()>& prepare) {
    std::array<std::vector<double>, 2> times;
    const std::array<const std::function<void()>*, 2> works{&job, &baseline};
    for (int round = 0; round < runs; ++round) {
        // The index picks both the work and its list of times, so a reversed round still files
        // each time under its own work.
        for (std::size_t index : turnOrder(2, round)) times[index].push_back(timedMs(*works[index], prepare));
    }
    return {median(times[0]), median(times[1])};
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
        // The 6 skips the label itself; atol passes over the blanks and stops before the unit.
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

std::filesystem::path executableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

namespace {

// The settings (name=value) of `base` whose variables `set` does not name, then those of `set`.
std::vector<std::string> overlaid(const std::vector<std::string>& base, const std::vector<std::string>& set) {
    std::vector<std::string> all;
    for (const std::string& text : base) {
        const bool replaced = std::any_of(set.begin(), set.end(), [&](const std::string& variable) {
            // The comparison includes the '=', so a setting of "AB=1" replaces "AB=2" but not
            // "ABC=2". Each setting must hold a '=': without one the compared length is 0 and
            // every entry would count as replaced.
            return text.compare(0, variable.find('=') + 1, variable, 0, variable.find('=') + 1) == 0;
        });
        if (!replaced) all.push_back(text);
    }
    all.insert(all.end(), set.begin(), set.end());
    return all;
}

// The environment of this process, with the variables of `set` in place of its own.
std::vector<std::string> environmentWith(const std::vector<std::string>& set) {
    std::vector<std::string> own;
    for (char** entry = environ; *entry; ++entry) own.emplace_back(*entry);
    return overlaid(own, set);
}

// The pointers lead into the strings themselves, so `texts` must stay alive and unchanged while
// they are used. The closing null ends the list, as posix_spawn expects of argv and envp.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string runChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment) {
    // Comes before the environment is copied below, so that the child inherits the folder's
    // variables.
    privatePreferences();
    const std::filesystem::path path = executableFolder() / program;
    std::vector<std::string> words{path.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char spawned[64];
    std::snprintf(spawned, sizeof spawned, "ZR5_BENCH_SPAWNED_S=%.9f",
                  std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    // Later settings win: the caller's over the two given here, and the result over this process's
    // own.
    std::vector<std::string> childEnvironment =
        environmentWith(overlaid({"QT_QPA_PLATFORM=offscreen", spawned}, environment));
    std::vector<char*> argv = pointersTo(words);
    std::vector<char*> envp = pointersTo(childEnvironment);
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    if (!failed) {
        std::array<char, 512> chunk{};
        // Reads to the end before waiting for the child; the other way round, a child that filled
        // the pipe would block while this process waited for it.
        for (;;) {
            const ssize_t got = ::read(out[0], chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            text.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }
    ::close(out[0]);
    if (failed) return {};
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Output of a child that was killed or exited with a non-zero status is dropped, so partial
    // figures are never counted.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

// Words without a '=' are passed over, and a name given twice keeps its last value. A value that
// doesn't start with a number makes stod throw.
Figures parseFigures(const std::string& line) {
    Figures figures;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        if (equals != std::string::npos) figures[word.substr(0, equals)] = std::stod(word.substr(equals + 1));
    }
    return figures;
}

Figures runFigures(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment) {
    return parseFigures(runChild(program, arguments, environment));
}

// Each figure is taken by itself, so the medians of two figures may come from different runs.
Figures medians(const std::vector<Figures>& runs) {
    std::map<std::string, std::vector<double>> values;
    for (const Figures& figures : runs) {
        if (figures.empty()) return {};
        for (const auto& [name, value] : figures) values[name].push_back(value);
    }
    Figures middle;
    for (auto& [name, all] : values) middle[name] = median(all);
    return middle;
}

std::vector<Figures> mediansInTurns(int rounds, int uncounted, const std::vector<std::function<Figures()>>& works) {
    for (int round = 0; round < uncounted; ++round) {
        for (const auto& work : works) work();
    }
    std::vector<std::vector<Figures>> runs(works.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t index : turnOrder(works.size(), round)) runs[index].push_back(works[index]());
    }
    std::vector<Figures> middles;
    for (const std::vector<Figures>& all : runs) middles.push_back(medians(all));
    return middles;
}

}  // namespace bench
