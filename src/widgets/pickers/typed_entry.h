#pragma once
// Typed entry of a value picker: the text the user typed picks a row of the list whose caption
// begins with it, letter case ignored. The text is trimmed first, and a leading "." reads as "0.",
// so ".5" finds the row "0.5 s". A caption that is the text itself, or the text followed by a
// blank (a number and its unit: "-6" finds "-6 dB"), wins over the first caption that only begins
// with it ("-69 dB"); otherwise the first such caption in list order wins.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "params/labels/pickers/picker_value_list.h"

namespace TypedEntry {

// The text as it is matched: blanks at both ends removed, a leading "." preceded by "0".
std::string normalise(std::string_view text);

// Index of the row the normalised text picks (a caption shorter than the text is compared whole, so
// it never matches); nothing for an empty text or when no row matches.
std::optional<std::int64_t> findRow(const PickerValueList& list, std::string_view text);

// The caption the box completes `typed` to as the user types: the caption of the row `typed` picks
// when it begins with `typed` as typed (letter case ignored) and is longer; nothing otherwise.
std::optional<std::string> completion(const PickerValueList& list, std::string_view typed);

}  // namespace TypedEntry
