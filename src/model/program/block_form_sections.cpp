/*
 * Splits a record into sections once, in the constructor, and answers every lookup from that list.
 * nextStart proposes a position, startingAt settles which kind begins there, and
 * RecordText::packedSectionEnd finds where its bytes stop. Lookups compare whole start tags and
 * return references into the list or to one shared empty string, so a found section lives only as
 * long as the object.
 */
#include "model/program/block_form_sections.h"

#include <algorithm>
#include <array>
#include <optional>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_text.h"

namespace {

using RecordTags::TagPair;

// Reading and lookup both rely on this width: layer 7 is found only as "007".
constexpr std::size_t kLayerDigits = 3;

struct Kind {
    const TagPair* tags;
    std::size_t plain;   // plain bytes before the packed ones
    bool numbered;       // the tags carry a layer number
};

const std::array<Kind, 7> kKinds{{{&RecordTags::kProgramCommon, ObjectKinds::kNameLength, false},
                                  {&RecordTags::kProgramOrgan, 0, false},
                                  {&RecordTags::kProgramLayer, 0, true},
                                  {&RecordTags::kProgramInfo, 0, false},
                                  {&RecordTags::kProgramTable, 0, false},
                                  {&RecordTags::kProgramArp, 0, false},
                                  {&RecordTags::kProgramPad, 0, false}}};

const std::string& none() {
    static const std::string empty;
    return empty;
}

// The section of the kind that starts at `at`: its start and end tags (with the number the text
// gives a numbered one).
struct Found {
    std::string start;
    std::string end;
    std::size_t plain;
};

std::optional<Found> startingAt(std::string_view text, std::size_t at) {
    for (const Kind& kind : kKinds) {
        if (!text.substr(at).starts_with(kind.tags->start)) continue;
        Found found{std::string(kind.tags->start), std::string(kind.tags->end), kind.plain};
        if (kind.numbered) {
            const std::string_view digits = text.substr(at + found.start.size(), kLayerDigits);
            // Near the end of the record substr yields fewer characters, hence the length test; a
            // layer tag without three digits starts no section.
            if (digits.size() < kLayerDigits || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                continue;
            }
            found.start += digits;
            // The end tag takes the same digits, so layer 012 is closed by its own number.
            found.end += digits;
        }
        return found;
    }
    return std::nullopt;
}

// Where the next section's start tag stands from `at` on; npos when none does.
std::size_t nextStart(std::string_view text, std::size_t at) {
    std::size_t first = std::string_view::npos;
    // npos is the largest value, so a kind that is not found never wins the minimum.
    for (const Kind& kind : kKinds) first = std::min(first, text.find(kind.tags->start, at));
    return first;
}

}  // namespace

BlockFormSections::BlockFormSections(std::string_view record) {
    std::size_t at = nextStart(record, 0);
    while (at != std::string_view::npos && at < record.size()) {
        const std::optional<Found> found = startingAt(record, at);
        if (!found) {
            // Searching from `at` again would return the same position and never finish.
            at = nextStart(record, at + 1);
            continue;
        }
        const std::size_t body = at + found->start.size();
        const std::size_t end = RecordText::packedSectionEnd(record, body, found->plain, found->end);
        if (end == std::string_view::npos) {
            // A section without an end is dropped, but sections after its start tag can still be
            // found.
            at = nextStart(record, body);
            continue;
        }
        sections_.push_back({found->start, std::string(record.substr(body, end - body))});
        at = end + found->end.size();
    }
}

const std::string& BlockFormSections::layer(int n) const {
    return section(std::string(RecordTags::kProgramLayer.start) + DecimalText::padded(n, static_cast<int>(kLayerDigits)));
}

const std::string& BlockFormSections::section(std::string_view start) const {
    // If a start tag occurs twice, the earlier section is returned.
    const auto it = std::find_if(sections_.begin(), sections_.end(), [start](const Section& s) { return s.start == start; });
    return it == sections_.end() ? none() : it->bytes;
}
