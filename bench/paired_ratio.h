#pragma once
// The one way the paired benchmarks report: a job, the physical baseline it was measured against
// in the same run, their ratio and the target ratio. Each figure goes into the benchmark's
// counters and into a table that the runner prints after the last benchmark.

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

struct PairedFigure {
    std::string job;       // what the program does, "first data-folder load"
    std::string baseline;  // what it is measured against, "read() into fresh memory"
    double jobValue = 0;   // in `unit`
    double baselineValue = 0;
    double target = 0;     // the ratio the job should stay at or under; 0: none
    std::string unit = "ms";
    std::string counter{};  // prefix of its counters where a benchmark reports several pairs, "wall"
};

// Puts the figure into the benchmark's counters ("job_<unit>", "baseline_<unit>", "ratio",
// "target", each after "<counter>_" when the figure names one) and keeps it for the table.
void reportPair(benchmark::State& state, const PairedFigure& figure);

// A single figure that has no baseline ("peak memory", "load at the largest folder"), with the
// limit it should stay at or under; 0: none.
void reportFigure(const std::string& what, double value, const std::string& unit, double limit = 0,
                  const std::string& limitText = {});

// A line of context under the table (rates used, folder size).
void reportNote(const std::string& text);

// The table of every figure reported so far, with the ratios.
void printPairs();

}  // namespace bench
