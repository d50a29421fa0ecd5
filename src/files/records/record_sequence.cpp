#include "files/records/record_sequence.h"

#include <algorithm>
#include <optional>

#include "files/records/tag_finder.h"
#include "files/records/tag_places.h"

RecordSequence::RecordSequence(std::string_view text, std::span<const RecordTags::TagPair> kinds)
    : bodies_(kinds.size()), firstIds_(kinds.size()) {
    std::vector<std::string_view> startTags;
    std::vector<TagPlaces> ends;
    for (const RecordTags::TagPair& tags : kinds) {
        startTags.push_back(tags.start);
        ends.emplace_back(text, tags.end, RecordTags::kIdDigits);
    }
    std::vector<TagFinder::Found> starts;
    TagFinder(startTags).feed(text, 0, true, [&](const TagFinder::Found& found) { starts.push_back(found); });
    std::sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.at < b.at; });

    std::size_t from = 0;  // where the next record may start: behind the last one
    bool any = false;
    for (const TagFinder::Found& start : starts) {
        if (start.at < from || !start.id) continue;
        const std::size_t body = start.at + startTags[start.tag].size() + RecordTags::kIdDigits;
        const TagPlaces& endTags = ends[start.tag];
        const std::optional<std::size_t> end = endTags.first(body, text.size(), *start.id);
        if (!end) continue;
        bodies_[start.tag].emplace(*start.id, text.substr(body, *end - body));
        if (!firstIds_[start.tag]) firstIds_[start.tag] = start.id;
        stray_ = stray_ || start.at > from;
        from = *end + endTags.length();
        any = true;
    }
    stray_ = any && (stray_ || from < text.size());
}

std::string_view RecordSequence::body(std::size_t kind, int id) const {
    const auto& bodies = bodies_.at(kind);
    const auto found = bodies.find(id);
    return found == bodies.end() ? std::string_view() : found->second;
}

std::optional<int> RecordSequence::firstId(std::size_t kind) const { return firstIds_.at(kind); }
