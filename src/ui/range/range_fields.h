#pragma once
// The "From" and "To" fields of the receive and transmit range dialogs: how their text reads as a
// number, the correction applied while the user types, and the text of a refused range.

#include <optional>
#include <string>

namespace RangeFields {

inline const std::string kWrongRange = "Wrong Range!";

// The decimal number at the start of the text (an optional sign, digits, an optional fraction);
// 0 when the text does not start with a number.
double ReadNumber(const std::string& text);
// ReadNumber with its fraction dropped, kept within the range of an int.
int ReadWholeNumber(const std::string& text);
// The text a field takes after the user changed it to `text`: "1" when the text is not empty and
// reads below 1; nothing (the text stays) otherwise.
std::optional<std::string> Corrected(const std::string& text);

}  // namespace RangeFields
