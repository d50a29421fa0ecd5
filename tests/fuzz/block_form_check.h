#pragma once
// The check of a program or Multi record in the older block form, whichever target reads it.
//
// A record is in the block form when its payload, as the reader sees it, does not start with the
// inner start tag of the byte form. Its reader walks it section by section (BlockFormSections); the
// check walks it alike and
// - stops on a record the reader took with a byte outside every section: such a byte is neither
//   placed in the object nor told as damage, and is lost when the object is written;
// - stops on a record the reader took with a section that holds more than the reader took of it:
//   the section is no longer than what the object's writer makes of the part it filled, but for a
//   lone last packed byte where one fits (a byte that carries no whole data byte), and its packed
//   bytes carry 7 bits each (a byte with bit 7 set holds a bit that no data byte takes, or that is
//   added into the data byte before);
// - reads the record of the same sections in every rotation of their order and in the reverse order
//   (each section with its start tag, bytes and end tag), since the sections may stand in any
//   order: every reading takes it or every one refuses it, and when taken the objects hold the same
//   bytes.
// Both readings are made on fresh objects at the same moment, so that what the reader draws from
// the store (a program's template) is the same for both.
//
// An algorithm record in the older packed form (any payload but the 24 bytes) is checked alike: its
// reader takes it only when its packed bytes carry 7 bits each. Its reader reads up to the F7 that
// ends its packed bytes, so a load that takes a text without a word must not have taken such a
// record with bytes behind that F7 (checkNoBytesBehindPackedEnds).

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/block_form_sections.h"
#include "codec/midi_codec.h"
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

// What the object's writer makes of the part of a taken object that a section filled (the section's
// kind, its place in the kind's list, the number its tags carry and its rank among the sections of
// its kind by number); nothing where no part holds it.
using WrittenPart = std::optional<platform::ByteBuffer> (*)(const platform::ByteBuffer& object, std::size_t kind,
                                                            int number, int rank);

// A program's parts, in the order of BlockFormSections::programKinds(); layer n from layer n's section.
inline std::optional<platform::ByteBuffer> programPart(const platform::ByteBuffer& object, std::size_t kind, int number,
                                                       int) {
    ObjProgramClass program;
    program.DATA = object;
    switch (kind) {
        case 0: return program.EXPORT_Common();
        case 1: return program.EXPORT_QH7();
        case 2: return number < program.FUN_Layer_Count() ? std::optional(program.EXPORT_Layer(number)) : std::nullopt;
        case 3: return program.PACK_Info_Data();
        case 4: return program.PACK_VirTable_Data();
        case 5: return MIDI_codec_Module::Data_Pack(program.GET_ARP());
        default: return MIDI_codec_Module::Data_Pack(program.GET_PAD());
    }
}

// A Multi's parts, in the order of BlockFormSections::setupKinds(); its zones are appended in the
// order of their numbers, so a zone section fills the zone of its rank.
inline std::optional<platform::ByteBuffer> setupPart(const platform::ByteBuffer& object, std::size_t kind, int, int rank) {
    ObjSetupClass setup;
    setup.DATA = object;
    switch (kind) {
        case 0: return setup.EXPORT_Base();
        case 1: return setup.EXPORT_FXData();
        default: return rank < setup.FUN_Zone_Count() ? std::optional(setup.EXPORT_Zone(rank)) : std::nullopt;
    }
}

// A kind whose records have the block form: its record tags (a payload that is itself a whole
// record is unwrapped once more by the reader), the byte form's inner start tag, its sections, its
// reader and its parts as its writer writes them.
struct BlockFormReader {
    const RecordTags::TagPair* record;
    std::string_view innerStart;
    std::span<const BlockFormKind> (*sections)();
    Reading (*read)(std::string_view payload);
    WrittenPart written;
};

inline std::optional<BlockFormReader> blockFormReaderOf(RecordKind kind) {
    if (kind == RecordKind::Program) {
        return BlockFormReader{&RecordTags::kProgram, RecordTags::kProgramBytes.start, &BlockFormSections::programKinds,
                               &programReading, &programPart};
    }
    if (kind == RecordKind::Setup) {
        return BlockFormReader{&RecordTags::kSetup, RecordTags::kSetupBytes.start, &BlockFormSections::setupKinds,
                               &setupReading, &setupPart};
    }
    return std::nullopt;
}

