#pragma once
// The line a helper program prints for the benchmark runner: its CPU time so far and its peak
// memory, "cpu_s=<seconds> hwm_kb=<kB>", then any further name=value figures.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench_child {

inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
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

inline void printFigures(const std::string& more = {}) {
    std::printf("cpu_s=%.6f hwm_kb=%ld%s\n", cpuSeconds(), peakMemoryKb(), more.c_str());
    std::fflush(stdout);
}

}  // namespace bench_child
