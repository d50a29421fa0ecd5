#pragma once
// The names of the program and layer categories, by category number.
//
// The layer categories 0..127 are "Layer Category 1" to "Layer Category 128", as start-up names
// them. The program category names are stand-ins of the same form ("Category n", "Sub Category n")
// until the bank browser brings the instrument's list. A number outside a list names nothing ("").

#include <string>

namespace Program_Banks_Module {

std::string CategoryPrg_M(int main);
std::string CategoryPrg_S(int main, int sub);
std::string CategoryPrg_L(int category);

}  // namespace Program_Banks_Module