// The sections of a record, each from its start tag to its end tag, in the order of `order`.
inline std::string joinedSections(std::string_view text, const std::vector<BlockFormSections::Span>& spans,
                                  const std::vector<std::size_t>& order) {
    std::string joined;
    joined.reserve(text.size());
    for (const std::size_t k : order) joined.append(text.substr(spans[k].at, spans[k].length));
    return joined;
}

// Every rotation of the order of n sections but the order itself, and the reverse order.
inline std::vector<std::vector<std::size_t>> otherOrders(std::size_t n) {
    std::vector<std::vector<std::size_t>> orders;
    for (std::size_t r = 1; r < n; ++r) {
        std::vector<std::size_t>& order = orders.emplace_back();
        for (std::size_t k = 0; k < n; ++k) order.push_back((k + r) % n);
    }
    std::vector<std::size_t>& reversed = orders.emplace_back();
    for (std::size_t k = n; k-- > 0;) reversed.push_back(k);
    return orders;
}

// Whether packed bytes (a section's behind its plain bytes, an algorithm's older form) carry 7 bits
// each, but for the F7 that ends them and what stands behind it (which the checks above see).
inline bool packedBytesSevenBit(std::string_view packed) {
    const std::string_view before = packed.substr(0, packed.find('\xF7'));
    return std::none_of(before.begin(), before.end(), [](char c) { return static_cast<unsigned char>(c) & 0x80; });
}

// A section found: its kind (its place in the kind list), the number its tags carry, and its bytes.
struct FoundSection {
    std::size_t kind = 0;
    int number = 0;
    std::string_view bytes;
};

inline std::optional<FoundSection> foundAt(std::string_view text, const BlockFormSections::Span& span,
                                           std::span<const BlockFormKind> kinds) {
    const std::string_view section = text.substr(span.at, span.length);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const BlockFormKind& kind = kinds[k];
        if (!section.starts_with(kind.tags->start)) continue;
        const std::size_t digits = kind.numbered ? static_cast<std::size_t>(RecordTags::kZoneDigits) : 0;
        const std::string_view number = section.substr(kind.tags->start.size(), digits);
        if (number.size() != digits || number.find_first_not_of("0123456789") != std::string_view::npos) continue;
        const std::size_t tags = 2 * kind.tags->start.size() + 2 * digits;
        if (section.size() < tags) return std::nullopt;
        return FoundSection{k, digits == 0 ? 0 : std::stoi(std::string(number)),
                            section.substr(kind.tags->start.size() + digits, section.size() - tags)};
    }
    return std::nullopt;
}

// Each section of a taken record is no longer than its part as the object's writer writes it (its
// plain bytes, packed bytes and F7), but for a lone last packed byte where one fits.
inline void checkSectionsTakenWhole(const BlockFormReader& reader, std::string_view text,
                                    const std::vector<BlockFormSections::Span>& spans, const Reading& read) {
    std::vector<FoundSection> found;
    for (const BlockFormSections::Span& span : spans) {
        const std::optional<FoundSection> section = foundAt(text, span, reader.sections());
        check(section.has_value(), "a section found in a block-form record starts with no section's tag");
        found.push_back(*section);
    }
    for (const FoundSection& section : found) {
        int rank = 0;
        for (const FoundSection& other : found) rank += other.kind == section.kind && other.number < section.number;
        const std::optional<platform::ByteBuffer> part = reader.written(read.bytes, section.kind, section.number, rank);
        if (!part) continue;
        const std::size_t plain = reader.sections()[section.kind].plain;
        const std::size_t packed = part->size() - std::min(part->size(), plain + 1);
        const std::size_t slack = packed % 8 == 0 ? 1 : 0;
        check(section.bytes.size() <= part->size() + slack,
              "a block-form record was taken with a section that holds more than its reader took");
        check(packedBytesSevenBit(section.bytes.substr(std::min(plain, section.bytes.size()))),
              "a block-form record was taken with a packed byte that has bit 7 set");
    }
}

