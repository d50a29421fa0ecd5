// A typed name becomes one printable ASCII byte per character, whatever the UTF-8 holds.

#include <gtest/gtest.h>

#include <string>

#include "midi/transfer/objects/write_checks.h"

namespace {

TEST(TypedNameTest, EachCharacterBecomesOneByteBelow128) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Grand Piano", "Grand Piano"},
        {"Caf\xC3\xA9", "Caf?"},                // two-byte character
        {"\xE2\x82\xAC" "100", "?100"},         // three bytes
        {"Hi \xF0\x9F\x8E\xB9!", "Hi ?!"},      // four bytes
        {"Tab\there", "Tab?here"},              // a control character
        {"end\xC3", "end?"},                    // a sequence cut short
        {"\xC3(x", "?(x"},                      // a lead without its continuation
        {"\xF7\x80\xFF", "???"},                // stray bytes, the SysEx end among them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string name = WriteChecks::TypedName(c.typed);
        EXPECT_EQ(name, c.stored);
        for (char byte : name) EXPECT_LT(static_cast<unsigned char>(byte), 0x80);
    }
}

}  // namespace
