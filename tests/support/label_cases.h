#pragma once
// Tables of (value, expected text) for the value formatters, which all take a 64-bit value.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace test_support {

using Label = std::string (*)(std::int64_t);

inline constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct LabelCase {
    std::int64_t value;
    const char* text;
};

inline void expectLabels(Label label, std::initializer_list<LabelCase> cases) {
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(label(c.value), c.text);
    }
}

}  // namespace test_support