// An algorithm's payload in the older packed form, as its reader reads it: taken only with packed
// bytes of 7 bits. Nothing for the 24 bytes of the present form.
inline std::optional<Reading> checkPackedAlgorithm(std::string_view payload) {
    if (payload.size() == ObjAlgClass::kLength) return std::nullopt;
    ObjAlgClass alg;
    const bool taken = alg.CopyFrom(platform::ByteBuffer::fromString(payload));
    check(!taken || packedBytesSevenBit(payload),
          "an algorithm record in the packed form was taken with a packed byte that has bit 7 set");
    return Reading{taken, alg.DATA};
}

// Whether its reader takes an algorithm payload in the older packed form that holds bytes behind
// the F7 ending its packed bytes: bytes it does not read.
inline bool takenWithBytesBehindPackedEnd(std::string_view payload) {
    if (payload.size() == ObjAlgClass::kLength) return false;
    const std::size_t end = payload.find(static_cast<char>(MIDI_codec_Module::kEndOfExclusive));
    if (end == std::string_view::npos || end + 1 == payload.size()) return false;
    ObjAlgClass alg;
    return alg.CopyFrom(platform::ByteBuffer::fromString(payload));
}

// For a text that a load took whole without a word: it held no algorithm record that its reader
// takes with bytes behind the F7 of its packed form (the first record of each id, as the loads
// take them), for those bytes would be dropped unsaid.
inline void checkNoBytesBehindPackedEnds(RecordKind kind, std::string_view text) {
    if (kind != RecordKind::Alg) return;
    for (const auto& [id, payload] : payloadsOf(kind, text)) {
        check(!takenWithBytesBehindPackedEnd(payload),
              "algorithm record " + std::to_string(id) +
                  " was taken without a word, the bytes behind the F7 of its packed form unread");
    }
}

// Checks one payload of the kind when it is in the block form (or an algorithm's in its packed
// form), and gives what the reader made of it; nothing for another form or kind.
inline std::optional<Reading> checkBlockForm(RecordKind kind, std::string_view payload) {
    if (kind == RecordKind::Alg) return checkPackedAlgorithm(payload);
    const std::optional<BlockFormReader> reader = blockFormReaderOf(kind);
    if (!reader) return std::nullopt;
    const std::string_view text = RecordText::insideRecord(payload, reader->record->start, reader->record->end);
    if (text.starts_with(reader->innerStart)) return std::nullopt;
    const BlockFormSections sections(text, reader->sections());
    const Reading read = reader->read(payload);
    check(!read.taken || sections.allPlaced(), "a block-form record was taken with bytes outside every section");
    if (!sections.allPlaced()) return read;
    const std::vector<BlockFormSections::Span> spans = sections.spans();
    std::vector<std::size_t> inOrder(spans.size());
    for (std::size_t k = 0; k < inOrder.size(); ++k) inOrder[k] = k;
    check(joinedSections(text, spans, inOrder) == text, "the sections of a block-form record do not make it up");
    if (read.taken) checkSectionsTakenWhole(*reader, text, spans, read);
    if (spans.size() < 2) return read;
    for (const std::vector<std::size_t>& order : otherOrders(spans.size())) {
        const Reading other = reader->read(joinedSections(text, spans, order));
        check(other.taken == read.taken, std::string("a block-form record was ") + (read.taken ? "taken" : "refused") +
                                             ", its sections in another order were not");
        check(!read.taken || other.bytes == read.bytes,
              "a block-form record read with its sections in another order gives other bytes");
    }
    return read;
}

// Checks every record of the kind in a text (the first of each id, as the loads take them).
inline void checkBlockForms(RecordKind kind, std::string_view text) {
    if (kind != RecordKind::Alg && !blockFormReaderOf(kind)) return;
    for (const auto& [id, payload] : payloadsOf(kind, text)) (void)checkBlockForm(kind, payload);
}

}  // namespace fuzz
