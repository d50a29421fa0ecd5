#pragma once
// What the key-range and velocity-range bars share: the control index of a bar placed singly, the
// cursor a pointer move asks for, and the wheel step. No Qt.

#include <algorithm>
#include <climits>
#include <cstdint>

namespace KeyboardBars {

// The index a control placed singly reports (no control array).
inline constexpr int kNoIndex = INT_MIN;

enum class BarCursor { Standard, ResizeEastWest, ResizeNorthSouth };

// The step of one wheel turn: the preference step the canvas worked out from the wheel's delta,
// or 0 for a bar whose control index is -1.
inline int barWheelStep(int index, int preferenceStep) {
    return index == -1 ? 0 : preferenceStep;
}

// A key or velocity as the bars keep it: 0..127.
inline std::int64_t clampMidi(std::int64_t value, std::int64_t lowest = 0) {
    return std::clamp<std::int64_t>(value, lowest, 127);
}

}  // namespace KeyboardBars
