/*
 * Collects figures while the benchmarks run and prints them later as one table. The report
 * functions append to two lists that live as long as the process, and printPairs walks them in the
 * order of reporting, figures first and notes after. Nothing clears or locks the lists: a second
 * print repeats the rows, and reports must not come from two threads at once.
 */
#include "paired_ratio.h"

#include <cstdio>
#include <vector>

namespace bench {

namespace {

struct Row {
    std::string what;
    std::string against;
    double value = 0;
    double baseline = 0;  // 0: a single figure
    double limit = 0;
    std::string unit;
    std::string limitText;
};

std::vector<Row>& rows() {
    static std::vector<Row> kept;
    return kept;
}

std::vector<std::string>& notes() {
    static std::vector<std::string> kept;
    return kept;
}

double ratioOf(double value, double baseline) { return baseline > 0 ? value / baseline : 0; }

}  // namespace

void reportPair(benchmark::State& state, const PairedFigure& figure) {
    // Prefix "wall" and unit "ms" give "wall_job_ms"; two pairs in one benchmark need different
    // prefixes, or the later one overwrites the earlier counters.
    const std::string key = figure.counter.empty() ? std::string() : figure.counter + "_";
    state.counters[key + "job_" + figure.unit] = figure.jobValue;
    state.counters[key + "baseline_" + figure.unit] = figure.baselineValue;
    state.counters[key + "ratio"] = ratioOf(figure.jobValue, figure.baselineValue);
    if (figure.target > 0) state.counters[key + "target"] = figure.target;
    rows().push_back({figure.job, figure.baseline, figure.jobValue, figure.baselineValue, figure.target, figure.unit, {}});
}

void reportFigure(const std::string& what, double value, const std::string& unit, double limit,
                  const std::string& limitText) {
    rows().push_back({what, {}, value, 0, limit, unit, limitText});
}

void reportNote(const std::string& text) { notes().push_back(text); }

void printPairs() {
    std::printf("\nPaired figures (job against its baseline, measured in the same run)\n");
    for (const Row& row : rows()) {
        if (row.baseline > 0) {
            const double ratio = ratioOf(row.value, row.baseline);
            std::printf("  %-44s %12.3f %s  vs %-40s %12.3f %s  ratio %8.2f", row.what.c_str(), row.value,
                        row.unit.c_str(), row.against.c_str(), row.baseline, row.unit.c_str(), ratio);
            // The unrounded ratio is compared, so 2.004 against a target of 2 prints as 2.00 and
            // still counts as MISSED.
            if (row.limit > 0) std::printf("  (target <= %g: %s)", row.limit, ratio <= row.limit ? "met" : "MISSED");
        } else {
            std::printf("  %-44s %12.3f %s", row.what.c_str(), row.value, row.unit.c_str());
            if (row.limit > 0) {
                // The joined string is a temporary that lives until the whole printf call ends, so
                // its c_str() must stay inside this call.
                std::printf("  (limit %.3f %s%s: %s)", row.limit, row.unit.c_str(),
                            row.limitText.empty() ? "" : (", " + row.limitText).c_str(),
                            row.value <= row.limit ? "met" : "MISSED");
            }
        }
        std::printf("\n");
    }
    for (const std::string& note : notes()) std::printf("  %s\n", note.c_str());
}

}  // namespace bench
