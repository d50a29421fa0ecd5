/*
 * Matches typed text against captions in two steps: the text is normalised, then the list is
 * scanned once for a caption that begins with it. Completion builds on the same search, so the
 * caption offered belongs to the row that would be applied.
 */
#include "widgets/pickers/typed_entry.h"

#include <cctype>

#include "platform/data/text_case.h"

namespace TypedEntry {

namespace {

// The cast is needed because isspace is undefined for negative char values.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool beginsWith(std::string_view caption, std::string_view prefix) {
    if (caption.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (platform::lowerAscii(caption[i]) != platform::lowerAscii(prefix[i])) return false;
    }
    return true;
}

// The caption is the prefix itself or goes on with a blank after it.
bool wholeWord(std::string_view caption, std::string_view prefix) {
    // Requires that beginsWith has already held, which makes the index valid when the sizes
    // differ.
    return caption.size() == prefix.size() || isBlank(caption[prefix.size()]);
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
    std::optional<std::int64_t> first;
    for (std::size_t row = 0; row < list.Capt.size(); ++row) {
        const std::string& caption = list.Capt[row];
        if (!beginsWith(caption, wanted)) continue;
        if (wholeWord(caption, wanted)) return static_cast<std::int64_t>(row);
        // Remembered only as a fallback: for "-6", "-69 dB" is kept here while the scan goes on to
        // "-6 dB".
        if (!first) first = static_cast<std::int64_t>(row);
    }
    return first;
}

std::optional<std::string> completion(const PickerValueList& list, std::string_view typed) {
    const std::optional<std::int64_t> row = findRow(list, typed);
    if (!row) return std::nullopt;
    const std::string& caption = list.Capt[static_cast<std::size_t>(*row)];
    // Compares with the text as typed: ".5" picks "0.5 s", but that does not begin with ".5", so
    // nothing is completed.
    if (caption.size() <= typed.size() || !beginsWith(caption, typed)) return std::nullopt;
    return caption;
}

}  // namespace TypedEntry
