#pragma once
// Builders of the two effect definition tables in their file format, for small fixture tables.
//
// Parameter record, 45 bytes: 2 unread bytes, the name in 20 bytes, then BE16 minimum, maximum,
// display type and unit type, 2 unread bytes, the depth set in the same four BE16 fields, and 5
// unread bytes. A block is "<FXP" + the id (three digits below 1000) + the records + ">FXP" + the id.
// Name entry, 34 bytes: the id in five digits, the name in 20 bytes, one unread byte, the parameter
// count and the parameter offset in two characters each, and the category in four.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "codec/decimal_text.h"

namespace fx_fixture {

struct ValueSet {
    int min = 0;  // written as its 16-bit pattern: -1 as 65535
    int max = 0;
    int display = 0;
    int unit = 0;
};

inline std::string be16(int value) {
    const auto bits = static_cast<unsigned>(value) & 0xFFFFu;
    return {static_cast<char>(bits >> 8), static_cast<char>(bits & 0xFFu)};
}

inline std::string field(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

inline std::string valueSet(const ValueSet& set) {
    return be16(set.min) + be16(set.max) + be16(set.display) + be16(set.unit);
}

// `unread` fills the bytes that readers skip, so a test can put digits or markers-like bytes there.
inline std::string record(const std::string& name, const ValueSet& value, const ValueSet& depth = {},
                          const std::string& unread = "..") {
    return field(unread, 2) + field(name, 20) + valueSet(value) + "  " + valueSet(depth) + "     ";
}

inline std::string block(int id, std::initializer_list<std::string> records) {
    const std::string digits = DecimalText::padded(id, 3);
    std::string body;
    for (const std::string& r : records) body += r;
    return "<FXP" + digits + body + ">FXP" + digits;
}

inline std::string nameEntry(int id, const std::string& name, int count, int offset, const std::string& category) {
    return DecimalText::padded(id, 5) + field(name, 20) + " " + DecimalText::padded(count, 2) +
           DecimalText::padded(offset, 2) + field(category, 4);
}

}  // namespace fx_fixture
