/*
 * Both fixed-width functions resize the caller's string through one helper and differ only in the
 * pad byte, while the cleaning and padding functions below them return new strings. MidStr again
 * edits in place.
 */
#include "model/core/name_fields.h"

#include <algorithm>

#include "codec/object_kinds.h"

namespace MacModule {

namespace {

// A negative n must become 0 before the cast: as an unsigned size it would be huge and resize
// would throw.
void padOrCut(std::string& name, int n, char pad) { name.resize(n > 0 ? static_cast<std::size_t>(n) : 0, pad); }

}  // namespace

void NameStrN(std::string& name, int n) { padOrCut(name, n, '\0'); }

void NameStr(std::string& name, int n) { padOrCut(name, n, ' '); }

std::string FixName(const std::string& name) {
    std::string fixed = name.substr(0, ObjectKinds::kNameCharacters);
    NameStrN(fixed, 18);
    return fixed;
}

std::string WithoutPad(const std::string& name) {
    return name.substr(0, name.find_last_not_of('\0') + 1);  // npos + 1 is 0: all pad
}

std::string SendableName(const std::string& name) {
    std::string sendable = name;
    for (char& c : sendable) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte != 0 && (byte < 0x20 || byte > 0x7E)) c = '?';
    }
    return sendable;
}

// "ABCDEF" with start 5, count 4 and "wxyz" has from 4 and after 6, giving "ABCDwxyz". A
// replacement shorter than count shortens the text.
void MidStr(std::string& text, int start, int count, const std::string& replacement) {
    if (start < 1 || count < 0) return;
    const auto from = static_cast<std::size_t>(start - 1);
    const auto span = static_cast<std::size_t>(count);
    if (text.size() < replacement.size() || text.size() < static_cast<std::size_t>(start)) return;
    const std::size_t after = std::min(text.size(), from + span);
    text = text.substr(0, from) + replacement.substr(0, span) + text.substr(after);
}

}  // namespace MacModule
