#include "model/core/shown_name.h"

namespace ShownName {

namespace {

constexpr unsigned char kFirstShown = 0x20;
constexpr unsigned char kFirstControl8 = 0x7F;  // DEL, then the 8-bit set's control characters
constexpr unsigned char kLastControl8 = 0x9F;

bool isControl(unsigned char byte) { return byte < kFirstShown || (byte >= kFirstControl8 && byte <= kLastControl8); }

// A Latin-1 byte from 160 on as its two UTF-8 bytes.
void appendLatin1(std::string& text, unsigned char byte) {
    text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
    text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}

}  // namespace

std::string of(std::string_view name) {
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) break;  // the padding after the name
        if (isControl(byte)) {
            shown.push_back(' ');
        } else if (byte < kFirstControl8) {
            shown.push_back(c);
        } else {
            appendLatin1(shown, byte);
        }
    }
    shown.erase(shown.find_last_not_of(' ') + 1);  // npos + 1 is 0: a name of blanks shows empty
    return shown;
}

}  // namespace ShownName
