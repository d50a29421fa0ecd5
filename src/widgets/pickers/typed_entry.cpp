#include "widgets/pickers/typed_entry.h"

#include <cctype>

#include "platform/text_case.h"

namespace TypedEntry {

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool beginsWith(const std::string& caption, const std::string& prefix) {
    if (caption.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (platform::lowerAscii(caption[i]) != platform::lowerAscii(prefix[i])) return false;
    }
    return true;
}

}  // namespace

std::string normalise(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    const bool leadingPoint = !text.empty() && text.front() == '.';
    return (leadingPoint ? "0" : "") + std::string(text);
}

std::optional<std::int64_t> findRow(const PickerValueList& list, std::string_view text) {
    const std::string wanted = normalise(text);
    if (wanted.empty()) return std::nullopt;
    for (std::size_t row = 0; row < list.Capt.size(); ++row) {
        if (beginsWith(list.Capt[row], wanted)) return static_cast<std::int64_t>(row);
    }
    return std::nullopt;
}

}  // namespace TypedEntry
