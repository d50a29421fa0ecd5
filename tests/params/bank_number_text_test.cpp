// The bank and number text of an object id at the bank edges: ids 1 to 2560 count 1 to 128 within
// their bank, higher ids 0 to 127, and every text ends in three blanks, named bank or not.

#include "params/labels/bank_number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace bank_number_text_test {
namespace {

using ZR5_Program_Setup_Module::BANKNOPROGNO;

TEST(BankNumberTextTest, IdsAtTheBankEdges) {
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {0, "BS1: 000   "},    {1, "BS1: 001   "},    {127, "BS1: 127   "},  {128, "BS1: 128   "},
        {129, "BS2: 001   "},  {256, "BS2: 128   "},  {257, "CKS: 001   "},  {1023, "QH7: 127   "},
        {1024, "QH7: 128   "}, {1025, "U-A: 001   "},  {2047, "U-H: 127   "},  {2048, "U-H: 128   "},
        {2049, "U-I: 001   "}, {2560, "U-L: 128   "},  {2561, "U-M: 001   "},  {2687, "U-M: 127   "},
        {2688, ": 000   "},    {3200, "VSA: 000   "},  {3328, "VSB: 000   "},  {3583, "VSC: 127   "},
        {3700, "GP 1: 116   "}, {3712, "GP 2: 000   "}, {3968, ": 000   "},   {4096, "GM: 000   "},
        {4223, "GM: 127   "},  {4224, ": 000   "},    {5120, ": 000   "},    {-1, "BS1: -001   "},
    };
    for (const auto& c : cases) EXPECT_EQ(BANKNOPROGNO(c.id), c.text) << c.id;
}

TEST(BankNumberTextTest, ShortNamesOfNamedBanksOnly) {
    using Program_Banks_Module::BankNameSM;
    const struct {
        int bank;
        const char* name;
    } cases[] = {
        {-1, ""}, {0, "BS1"}, {7, "QH7"}, {8, "U-A"}, {20, "U-M"}, {21, ""}, {24, ""}, {25, "VSA"},
        {27, "VSC"}, {28, "GP 1"}, {29, "GP 2"}, {30, ""}, {31, ""}, {32, "GM"}, {33, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BankNameSM(c.bank), c.name) << c.bank;
}

}  // namespace
}  // namespace bank_number_text_test
