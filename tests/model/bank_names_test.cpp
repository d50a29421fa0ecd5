// The long bank names: named banks only, the expansion banks sharing one name each; and the setup
// categories, which have no names at all.

#include <gtest/gtest.h>

#include "model/objects/programs_in_edit/program_banks.h"

namespace {

TEST(BankNames, LongNamesOfNamedBanksOnly) {
    const struct {
        int bank;
        const char* name;
    } cases[] = {
        {-1, ""},          {0, "Base 1"},     {1, "Base 2"},     {2, "Classic Keys"}, {3, "Orchestra"},
        {4, "Strings"},    {5, "Exp 1"},      {6, "Exp 2"},      {7, "QH 7"},         {8, "User A"},
        {9, "User B"},     {19, "User L"},    {20, "User M"},    {21, ""},            {24, ""},
        {25, "VESK 32"},   {26, "VESK 32"},   {27, "VESK 32"},   {28, "Opal Pak"},    {29, "Opal Pak"},
        {30, ""},          {31, ""},          {32, "GM Bank"},   {33, ""},            {128, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Program_Banks_Module::BankNameLG(c.bank), c.name) << c.bank;
}

TEST(BankNames, SetupCategoriesHaveNoNames) {
    for (int category : {-1, 0, 1, 128, 256, 257}) EXPECT_EQ(Program_Banks_Module::CategorySet(category), "");
}

}  // namespace
