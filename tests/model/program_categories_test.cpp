// The category names a program's main and sub-category numbers show: the instrument's lists, the
// later of two names loaded at one number, and nothing for numbers the lists do not fill.

#include <gtest/gtest.h>

#include <string>

#include "model/program/program_categories.h"

namespace {

using Program_Banks_Module::CategoryPrg_L;
using Program_Banks_Module::CategoryPrg_M;
using Program_Banks_Module::CategoryPrg_S;

TEST(ProgramCategories, MainNamesEndAtSoundFx) {
    EXPECT_EQ(CategoryPrg_M(0), "-----------");
    EXPECT_EQ(CategoryPrg_M(1), "Piano");
    EXPECT_EQ(CategoryPrg_M(20), "Sound FX");
    for (int n : {-1, 21, 127, 256, 257}) EXPECT_EQ(CategoryPrg_M(n), "") << n;
}

TEST(ProgramCategories, SubNamesByMainAndSubNumber) {
    struct Case {
        int main, sub;
        const char* name;
    };
    const Case cases[] = {
        {9, 4, "Aahs and Oochs"}, {13, 6, "Electonic"}, {0, 0, "---"},     {2, 0, "---"},
        {15, 3, "Battle"},        {7, 13, "Horn"},      {16, 1, ""},       {0, 1, ""},
        {9, 5, ""},               {30, 0, ""},          {-1, 0, ""},       {3, -1, ""},
        // Numbers loaded twice keep the later name.
        {1, 0, "Grand Piano"},    {1, 6, "Hammer"},     {6, 1, "Bright Pad"}, {10, 5, "Distortion"},
    };
    for (const Case& c : cases) EXPECT_EQ(CategoryPrg_S(c.main, c.sub), c.name) << c.main << "," << c.sub;
}

TEST(ProgramCategories, LayerNamesCountFromOne) {
    EXPECT_EQ(CategoryPrg_L(0), "Layer Category 1");
    EXPECT_EQ(CategoryPrg_L(127), "Layer Category 128");
    EXPECT_EQ(CategoryPrg_L(128), "");
}

}  // namespace
