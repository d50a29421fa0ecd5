// The button translation lookups carry no translations: every id answers the empty text.

#include "params/labels/language_hooks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(LanguageHooksTest, EveryIdAnswersTheEmptyText) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t id : {std::int64_t{0}, std::int64_t{1}, std::int64_t{5}, std::int64_t{9},
                            std::int64_t{10}, std::int64_t{-1}, kMin, kMax}) {
        EXPECT_EQ(Language_Module::TranslateButCap(id), "") << id;
        EXPECT_EQ(Language_Module::TranslateButHelp(id), "") << id;
    }
}

}  // namespace
