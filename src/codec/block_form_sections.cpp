#include "codec/block_form_sections.h"

#include <algorithm>
#include <array>
#include <optional>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "codec/record_text.h"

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

std::size_t firstOf(const std::vector<EndTag>& ends, int number, std::size_t from) {
    const auto it = std::lower_bound(ends.begin(), ends.end(), EndTag{number, from});
    return it == ends.end() || it->number != number ? npos : it->at;
}

// Where the tags of a record stand, found once: each question of the walk is then a search in a
// sorted list. Every list holds at most one entry for each place of the record, so the index grows
// with the record, whatever tags (and numbers) it holds.
class RecordIndex {
public:
    RecordIndex(std::string_view record, std::span<const BlockFormKind> kinds, std::string_view recordEnd)
        : record_(record), kinds_(kinds) {
        for (const BlockFormKind& kind : kinds) starts_.push_back(placesOf(record, kind.tags->start));
        if (!recordEnd.empty()) recordEnds_ = placesOf(record, recordEnd);
        for (const BlockFormKind& kind : kinds) {
            Ends& ends = ends_.emplace_back();
            for (const std::size_t at : placesOf(record, kind.tags->end)) {
                // A numbered kind's end tag without digits behind it ends no section.
                const std::size_t behind = at + kind.tags->end.size() + (kind.numbered ? kDigits : 0);
                const std::optional<int> number = kind.numbered ? numberAt(record, at + kind.tags->end.size()) : 0;
                if (!number) continue;
                ends.all.push_back({*number, at});
                if (bounds(behind)) ends.bounded.push_back({*number, at});
            }
            std::sort(ends.all.begin(), ends.all.end());
            std::sort(ends.bounded.begin(), ends.bounded.end());
        }
    }

    // The first start tag of a kind at or after `from`.
    std::size_t start(std::size_t kind, std::size_t from) const { return firstFrom(starts_[kind], from); }
    // The kind of the section whose start tag (and number) stands at `at`: the first kind whose tag
    // stands there; none where no section starts.
    std::optional<std::size_t> kindAt(std::size_t at) const {
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            if (start(k, at) != at) continue;
            if (kinds_[k].numbered && !digitsAt(record_, at + kinds_[k].tags->start.size())) continue;
            return k;
        }
        return std::nullopt;
    }
    // Whether a section may end in front of `at`: the text ends there, or a section's start tag or
    // the record's end tag stands there.
    bool bounds(std::size_t at) const {
        return at == record_.size() || kindAt(at) || (!recordEnds_.empty() && firstFrom(recordEnds_, at) == at);
    }
    // The first end tag of a kind with this number (0 for a kind without numbers) at or after
    // `from`, of those that the end of the record or a section's start tag follows, or of all.
    std::size_t end(std::size_t kind, int number, std::size_t from, bool bounded) const {
        const Ends& ends = ends_[kind];
        return firstOf(bounded ? ends.bounded : ends.all, number, from);
    }

private:
    struct Ends {
        std::vector<EndTag> all;
        std::vector<EndTag> bounded;  // those behind which the record ends or a section starts
    };
    std::string_view record_;
    std::span<const BlockFormKind> kinds_;
    std::vector<std::vector<std::size_t>> starts_;
    std::vector<std::size_t> recordEnds_;  // the places of the record's end tag
    std::vector<Ends> ends_;
};

// Where the bytes of a section that begin at `body` end, that is where its end tag stands: at the
// first of its end tags behind its `plain` plain bytes (a name field) that the end of the record
// (the text's end or the record's end tag) or a section's start tag follows; else (a record that
// holds bytes outside its sections) at the first of its end tags. npos when there is none.
//
// So a section's end never depends on the bytes of the section behind it: in a record whose
// every byte lies in a section, each section's own end tag is followed by the next section's start
// tag or by the record's end, whatever the order of the sections, and an end tag found before it
// lies among its own bytes (no tag overlaps itself or is part of a start tag). The sections are
// then read alike in every order. Packed bytes that spell the section's own end tag and a start
// tag behind it end the section there: its reader then takes fewer bytes than it holds, or the
// record holds bytes outside its sections, and it is damaged in every order.
std::size_t sectionEnd(const RecordIndex& index, std::size_t kind, int number, std::size_t body, std::size_t plain) {
    const std::size_t bounded = index.end(kind, number, body + plain, true);
    return bounded != npos ? bounded : index.end(kind, number, body + plain, false);
}

}  // namespace

