/*
 * Answers both lookups with an empty string without looking at the id.
 */
#include "params/labels/language_hooks.h"

namespace Language_Module {

std::string TranslateButCap(std::int64_t /*id*/) { return {}; }

std::string TranslateButHelp(std::int64_t /*id*/) { return {}; }

}  // namespace Language_Module
