#pragma once
// The nine drawbar positions (0..8) that the organ pages show while Steps is on, and the values
// 0..127 that the instrument holds for them. Which way up a drawbar is stored is the callers' business.

namespace New_ProgramModule {

// The value of a position; 127 for any argument outside 0..7.
int Drawbar_8_Value_Set(int position);

// The position of a value, by fixed thresholds (14, 28, ... 114) rather than midpoints, so that every
// position maps back to itself.
int Drawbar_8_Value_Get(int value);

}  // namespace New_ProgramModule
