// The one rule by which every name is shown.

#include "model/core/shown_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// The order of the steps decides the result. The cut at the first NUL comes before the trimming,
// or the blanks in front of NUL padding would stay. Control bytes become blanks before the
// trimming too, so a blank followed by byte 03 disappears as a whole.
TEST(ShownNameTest, ANameShowsUpToItsFirstNulWithControlBytesAsBlanksInLatinOneWithoutItsFill) {
    const struct {
        const char* what;
        // The s suffix keeps the bytes behind a NUL in a literal. Some literals are split because
        // a hex escape takes in each hex digit that follows, such as the c and d after 16. Bytes
        // 80 to 9F count as control bytes, and A0 is the first one kept.
        std::string field;  // the name's bytes as an object holds them
        std::string shown;  // UTF-8
    } cases[] = {
        {"NUL padding", "Warm Pad"s + std::string(12, '\0'), "Warm Pad"},
        {"whole field", "Twenty Letters Name!", "Twenty Letters Name!"},
        {"text after a NUL", "Abc\0Def"s, "Abc"},
        {"first byte NUL", std::string(20, '\0'), ""},
        {"blank fill", "Instr Organ 003     ", "Instr Organ 003"},
        {"blanks then NULs", "Pad   \0\0\0"s, "Pad"},
        {"blanks inside and in front kept", "  Two  Words ", "  Two  Words"},
        {"only blanks", std::string(20, ' '), ""},
        {"control bytes in the name", "Ctl\x01Name\x02", "Ctl Name"},
        {"control bytes above 20", "Ab\x15\x16" "cd", "Ab  cd"},
        {"control byte first", "\x1F" "Name", " Name"},
        {"tab and line breaks", "A\tB\rC\nD", "A B C D"},
        {"DEL", "Del\x7F" "ete", "Del ete"},
        {"blank before a control byte", "Organ \x03", "Organ"},
        {"8-bit control byte", "Hi\x85" "gh", "Hi gh"},
        {"last 8-bit control byte", "Hi\x9F" "gh", "Hi gh"},
        {"control bytes as fill", "Bell\x15\x16\x01", "Bell"},
        {"a control byte, then NUL padding", "Bass\x02\0\0"s, "Bass"},
        {"Latin-1 letters", "Caf\xE9 M\xFC" "de", "Caf\xC3\xA9 M\xC3\xBC" "de"},
        {"first Latin-1 character (no-break space)", "A\xA0" "B", "A\xC2\xA0" "B"},
        {"last Latin-1 character", "\xFF", "\xC3\xBF"},
        {"degree sign", "90\xB0", "90\xC2\xB0"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownName::of(c.field), c.shown) << c.what;
    }
}

}  // namespace
