#pragma once
// Where the keyboard range editor's parts lie in its control: the keyboard's left edge (the
// editor's PP) and the middle of each row.

namespace keyboard_test {

constexpr int kPP = 35;

inline int rowY(int row) { return 40 + 17 * row + 5; }

}  // namespace keyboard_test
