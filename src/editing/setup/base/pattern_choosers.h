#pragma once
// The chooser windows that the arpeggiator's pattern fields and the master's "Intonation" open:
// the shift-pattern chooser (setup parameter 1054), the velocity-pattern chooser (1039) and the
// intonation-table chooser (master parameter 12). Each is named by the SysEx type code of its
// object kind. The choosers open through params/control/choosers.h.

namespace New_SetupModule {

inline constexpr int kShiftPatternType = 9;
inline constexpr int kVelocityPatternType = 10;
inline constexpr int kIntonationType = 14;
}  // namespace New_SetupModule
