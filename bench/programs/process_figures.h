#pragma once
// The line a helper program prints for the benchmark runner: its CPU time so far and its peak
// memory, "cpu_s=<seconds> hwm_kb=<kB>", then any further name=value figures; and the marks a
// helper takes around the parts it times (CPU time, wall time, page faults).

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench_child {

inline double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline long peakMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Seconds on the steady clock (CLOCK_MONOTONIC, the same in every process of the machine).
inline double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The steady clock's reading the runner took just before it started this process
// (ZR5_BENCH_SPAWNED_S); the reading at the first call when there is none.
inline double spawnedAt() {
    static const double at = [] {
        const char* given = std::getenv("ZR5_BENCH_SPAWNED_S");
        return given ? std::atof(given) : steadySeconds();
    }();
    return at;
}

// What the process has used up to a moment: CPU time (user and system), wall time since the
// runner started it, and page faults (minor: a page first touched or mapped; major: one read from
// the disc).
struct Mark {
    double cpu = 0;
    double wall = 0;
    long minorFaults = 0;
    long majorFaults = 0;
};

inline Mark mark() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), steadySeconds() - spawnedAt(), usage.ru_minflt,
            usage.ru_majflt};
}

// " <name>_cpu_s=… <name>_wall_s=… <name>_faults=…" for the part between two marks (faults are
// minor and major together).
inline std::string part(const char* name, const Mark& from, const Mark& to) {
    char text[192];
    std::snprintf(text, sizeof text, " %s_cpu_s=%.6f %s_wall_s=%.6f %s_faults=%ld", name, to.cpu - from.cpu, name,
                  to.wall - from.wall, name, (to.minorFaults + to.majorFaults) - (from.minorFaults + from.majorFaults));
    return text;
}

// The same for the part from the process's start to the mark.
inline std::string sinceStart(const char* name, const Mark& to) { return part(name, Mark{}, to); }

inline void printFigures(const std::string& more = {}) {
    std::printf("cpu_s=%.6f hwm_kb=%ld%s\n", cpuSeconds(), peakMemoryKb(), more.c_str());
    std::fflush(stdout);
}

}  // namespace bench_child
