#pragma once
// The records of a text that holds tagged records of a few kinds one after another, as an
// arrangement file does, found in one walk from the front.
//
// A record runs from a start tag of one of the kinds with its four id digits to the first end tag
// of that kind with the same digits behind it; the next record is looked for behind its end. A
// tag inside a record's body so starts no record, whatever the body's bytes hold. A start tag
// whose end tag never follows starts no record: the walk goes on at the next start tag. Of two
// records of a kind with the same id the first counts. The tags are found once, so the walk is
// linear in the text.

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "codec/record_tags.h"

class RecordSequence {
public:
    RecordSequence(std::string_view text, std::span<const RecordTags::TagPair> kinds);

    // The body of the first record of kinds[kind] with the id; empty when there is none.
    std::string_view body(std::size_t kind, int id) const;
    // The bodies of the records of kinds[kind], by id (the first record of each id).
    const std::map<int, std::string_view>& bodies(std::size_t kind) const { return bodies_.at(kind); }
    // The id of the first record of kinds[kind] in the text; none when it holds none.
    std::optional<int> firstId(std::size_t kind) const;
    // The text holds records, and bytes that lie in none of them: stray bytes, or a record whose
    // start or end tag is damaged.
    bool strayBytes() const { return stray_; }

private:
    std::vector<std::map<int, std::string_view>> bodies_;  // by kind, then id
    std::vector<std::optional<int>> firstIds_;             // by kind
    bool stray_ = false;
};