std::span<const BlockFormKind> BlockFormSections::programKinds() { return kProgramKinds; }
std::span<const BlockFormKind> BlockFormSections::setupKinds() { return kSetupKinds; }

BlockFormSections::BlockFormSections(std::string_view record)
    : BlockFormSections(record, programKinds(), RecordTags::kProgram.end) {}

BlockFormSections::BlockFormSections(std::string_view record, std::span<const BlockFormKind> kinds,
                                     std::string_view recordEnd)
    : record_(record), kinds_(kinds) {
    const RecordIndex index(record, kinds, recordEnd);
    std::size_t at = 0;
    std::size_t placed = 0;
    while (at < record.size()) {
        // The next place a start tag stands; the first kind whose tag (and number) stands there.
        std::size_t next = npos;
        for (std::size_t k = 0; k < kinds.size(); ++k) next = std::min(next, index.start(k, at));
        if (next == npos) break;
        const std::optional<std::size_t> kind = index.kindAt(next);
        if (!kind) {
            at = next + 1;
            continue;
        }
        const BlockFormKind& found = kinds[*kind];
        const std::size_t digits = found.numbered ? kDigits : 0;
        const std::size_t body = next + found.tags->start.size() + digits;
        const int number = found.numbered ? *numberAt(record, next + found.tags->start.size()) : 0;
        const std::size_t stop = sectionEnd(index, *kind, number, body, found.plain);
        if (stop == npos) {
            at = body;
            continue;
        }
        const std::size_t behind = stop + found.tags->end.size() + digits;
        sections_.push_back({next, behind - next, static_cast<std::uint16_t>(*kind), static_cast<std::uint16_t>(number)});
        placed += behind - next;
        at = behind;
    }
    unplaced_ = record.size() - placed;
}

namespace {

// The packed bytes of a section: behind its plain bytes, in front of its first F7.
std::string_view packedOf(std::string_view section, std::size_t plain) {
    const std::string_view packed = section.substr(std::min(plain, section.size()));
    return packed.substr(0, packed.find(static_cast<char>(MIDI_codec_Module::kEndOfExclusive)));
}

}  // namespace

bool BlockFormSections::takenWhole(std::string_view section, std::size_t plain, std::size_t taken) {
    const std::string_view packed = packedOf(section, plain);
    const std::size_t behind = std::min(plain, section.size()) + packed.size();
    if (behind + 1 < section.size()) return false;
    return RecordText::sevenBit(packed) && MIDI_codec_Module::UnpackedLength(packed.size()) <= taken;
}

bool BlockFormSections::sevenBit(std::string_view section, std::size_t plain) {
    return RecordText::sevenBit(packedOf(section, plain));
}

std::string BlockFormSections::section(const RecordTags::TagPair& tags) const { return find(tags, false, 0); }

std::string BlockFormSections::numbered(const RecordTags::TagPair& tags, int n) const { return find(tags, true, n); }

// The bytes of the first section of the kind of these tags (and of number n), between its tags.
std::string BlockFormSections::find(const RecordTags::TagPair& tags, bool numbered, int n) const {
    for (const Section& s : sections_) {
        const BlockFormKind& kind = kinds_[s.kind];
        if (kind.tags->start != tags.start || kind.numbered != numbered || s.number != n) continue;
        s.taken = true;
        const std::size_t digits = numbered ? kDigits : 0;
        const std::size_t head = kind.tags->start.size() + digits;
        return std::string(record_.substr(s.at + head, s.length - head - kind.tags->end.size() - digits));
    }
    return {};
}

bool BlockFormSections::allTaken(const RecordTags::TagPair* besides) const {
    return std::all_of(sections_.begin(), sections_.end(), [this, besides](const Section& s) {
        return s.taken || (besides != nullptr && kinds_[s.kind].tags->start == besides->start);
    });
}

std::vector<BlockFormSections::Span> BlockFormSections::spans() const {
    std::vector<Span> spans;
    spans.reserve(sections_.size());
    for (const Section& s : sections_) spans.push_back({s.at, s.length});
    return spans;
}
