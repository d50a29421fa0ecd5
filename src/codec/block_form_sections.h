#pragma once
// The sections of a record in the older block form: a program's (common, organ mode, the layers,
// info pages, table, arpeggiator, pad) or a Multi's (base, effects, the zones). The record is
// walked section by section from its first section on, each read to its own end: the first of its
// own end tags behind its plain bytes that the record's end or another section's start tag
// follows. A section's bytes (the plain name in front of a program's common block and of a Multi's
// base, packed bytes of any 7-bit text) may spell a tag, which then neither ends the section nor
// is taken for another section. The sections may stand in any order and are read alike in every
// order; bytes between them that begin no section are passed over to the next start tag, and
// counted (allPlaced).
//
// The walk takes time that grows with the record's length times its logarithm, whatever its shape
// (start tags without end tags, many F7 bytes, end tags of many numbers): every tag is found once,
// before the walk, and kept as one entry of its place, so memory too grows with the record: a few
// words for each tag and each section found, the sections' bytes read where they stand.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/record_tags.h"

// A kind of section: its tags, the plain bytes in front of its packed ones, and whether its tags
// carry a number of RecordTags::kZoneDigits digits (a layer's, a zone's).
struct BlockFormKind {
    const RecordTags::TagPair* tags;
    std::size_t plain;
    bool numbered;
};

class BlockFormSections {
public:
    // A program's record. The sections are read where they stand: the record must outlive the
    // object (a temporary text is refused at compile time).
    explicit BlockFormSections(std::string_view record);
    // A record of these kinds of section (`kinds` outlives the object too). The text may be the
    // whole record, its outer tags around the sections: `recordEnd`, the record's end tag, then
    // ends a section as the text's end does.
    BlockFormSections(std::string_view record, std::span<const BlockFormKind> kinds, std::string_view recordEnd = {});
    explicit BlockFormSections(std::string&&) = delete;
    BlockFormSections(std::string&&, std::span<const BlockFormKind>, std::string_view = {}) = delete;

    // The sections of a program's record and of a Multi's.
    static std::span<const BlockFormKind> programKinds();
    static std::span<const BlockFormKind> setupKinds();

    // The common section: the name field, then the packed block. Empty when the record has none.
    std::string common() const { return section(RecordTags::kProgramCommon); }
    // The section of layer n (its tags carry the number).
    std::string layer(int n) const { return numbered(RecordTags::kProgramLayer, n); }
    // The first section of a kind without numbers; empty when the record has none.
    std::string section(const RecordTags::TagPair& tags) const;
    // The first section of a numbered kind with number n.
    std::string numbered(const RecordTags::TagPair& tags, int n) const;
    // Whether every byte of the record lies in a section, its tags included: bytes in front of,
    // between or behind the sections (a start tag that never ends among them) belong to no part of
    // the object, and a record that holds them cannot be written again as it was read.
    bool allPlaced() const { return unplaced_ == 0; }

    // Whether a reading asked for every section found, but those of the kind `besides` (none when
    // null). A section no reading asked for stands twice (only the first is read), or is one the
    // object has no part for (a layer beyond its layer count): its bytes are placed but taken by no
    // part of the object.
    bool allTaken(const RecordTags::TagPair* besides = nullptr) const;

    // Whether a reader that took `taken` data bytes of a section's packed bytes (those behind its
    // `plain` plain bytes) took all that the section holds: no byte stands behind the first F7, the
    // bytes in front of it carry 7 bits each (sevenBit), and they unpack to no more data bytes than
    // were taken (an absent section holds none). The packing's slack (the unused bits of the last
    // group, a lone last byte that carries no whole data byte) may go; data may not: a section that
    // holds more cannot be written again as it was read, and its record is damaged.
    static bool takenWhole(std::string_view section, std::size_t plain, std::size_t taken);
    // Whether a section's packed bytes (behind its `plain` plain bytes, in front of its first F7)
    // carry 7 bits each. A packed byte with bit 7 set holds a bit that no data byte takes (the 8th
    // byte of a group) or that is added into the data byte before: the section is damaged.
    static bool sevenBit(std::string_view section, std::size_t plain);

    // Where a section found stands in the record: from its start tag to the end of its end tag.
    struct Span {
        std::size_t at;
        std::size_t length;
    };
    // The sections found, in the order they stand in the record.
    std::vector<Span> spans() const;

private:
    // A section found: where it stands, its kind (its place in the kinds) and the number its tags
    // carry. Its bytes are read from the record when asked for, so that a record of many small
    // sections takes a few words of memory for each.
    struct Section {
        std::size_t at;
        std::size_t length;
        std::uint16_t kind;
        std::uint16_t number;
        mutable bool taken = false;  // a reading asked for it
    };
    std::string find(const RecordTags::TagPair& tags, bool numbered, int n) const;
    std::string_view record_;
    std::span<const BlockFormKind> kinds_;
    std::vector<Section> sections_;
    std::size_t unplaced_ = 0;
};
