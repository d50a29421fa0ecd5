// The function-operation menu: its root and sub-menus in order, the codes it offers and those it
// never answers, and what a closed menu answers.

#include "params/labels/menus/function_operation_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "params/text/control_source_lists.h"
#include "platform/dialogs/dialogs.h"
#include "support/scripted_menus.h"

namespace {

using Entries = test_support::MenuEntries;
using test_support::entriesOf;
using test_support::ScriptedMenus;

// Entries are compared as caption and code in menu order, so moving an entry fails just as a wrong
// code does. The order is not numeric: 54 to 58 come before 41, and 70 closes the list.
TEST(FunctionOperationMenuTest, RootAndFamiliesInOrder) {
    const auto root = Layer_Module::FunctionOperationMenu();
    // A code of -1 marks an entry that opens a sub-menu and is no choice of its own.
    const Entries expectedRoot{
        {"NONE", 0},           {"Warp", -1},          {"Ramp", -1},            {"Sample", -1},
        {"Track", -1},         {"Diode", -1},         {"a + b", 1},            {"a - b", 2},
        {"(a + b) /2", 3},     {"a / 2 + b", 4},      {"a / 4 + b / 2", 5},    {"(a + 2b) / 3", 6},
        {"a * b", 9},          {"-a * b", 10},        {"a * 10^b", 13},        {"|a + b|", 16},
        {"|a - b|", 17},       {"Min(a,b)", 18},      {"Max(a,b)", 19},        {"Quantize b to a", 20},
        {"LowPass (f=a,b)", 22}, {"HiPass (f=a,b)", 23}, {"b/(1 - a)", 25},    {"a(b - y)", 27},
        {"(a + b)^2", 29},     {"Sin (a + b)", 31},   {"Cos (a + b)", 32},     {"Tri (a,b)", 33},
        {"a(y + b)", 54},      {"ay + b", 55},        {"(a + 1)y+b", 56},      {"y + a(y + b)", 57},
        {"a|y| + b", 58},      {"a AND b", 41},       {"a OR b", 42},          {"b > a", 43},
        {"a * (1-b)", 70}};
    EXPECT_EQ(entriesOf(root), expectedRoot);

    const std::vector<Entries> families{
        {{"Warp 1 (a,b)", 35}, {"Warp 2 (a,b)", 36}, {"Warp 3 (a,b)", 37}, {"Warp 4 (a,b)", 38}, {"Warp 8 (a,b)", 39}},
        {{"Ramp(f = a + b)", 47}, {"Ramp(f = a - b)", 48}, {"Ramp(f = (a + b) / 2)", 49}, {"Ramp(f = a * b)", 50},
         {"Ramp(f = -a + b)", 51}, {"Ramp(f = a * 10^b)", 52}, {"Ramp(f =(a + b)/4)", 53}},
        {{"Sample B on A", 61}, {"Sample B on ~A", 62}},
        {{"Track B While A", 63}, {"Track B While ~A", 69}},
        {{"diode(a - b)", 64}, {"diode(a - b + .5)", 65}, {"diode(a - b - .5)", 66}, {"diode(a - b + .25)", 67},
         {"diode(a - b - .25)", 68}},
    };
    // The index is shifted by one because NONE stands at root position 0, so families[0] belongs
    // to the Warp entry at position 1.
    for (std::size_t i = 0; i < families.size(); ++i) EXPECT_EQ(entriesOf(root[i + 1].submenu), families[i]) << i;
}

// The vector keeps duplicates and the set drops them, so the size and the set together prove that
// no code appears twice. Codes 0 to 70 are 71 values, and 18 of them are never offered, which
// leaves 53.
TEST(FunctionOperationMenuTest, FiftyThreeCodesEachOnce) {
    std::vector<int> codes;
    for (const platform::MenuItem& item : Layer_Module::FunctionOperationMenu()) {
        // An entry with a sub-menu adds only its inner codes; its own -1 would otherwise spoil
        // both the count and the set.
        if (item.submenu.empty()) codes.push_back(item.tag);
        for (const platform::MenuItem& inner : item.submenu) codes.push_back(inner.tag);
    }
    EXPECT_EQ(codes.size(), 53u);
    std::set<int> expected;
    for (int c = 0; c <= 70; ++c) expected.insert(c);
    for (int never : {7, 8, 11, 12, 14, 15, 21, 24, 26, 28, 30, 34, 40, 44, 45, 46, 59, 60}) expected.erase(never);
    EXPECT_EQ(std::set<int>(codes.begin(), codes.end()), expected);
}

// Codes 0 and 35 read differently in the menu and in PEPFunFun, so the menu captions cannot be
// produced from the value texts.
TEST(FunctionOperationMenuTest, CaptionsAreTheMenusOwnNotTheValueTexts) {
    const auto root = Layer_Module::FunctionOperationMenu();
    EXPECT_EQ(root[0].text, "NONE");
    EXPECT_NE(root[0].text, ZR5_Labels_Module::PEPFunFun(0));
    EXPECT_EQ(root[1].submenu[0].text, "Warp 1 (a,b)");
    EXPECT_NE(root[1].submenu[0].text, ZR5_Labels_Module::PEPFunFun(35));
}

// Code 0 is the real choice NONE and must stay distinct from a menu closed without a choice, which
// answers nullopt. A caller that tests the answer for zero would confuse the two.
TEST(FunctionOperationMenuTest, AnswersTheChosenCodeOrNothing) {
    ScriptedMenus scripted;
    platform::ScriptedDialogs& dialogs = scripted.dialogs;
    // The scripted answers are used up in order, one for each menu shown, so the three calls below
    // depend on this sequence.
    dialogs.menuAnswers = {std::nullopt, 0, 70};
    EXPECT_EQ(Layer_Module::PopMenuFunContol(0, 0), std::nullopt);
    EXPECT_EQ(Layer_Module::PopMenuFunContol(0, 0), 0);
    EXPECT_EQ(Layer_Module::PopMenuFunContol(0, 0), 70);
    EXPECT_EQ(dialogs.menus.size(), 3u);
}

}  // namespace
