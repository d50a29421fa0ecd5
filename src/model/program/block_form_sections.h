#pragma once
// The sections of a program's record in the block form (common, organ mode, the layers, info
// pages, table, arpeggiator, pad). The record is walked section by section from its first section
// on, each read to its own end: a section's bytes (the plain name in front of the common block,
// packed bytes of any 7-bit text) may spell a tag, which must neither end the section there nor be
// taken for another section. The sections may stand in any order; bytes between them that begin
// no section are passed over to the next start tag.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "codec/record_tags.h"

class BlockFormSections {
public:
    explicit BlockFormSections(std::string_view record);

    // The common section: the name field, then the packed block. Empty when the record has none.
    const std::string& common() const { return section(RecordTags::kProgramCommon.start); }
    // The section of layer n (its tags carry the number).
    const std::string& layer(int n) const;
    // The first section of a kind; empty when the record has none.
    const std::string& section(const RecordTags::TagPair& tags) const { return section(tags.start); }

private:
    struct Section {
        std::string start;  // its start tag, a layer's with its number
        std::string bytes;
    };
    const std::string& section(std::string_view start) const;
    std::vector<Section> sections_;
};
