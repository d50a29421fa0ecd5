#include "files/record_index.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

constexpr std::size_t kIdDigits = RecordTags::kIdDigits;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The id in the four digits at `at`; none when they are not four digits.
std::optional<int> idAt(std::string_view text, std::size_t at) {
    const std::string_view digits = at <= text.size() ? text.substr(at, kIdDigits) : std::string_view();
    if (digits.size() != kIdDigits || !allDigits(digits)) return std::nullopt;
    int id = 0;
    for (char c : digits) id = id * 10 + (c - '0');
    return id;
}

// Where each id's end tags stand, in text order.
using EndTags = std::unordered_map<int, std::vector<std::size_t>>;

EndTags endTagsOf(std::string_view text, std::string_view tag) {
    EndTags ends;
    for (std::size_t at = text.find(tag); at != std::string_view::npos; at = text.find(tag, at + 1)) {
        if (const std::optional<int> id = idAt(text, at + tag.size())) ends[*id].push_back(at);
    }
    return ends;
}

// The first end tag of the id at or after `from`.
std::optional<std::size_t> firstAtOrAfter(const EndTags& ends, int id, std::size_t from) {
    const auto found = ends.find(id);
    if (found == ends.end()) return std::nullopt;
    const auto at = std::lower_bound(found->second.begin(), found->second.end(), from);
    if (at == found->second.end()) return std::nullopt;
    return *at;
}

}  // namespace

RecordIndex::RecordIndex(std::string_view text, const RecordTags::TagPair& tags) {
    // Every end tag is found in one pass first, so a start tag whose end tag never comes costs one
    // lookup instead of a search to the end of the text.
    const EndTags ends = endTagsOf(text, tags.end);
    std::size_t from = 0;
    while (true) {
        const std::size_t start = text.find(tags.start, from);
        if (start == std::string_view::npos) break;
        const std::size_t digitsAt = start + tags.start.size();
        const std::optional<int> id = idAt(text, digitsAt);
        if (!id) {
            from = start + 1;
            continue;
        }
        const std::size_t body = digitsAt + kIdDigits;
        const std::optional<std::size_t> endAt = firstAtOrAfter(ends, *id, body);
        if (!endAt) {
            damaged_.push_back(*id);
            from = start + 1;
            continue;
        }
        payloads_.try_emplace(*id, text.substr(body, *endAt - body));
        from = *endAt + tags.end.size() + kIdDigits;
    }
}

std::string_view RecordIndex::payload(int id) const {
    const auto found = payloads_.find(id);
    return found == payloads_.end() ? std::string_view() : found->second;
}
