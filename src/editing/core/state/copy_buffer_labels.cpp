#include "editing/core/state/copy_buffer_labels.h"

#include <algorithm>

#include "codec/object_kinds.h"
#include "model/core/object_name_field.h"

namespace Copy_Module {

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// The number of bytes of the character that starts with `lead` (1 for a stray byte).
std::size_t characterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0U) return 4;
    if (byte >= 0xE0U) return 3;
    if (byte >= 0xC0U) return 2;
    return 1;
}

// Drops a last character whose bytes do not all fit in `text`.
void dropBrokenTail(std::string& text) {
    std::size_t start = text.size();
    while (start > 0 && continuationByte(text[start - 1])) --start;
    if (start == 0) return;
    const std::size_t lead = start - 1;
    if (characterLength(text[lead]) > text.size() - lead) text.resize(lead);
}

}  // namespace

std::string BufferLabel(const std::string& entry) {
    std::string field = entry.substr(0, std::min<std::size_t>(entry.size(), ObjectKinds::kNameLength));
    field.resize(std::min(field.size(), field.find('\0')));
    field.resize(field.find_last_not_of(' ') + 1);  // the blank padding (npos + 1 is 0: all blanks)
    dropBrokenTail(field);
    return field;
}

}  // namespace Copy_Module
