#pragma once
// Decimal numbers inside data-file texts: zero-padded indexes behind tags, and numbers read from
// the front of a text field.

#include <string>
#include <string_view>

namespace DecimalText {

// The value in decimal, padded on the left with zeros to at least `width` digits; a wider value
// is written in full (the "0000" pattern).
std::string padded(long value, int width);

// The decimal number at the start of the text, as the framework's numeric reading gives it:
// leading blanks are skipped, an optional sign and digits with an optional fraction are read,
// and a text without a leading number gives 0.
double leadingNumber(std::string_view text);

}  // namespace DecimalText
