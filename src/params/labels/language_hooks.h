#pragma once
// Lookups of translated button texts by a button's translation id. This edition carries no
// translations: both answer the empty text for every id, and buttons keep the caption and help tag
// their window layout gives them.

#include <cstdint>
#include <string>

namespace Language_Module {

std::string TranslateButCap(std::int64_t id);
std::string TranslateButHelp(std::int64_t id);

}  // namespace Language_Module
