#include <gtest/gtest.h>

#include "editors/patterns/step_pattern_model.h"

namespace {

TEST(StepPatternBytes, HoldsUpToFortyEightSteps) { EXPECT_EQ(StepPattern::kMaxSteps, 48); }

}  // namespace
