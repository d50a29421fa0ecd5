#pragma once
// The records of one object kind in a tagged-record text, found in one pass.
//
// A record is the kind's start tag, the id as four digits, the payload, the end tag and the same
// four digits. The index lists every record of the kind wherever it stands in the text, so a text
// whose records are out of order loads whole. Of two records with the same id the first counts.
// A start tag whose end tag (with the same digits) never follows is a damaged record.

#include <string_view>
#include <unordered_map>
#include <vector>

#include "codec/record_tags.h"

class RecordIndex {
public:
    // The text must outlive the index: payloads are views into it.
    RecordIndex(std::string_view text, const RecordTags::TagPair& tags);

    // The payload of the id's first record; empty when the text holds none (or an empty one).
    std::string_view payload(int id) const;
    // Ids of records that have a start tag but no end tag behind it, in text order.
    const std::vector<int>& damaged() const { return damaged_; }

private:
    std::unordered_map<int, std::string_view> payloads_;
    std::vector<int> damaged_;
};
