#pragma once
// Which wiring routines a drawing pass of the algorithm diagram runs after ConnectIN0, in order:
// for each input point 1 to 3 that begins a box under the grouping, its single-input routine when
// it has one line, else line A then line B; then the diagram output the same way. A grouping
// outside 0..7 wires only the diagram output. Any line count other than 0 counts as two lines.
// No Qt.

#include <array>
#include <vector>

namespace Alg_Fun_Module {

enum class WiringStep { IN1S, IN1DA, IN1DB, IN2S, IN2DA, IN2DB, IN3S, IN3DA, IN3DB, IN4S, IN4DA, IN4DB };

std::vector<WiringStep> WiringOrder(int grouping, const std::array<int, 5>& noIns);

}  // namespace Alg_Fun_Module
