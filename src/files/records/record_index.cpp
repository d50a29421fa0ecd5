#include "files/records/record_index.h"

#include <algorithm>
#include <optional>

#include "codec/record_tags.h"

namespace {

using RecordTags::kIdDigits;
constexpr std::size_t kStartTag = 0;
constexpr std::size_t kIdCount = 10000;  // four digits

}  // namespace

RecordIndex::RecordIndex(const RecordTags::TagPair& tags) : tags_(tags), finder_({tags.start, tags.end}) {}

RecordIndex::RecordIndex(std::string_view text, const RecordTags::TagPair& tags) : RecordIndex(tags) {
    feed(text, 0, true);
    finish();
}

void RecordIndex::feed(std::string_view chunk, std::size_t at, bool last) {
    finder_.feed(chunk, at, last, [this](const TagFinder::Found& found) {
        if (found.tag == kStartTag) {
            starts_.push_back({found.at, found.id.value_or(-1)});
        } else if (found.id) {
            ends_.emplace_back(*found.id, found.at);
        }
    });
}

// Every tag is found first, so a start tag whose end tag never comes costs one lookup instead of a
// search to the end of the text. The records are then matched as a reader going through the text
// meets them: after a record, the next start tag behind its end tag; after a start tag that is no
// record, the next start tag behind it.
void RecordIndex::finish() {
    std::sort(ends_.begin(), ends_.end());
    const auto endAtOrAfter = [this](int id, std::size_t from) -> std::optional<std::size_t> {
        const auto at = std::lower_bound(ends_.begin(), ends_.end(), std::pair{id, from});
        if (at == ends_.end() || at->first != id) return std::nullopt;
        return at->second;
    };
    std::vector<bool> taken(kIdCount);  // ids that have their first record
    auto next = starts_.begin();
    while (next != starts_.end()) {
        const Start start = *next;
        const std::size_t body = start.at + tags_.start.size() + kIdDigits;
        const std::optional<std::size_t> endAt = start.id < 0 ? std::nullopt : endAtOrAfter(start.id, body);
        if (!endAt) {
            if (start.id >= 0) damaged_.push_back(start.id);
            ++next;
            continue;
        }
        if (!taken[static_cast<std::size_t>(start.id)]) {
            taken[static_cast<std::size_t>(start.id)] = true;
            records_.push_back({start.id, body, *endAt - body});
            if (*endAt > body) holding_.push_back(start.id);
        }
        const std::size_t from = *endAt + tags_.end.size() + kIdDigits;
        next = std::lower_bound(next, starts_.end(), from, [](const Start& s, std::size_t at) { return s.at < at; });
    }
    std::sort(holding_.begin(), holding_.end());
    starts_ = {};
    ends_ = {};
}

bool RecordIndex::holds(int id) const { return std::binary_search(holding_.begin(), holding_.end(), id); }
