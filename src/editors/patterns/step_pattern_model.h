#pragma once
// The logic of the step pattern window (shift and velocity patterns), without a screen.

namespace StepPattern {

inline constexpr int kMaxSteps = 48;

}  // namespace StepPattern
