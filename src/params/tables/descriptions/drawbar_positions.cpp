/*
 * Converts drawbar positions to stored values through one table and values back to positions
 * through a separate one.
 */
#include "params/tables/descriptions/drawbar_positions.h"

#include <array>
#include <cstddef>

namespace New_ProgramModule {

namespace {

constexpr std::array<int, 8> kPositionValues = {0, 21, 35, 49, 63, 77, 92, 107};
// The lowest value of positions 1..8.
constexpr std::array<int, 8> kThresholds = {14, 28, 42, 56, 70, 84, 100, 114};
constexpr int kTop = 127;

}  // namespace

int Drawbar_8_Value_Set(int position) {
    if (position < 0 || position >= static_cast<int>(kPositionValues.size())) return kTop;
    return kPositionValues[static_cast<std::size_t>(position)];
}

// Counts the thresholds reached: 49 passes 14, 28 and 42, so it gives 3, and
// Drawbar_8_Value_Set(3) is 49 again.
int Drawbar_8_Value_Get(int value) {
    int position = 0;
    for (const int threshold : kThresholds) {
        if (value >= threshold) ++position;
    }
    return position;
}

}  // namespace New_ProgramModule
