#pragma once
// The names of the program and layer categories, by category number.
//
// Main categories 0..20 and the sub-category lists 0..15 are the instrument's names; every other
// number of the tables (main 21..256, lists 16..30, numbers past a list's end) names nothing (""),
// as does a number outside the tables. The layer categories 0..127 are "Layer Category 1" to
// "Layer Category 128", as start-up names them.

#include <string>

namespace Program_Banks_Module {

std::string CategoryPrg_M(int main);
std::string CategoryPrg_S(int main, int sub);
std::string CategoryPrg_L(int category);

}  // namespace Program_Banks_Module
