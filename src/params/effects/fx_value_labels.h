#pragma once
// The text of an effect parameter value, chosen by the parameter's display type and unit type (the
// two codes of its definition record, or of the record's depth set for a modulation depth). The pair
// is looked up by exact match; the row either writes the number itself (with a scale, decimals and a
// unit, or a name from a short list) or hands the value to an effect value formatter.
//
// The empty text means that the pair, or the value, has no text; value pickers leave such values
// out. Nothing here keeps state.

#include <cstdint>
#include <string>

namespace FX_Module {

std::string Let_FX_VALUELAB(std::int64_t displayType, std::int64_t unitType, std::int64_t value);

}  // namespace FX_Module
