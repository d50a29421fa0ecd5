#pragma once
// Typed entry of a value picker: the text the user typed picks the first row of the list whose
// caption begins with it, letter case ignored. The text is trimmed first, and a leading "." reads
// as "0.", so ".5" finds the row "0.5 s".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "params/labels/picker_value_list.h"

namespace TypedEntry {

// The text as it is matched: blanks at both ends removed, a leading "." preceded by "0".
std::string normalise(std::string_view text);

// Index of the first row whose caption begins with the normalised text (a caption shorter than the
// text is compared whole, so it never matches); nothing for an empty text or when no row matches.
std::optional<std::int64_t> findRow(const PickerValueList& list, std::string_view text);

}  // namespace TypedEntry
