#pragma once
// The organ-mode values of a channel's program in edit: the setter that keeps the drawbar bound in
// step with "Steps", the drawbar position <-> value conversion, and the virtual-parameter slots
// through which the instrument controls eighteen organ parameters.

#include <optional>

namespace New_ProgramModule {

inline constexpr int kOrganSteps = 8;  // 0: drawbars 0..127, 1: nine positions 0..8

// Stores an organ-mode value; "Steps" 1 sets the drawbar bound PRG_QH7_MAX_8 to 8, 0 to 127 (any
// other value leaves it). Throws std::out_of_range, storing nothing, for an index outside the array.
void PRG_QH7_SET(int channel, int parameter, int value);

// The value (0..127, right way up) of drawbar position 0..8; 127 for any position outside 0..7.
int Drawbar_8_Value_Set(int position);

}  // namespace New_ProgramModule

namespace QH7_Module {

// The virtual-parameter slot that controls organ parameter `parameter`, or nothing.
std::optional<int> VP_QH7_Map(int parameter);

// The slot value of a "Vib Chor Sel" choice: 1..5 -> 25, 50, 75, 100, 127; anything else 0.
int VibChorSelect_set(int choice);

}  // namespace QH7_Module
