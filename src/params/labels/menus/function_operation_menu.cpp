/*
 * Builds the operation menu from two kinds of constant table and returns the code picked.
 * FunctionOperationMenu puts "NONE" first, then one head per row of kFamilies, then the flat list,
 * with appendOperations filling both the sub-menus and the root. PopMenuFunContol shows that tree
 * and passes the optional answer through, so code 0 and a dismissed menu stay distinct.
 */
#include "params/labels/menus/function_operation_menu.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Layer_Module {

namespace {

struct Operation {
    std::string_view caption;
    int code;
};

struct Family {
    std::string_view caption;
    std::span<const Operation> operations;
};

constexpr Operation kWarp[] = {{"Warp 1 (a,b)", 35}, {"Warp 2 (a,b)", 36}, {"Warp 3 (a,b)", 37},
                               {"Warp 4 (a,b)", 38}, {"Warp 8 (a,b)", 39}};
constexpr Operation kRamp[] = {{"Ramp(f = a + b)", 47},       {"Ramp(f = a - b)", 48},  {"Ramp(f = (a + b) / 2)", 49},
                               {"Ramp(f = a * b)", 50},       {"Ramp(f = -a + b)", 51}, {"Ramp(f = a * 10^b)", 52},
                               {"Ramp(f =(a + b)/4)", 53}};
constexpr Operation kSample[] = {{"Sample B on A", 61}, {"Sample B on ~A", 62}};
// Codes do not follow the grouping: the Diode codes 64 to 68 lie between these two. A code must
// therefore be read from its row, never computed from a position.
constexpr Operation kTrack[] = {{"Track B While A", 63}, {"Track B While ~A", 69}};
constexpr Operation kDiode[] = {{"diode(a - b)", 64},        {"diode(a - b + .5)", 65}, {"diode(a - b - .5)", 66},
                                {"diode(a - b + .25)", 67},  {"diode(a - b - .25)", 68}};

constexpr Family kFamilies[] = {
    {"Warp", kWarp}, {"Ramp", kRamp}, {"Sample", kSample}, {"Track", kTrack}, {"Diode", kDiode}};

// Shown in this order, which is not numeric (41 to 43 come after 58). Each code appears once
// across all the tables, so a tag identifies one operation.
constexpr Operation kFlat[] = {
    {"a + b", 1},          {"a - b", 2},           {"(a + b) /2", 3},       {"a / 2 + b", 4},
    {"a / 4 + b / 2", 5},  {"(a + 2b) / 3", 6},    {"a * b", 9},            {"-a * b", 10},
    {"a * 10^b", 13},      {"|a + b|", 16},        {"|a - b|", 17},         {"Min(a,b)", 18},
    {"Max(a,b)", 19},      {"Quantize b to a", 20}, {"LowPass (f=a,b)", 22}, {"HiPass (f=a,b)", 23},
    {"b/(1 - a)", 25},     {"a(b - y)", 27},       {"(a + b)^2", 29},       {"Sin (a + b)", 31},
    {"Cos (a + b)", 32},   {"Tri (a,b)", 33},      {"a(y + b)", 54},        {"ay + b", 55},
    {"(a + 1)y+b", 56},    {"y + a(y + b)", 57},   {"a|y| + b", 58},        {"a AND b", 41},
    {"a OR b", 42},        {"b > a", 43},          {"a * (1-b)", 70}};

// Appends without clearing, so the flat operations land in the root behind "NONE" and the family
// heads.
void appendOperations(std::vector<platform::MenuItem>& items, std::span<const Operation> operations) {
    for (const Operation& op : operations) items.push_back({std::string(op.caption), op.code});
}

}  // namespace

std::vector<platform::MenuItem> FunctionOperationMenu() {
    // The outer braces are the list and the inner ones its single first item, with tag 0.
    std::vector<platform::MenuItem> root{{"NONE", 0}};
    for (const Family& family : kFamilies) {
        platform::MenuItem head{std::string(family.caption)};
        appendOperations(head.submenu, family.operations);
        root.push_back(std::move(head));
    }
    appendOperations(root, kFlat);
    return root;
}

std::optional<int> PopMenuFunContol(int /*x*/, int /*y*/) {
    return platform::dialogs().popupMenu(FunctionOperationMenu());
}

}  // namespace Layer_Module
