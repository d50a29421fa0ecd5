// Fixed-width name fields, counted in bytes.

#include "model/core/name_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct WidthCase {
    std::string name;
    int width;
    // The s suffix on the padded literals keeps the embedded NULs; a plain literal would end at
    // the first one.
    std::string withNul;
    std::string withBlank;
};

TEST(NameFieldsTest, NamesArePaddedOrCutToTheirWidth) {
    const WidthCase cases[] = {
        {"Piano", 8, "Piano\0\0\0"s, "Piano   "},
        {"Seventeen bytes!!", 8, "Seventee", "Seventee"},
        {"Exactly8", 8, "Exactly8", "Exactly8"},
        {"", 3, "\0\0\0"s, "   "},
        {"Piano", 0, "", ""},
        {"Piano", -4, "", ""},
        {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9", "\xC3\xA9"},  // a cut may divide a character
        {"\xC3\xA9t\xC3\xA9", 4, "\xC3\xA9t\xC3", "\xC3\xA9t\xC3"},
    };
    for (const WidthCase& c : cases) {
        // The functions change their argument in place, so each gets its own copy of the name. A
        // width of 0 or below empties it.
        std::string nul = c.name;
        MacModule::NameStrN(nul, c.width);
        EXPECT_EQ(nul, c.withNul) << c.name << " to " << c.width;
        std::string blank = c.name;
        MacModule::NameStr(blank, c.width);
        EXPECT_EQ(blank, c.withBlank) << c.name << " to " << c.width;
    }
}

// Text is cut at 16 bytes and the last two stay NUL: a 17-byte name loses its final byte, and
// "Organ" gets 13 NULs to reach 18.
TEST(NameFieldsTest, FixNameKeepsSixteenBytesInAnEighteenByteField) {
    EXPECT_EQ(MacModule::FixName(""), std::string(18, '\0'));
    EXPECT_EQ(MacModule::FixName("Sixteen bytes!!!"), "Sixteen bytes!!!\0\0"s);
    EXPECT_EQ(MacModule::FixName("Seventeen bytes!!"), "Seventeen bytes!\0\0"s);
    EXPECT_EQ(MacModule::FixName("Organ"), "Organ" + std::string(13, '\0'));
}

struct MidCase {
    const char* what;
    // Counted from 1, so start 3 with count 2 covers "cd" in "abcdefgh".
    int start;
    int count;
    std::string replacement;
    std::string result;
};

// A span running past the end is clipped to the text, so start 7 with count 4 replaces "gh" and
// the result grows to ten bytes. A start outside 1 to 8, a count below 1 or a replacement longer
// than the whole text leaves the text as it was.
TEST(NameFieldsTest, MidStrReplacesBytesInPlace) {
    const MidCase cases[] = {
        {"span inside", 3, 2, "xyz", "abxyefgh"},
        {"at the start", 1, 3, "XYZ", "XYZdefgh"},
        {"shorter replacement shrinks", 3, 3, "x", "abxfgh"},
        {"span past the end grows", 7, 4, "WXYZ", "abcdefWXYZ"},
        {"start at the last byte", 8, 1, "Z", "abcdefgZ"},
        {"start past the end", 9, 1, "Z", "abcdefgh"},
        {"replacement longer than the text", 1, 2, "123456789", "abcdefgh"},
        {"start below 1", 0, 2, "xy", "abcdefgh"},
        {"negative count", 3, -1, "xy", "abcdefgh"},
        {"count 0 inserts nothing", 3, 0, "xy", "abcdefgh"},
    };
    for (const MidCase& c : cases) {
        std::string text = "abcdefgh";
        MacModule::MidStr(text, c.start, c.count, c.replacement);
        EXPECT_EQ(text, c.result) << c.what;
    }
}

}  // namespace
