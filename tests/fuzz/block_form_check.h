#pragma once
// The check of a program or Multi record in the older block form, whichever target reads it.
//
// A record is in the block form when its payload, as the reader sees it, does not start with the
// inner start tag of the byte form. Its reader walks it section by section (BlockFormSections); the
// check walks it alike and
// - stops on a record the reader took with a byte outside every section: such a byte is neither
//   placed in the object nor told as damage, and is lost when the object is written;
// - reads the record of the same sections in the reverse order (each with its start tag, bytes and
//   end tag), since the sections may stand in any order: both readings take it or both refuse it,
//   and when taken the objects hold the same bytes.
// Both readings are made on fresh objects at the same moment, so that what the reader draws from
// the store (a program's template) is the same for both.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "codec/block_form_sections.h"
#include "codec/record_tags.h"
#include "codec/record_text.h"
#include "fuzz_support.h"
#include "kept_payloads.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"

namespace fuzz {

// What a reader made of a record: whether it took it, and the object's bytes.
struct Reading {
    bool taken = false;
    platform::ByteBuffer bytes;
};

inline Reading programReading(std::string_view payload) {
    ObjProgramClass program;
    const bool taken = program.U_Format_PRG(payload);
    return {taken, program.DATA};
}

inline Reading setupReading(std::string_view payload) {
    ObjSetupClass setup;
    const bool taken = static_cast<bool>(setup.U_Format_STP(payload));
    return {taken, setup.DATA};
}

// A kind whose records have the block form: its record tags (a payload that is itself a whole
// record is unwrapped once more by the reader), the byte form's inner start tag, its sections and
// its reader.
struct BlockFormReader {
    const RecordTags::TagPair* record;
    std::string_view innerStart;
    std::span<const BlockFormKind> (*sections)();
    Reading (*read)(std::string_view payload);
};

inline std::optional<BlockFormReader> blockFormReaderOf(RecordKind kind) {
    if (kind == RecordKind::Program) {
        return BlockFormReader{&RecordTags::kProgram, RecordTags::kProgramBytes.start, &BlockFormSections::programKinds,
                               &programReading};
    }
    if (kind == RecordKind::Setup) {
        return BlockFormReader{&RecordTags::kSetup, RecordTags::kSetupBytes.start, &BlockFormSections::setupKinds,
                               &setupReading};
    }
    return std::nullopt;
}

// The sections of a record, each from its start tag to its end tag, in order or in reverse order.
inline std::string joinedSections(std::string_view text, const BlockFormSections& sections, bool reversed) {
    std::string joined;
    joined.reserve(text.size());
    const auto& spans = sections.spans();
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const BlockFormSections::Span& span = spans[reversed ? spans.size() - 1 - k : k];
        joined.append(text.substr(span.at, span.length));
    }
    return joined;
}

// Checks one payload of the kind when it is in the block form, and gives what the reader made of
// it; nothing for another form or kind.
inline std::optional<Reading> checkBlockForm(RecordKind kind, std::string_view payload) {
    const std::optional<BlockFormReader> reader = blockFormReaderOf(kind);
    if (!reader) return std::nullopt;
    const std::string_view text = RecordText::insideRecord(payload, reader->record->start, reader->record->end);
    if (text.starts_with(reader->innerStart)) return std::nullopt;
    const BlockFormSections sections(text, reader->sections());
    const Reading read = reader->read(payload);
    check(!read.taken || sections.allPlaced(), "a block-form record was taken with bytes outside every section");
    if (!sections.allPlaced()) return read;
    check(joinedSections(text, sections, false) == text, "the sections of a block-form record do not make it up");
    if (sections.spans().size() < 2) return read;
    const Reading back = reader->read(joinedSections(text, sections, true));
    check(back.taken == read.taken, std::string("a block-form record was ") + (read.taken ? "taken" : "refused") +
                                        ", its sections in the reverse order were not");
    check(!read.taken || back.bytes == read.bytes,
          "a block-form record read in the reverse order of its sections gives other bytes");
    return read;
}

// Checks every record of the kind in a text (the first of each id, as the loads take them).
inline void checkBlockForms(RecordKind kind, std::string_view text) {
    if (!blockFormReaderOf(kind)) return;
    for (const auto& [id, payload] : payloadsOf(kind, text)) (void)checkBlockForm(kind, payload);
}

}  // namespace fuzz
