#include "codec/block_form_sections.h"

#include <algorithm>
#include <array>
#include <optional>

#include "codec/decimal_text.h"
#include "codec/midi_codec.h"
#include "codec/object_kinds.h"

namespace {

using RecordTags::TagPair;

constexpr std::size_t kDigits = static_cast<std::size_t>(RecordTags::kZoneDigits);
constexpr std::size_t npos = std::string_view::npos;

const std::array<BlockFormKind, 7> kProgramKinds{{{&RecordTags::kProgramCommon, ObjectKinds::kNameLength, false},
                                                  {&RecordTags::kProgramOrgan, 0, false},
                                                  {&RecordTags::kProgramLayer, 0, true},
                                                  {&RecordTags::kProgramInfo, 0, false},
                                                  {&RecordTags::kProgramTable, 0, false},
                                                  {&RecordTags::kProgramArp, 0, false},
                                                  {&RecordTags::kProgramPad, 0, false}}};

// A Multi's base section is its name field, then the packed base block, as a program's common is.
const std::array<BlockFormKind, 3> kSetupKinds{{{&RecordTags::kSetupBase, ObjectKinds::kNameLength, false},
                                                {&RecordTags::kSetupEffects, 0, false},
                                                {&RecordTags::kSetupZone, 0, true}}};

const std::string& none() {
    static const std::string empty;
    return empty;
}

bool digitsAt(std::string_view text, std::size_t at) {
    const std::string_view digits = text.substr(std::min(at, text.size()), kDigits);
    return digits.size() == kDigits && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every place of a text in the record, in order.
std::vector<std::size_t> placesOf(std::string_view record, std::string_view text) {
    std::vector<std::size_t> places;
    for (std::size_t at = record.find(text); at != npos; at = record.find(text, at + 1)) places.push_back(at);
    return places;
}

std::size_t firstFrom(const std::vector<std::size_t>& places, std::size_t from) {
    const auto it = std::lower_bound(places.begin(), places.end(), from);
    return it == places.end() ? npos : *it;
}

// The number that kDigits digits at `at` spell, or nothing where the bytes there are not digits.
std::optional<int> numberAt(std::string_view text, std::size_t at) {
    if (!digitsAt(text, at)) return std::nullopt;
    int number = 0;
    for (std::size_t i = 0; i < kDigits; ++i) number = number * 10 + (text[at + i] - '0');
    return number;
}

// An end tag of a kind: the number that follows it (0 for a kind without numbers) and its place.
// Sorted by number, then place, the tags of one number lie together in the order they stand.
struct EndTag {
    int number;
    std::size_t at;
    auto operator<=>(const EndTag&) const = default;
};

// Where the tags and F7 bytes of a record stand, found once: each question of the walk is then a
// search in a sorted list. Every list holds at most one entry for each place of the record, so the
// index grows with the record, whatever tags (and numbers) it holds.
class RecordIndex {
public:
    RecordIndex(std::string_view record, std::span<const BlockFormKind> kinds) {
        for (const BlockFormKind& kind : kinds) {
            starts_.push_back(placesOf(record, kind.tags->start));
            std::vector<EndTag>& ends = ends_.emplace_back();
            for (const std::size_t at : placesOf(record, kind.tags->end)) {
                // A numbered kind's end tag without digits behind it ends no section.
                const std::optional<int> number = kind.numbered ? numberAt(record, at + kind.tags->end.size()) : 0;
                if (number) ends.push_back({*number, at});
            }
            std::sort(ends.begin(), ends.end());
        }
        for (std::size_t at = 0; at < record.size(); ++at) {
            const auto byte = static_cast<unsigned char>(record[at]);
            if (byte == MIDI_codec_Module::kEndOfExclusive) f7s_.push_back(at);
            if (byte > 0x7F) high_.push_back(at);
        }
    }

    // The first start tag of a kind at or after `from`.
    std::size_t start(std::size_t kind, std::size_t from) const { return firstFrom(starts_[kind], from); }
    // The first end tag of a kind with this number (0 for a kind without numbers) at or after `from`.
    std::size_t end(std::size_t kind, int number, std::size_t from) const {
        const std::vector<EndTag>& ends = ends_[kind];
        const auto it = std::lower_bound(ends.begin(), ends.end(), EndTag{number, from});
        return it == ends.end() || it->number != number ? npos : it->at;
    }
    std::size_t f7(std::size_t from) const { return firstFrom(f7s_, from); }
    // No byte above 0x7F in [from, to).
    bool sevenBit(std::size_t from, std::size_t to) const {
        const std::size_t high = firstFrom(high_, from);
        return high == npos || high >= to;
    }

private:
    std::vector<std::vector<std::size_t>> starts_;
    std::vector<std::vector<EndTag>> ends_;
    std::vector<std::size_t> f7s_;
    std::vector<std::size_t> high_;  // the places of the bytes above 0x7F
};

// Where the bytes of a section that begin at `body` end, that is where its end tag stands: behind
// `plain` plain bytes (a name field) and the packed bytes up to their F7, when the end tag follows
// that F7 right away (packed bytes are 7-bit, so their first F7 ends them whatever tags they
// spell); else at the first end tag behind `body` (a section written without its F7). npos when
// there is none.
std::size_t sectionEnd(std::string_view record, const RecordIndex& index, std::size_t kind, int number, std::size_t body,
                       std::size_t plain, const std::string& end) {
    const std::size_t packed = body + plain;
    if (packed <= record.size()) {
        const std::size_t f7 = index.f7(packed);
        if (f7 != npos && index.sevenBit(packed, f7) && record.substr(f7 + 1).starts_with(end)) return f7 + 1;
    }
    return index.end(kind, number, body);
}

}  // namespace

std::span<const BlockFormKind> BlockFormSections::programKinds() { return kProgramKinds; }
std::span<const BlockFormKind> BlockFormSections::setupKinds() { return kSetupKinds; }

BlockFormSections::BlockFormSections(std::string_view record) : BlockFormSections(record, programKinds()) {}

BlockFormSections::BlockFormSections(std::string_view record, std::span<const BlockFormKind> kinds) {
    const RecordIndex index(record, kinds);
    std::size_t at = 0;
    std::size_t placed = 0;
    while (at < record.size()) {
        // The next place a start tag stands; the first kind whose tag (and number) stands there.
        std::size_t next = npos;
        for (std::size_t k = 0; k < kinds.size(); ++k) next = std::min(next, index.start(k, at));
        if (next == npos) break;
        std::optional<std::size_t> kind;
        for (std::size_t k = 0; k < kinds.size() && !kind; ++k) {
            if (index.start(k, next) != next) continue;
            if (kinds[k].numbered && !digitsAt(record, next + kinds[k].tags->start.size())) continue;
            kind = k;
        }
        if (!kind) {
            at = next + 1;
            continue;
        }
        const BlockFormKind& found = kinds[*kind];
        const std::size_t tagLength = found.tags->start.size() + (found.numbered ? kDigits : 0);
        std::string start(record.substr(next, tagLength));
        const std::string end = std::string(found.tags->end) + start.substr(found.tags->start.size());
        const std::size_t body = next + tagLength;
        const int number = found.numbered ? *numberAt(record, next + found.tags->start.size()) : 0;
        const std::size_t stop = sectionEnd(record, index, *kind, number, body, found.plain, end);
        if (stop == npos) {
            at = body;
            continue;
        }
        sections_.push_back({std::move(start), std::string(record.substr(body, stop - body))});
        spans_.push_back({next, stop + end.size() - next});
        placed += spans_.back().length;
        at = stop + end.size();
    }
    unplaced_ = record.size() - placed;
}

const std::string& BlockFormSections::numbered(const RecordTags::TagPair& tags, int n) const {
    return section(std::string(tags.start) + DecimalText::padded(n, static_cast<int>(kDigits)));
}

const std::string& BlockFormSections::section(std::string_view start) const {
    const auto it = std::find_if(sections_.begin(), sections_.end(), [start](const Section& s) { return s.start == start; });
    if (it == sections_.end()) return none();
    it->taken = true;
    return it->bytes;
}

std::vector<std::string> BlockFormSections::untaken() const {
    std::vector<std::string> starts;
    for (const Section& s : sections_) {
        if (!s.taken) starts.push_back(s.start);
    }
    return starts;
}
