#pragma once
// The data-file record of one stored object, as the store's objects write it and the record
// readers find it: start tag, the id in four digits, the payload, end tag, the id again.

#include <string>
#include <string_view>

#include "codec/decimal_text.h"
#include "codec/record_tags.h"
#include "files/record_readers.h"
#include "model/object_store.h"

namespace fuzz {

using Load_Obj_from_File_Module::RecordKind;

// A record around a payload, as the readers find it in a text.
inline std::string recordAround(RecordKind kind, int id, std::string_view payload) {
    const RecordTags::TagPair& tags = Load_Obj_from_File_Module::recordTagsOf(kind);
    const std::string digits = DecimalText::padded(id, RecordTags::kIdDigits);
    return std::string(tags.start) + digits + std::string(payload) + std::string(tags.end) + digits;
}

// The record an object writes of itself; empty for an algorithm without bytes, which is not written.
inline std::string recordOf(const ObjProgramClass& program, int id) { return program.Format_PRG(id); }
inline std::string recordOf(const ObjSetupClass& setup, int id) { return setup.Format_STP(id); }
inline std::string recordOf(const ObjFXChainClass& chain, int id) { return chain.Format_FXC(id); }
inline std::string recordOf(const ObjAlgClass& alg, int id) { return alg.OK() ? alg.Format_Alg(id) : std::string(); }
template <class Object>
std::string recordOf(const Object& object, int id) {
    return object.Format_ME(id);
}

// Whether a written record reads back whole: its end tag and id first occur at its very end (the
// bank texts leave out, and tell the user of, records that do not).
inline bool readsBack(RecordKind kind, std::string_view record, int id) {
    const std::string end = std::string(Load_Obj_from_File_Module::recordTagsOf(kind).end) +
                            DecimalText::padded(id, RecordTags::kIdDigits);
    if (record.size() < 2 * end.size()) return false;
    return record.find(end, end.size()) == record.size() - end.size();
}

// The bytes of the object of a kind and id.
inline platform::ByteBuffer dataOf(ZR5Class& store, RecordKind kind, int id) {
    return visitArray(store, kind, [id](auto& cells) { return cells[id].DATA; });
}

inline std::string writtenRecord(ZR5Class& store, RecordKind kind, int id) {
    return visitArray(store, kind, [id](auto& cells) { return recordOf(cells[id], id); });
}

// Known faults the round trip of a record still trips on, each to be removed with its fix: true
// when the object taken (`taken`, written as `written`) shows one.
inline bool knownRoundTripFault(RecordKind kind, const platform::ByteBuffer& taken, std::string_view written) {
    // Known fault: a program, setup or effect chain too short to be one is taken from a record
    // padded behind its inner block, written without the padding, and the shorter record is
    // ignored at the next load (the readers skip record texts under 100 bytes): the object is
    // silently dropped.
    constexpr std::size_t kLeastRecordText = 100;
    const bool largeKind = kind == RecordKind::Program || kind == RecordKind::Setup || kind == RecordKind::FXChain;
    const RecordTags::TagPair& tags = Load_Obj_from_File_Module::recordTagsOf(kind);
    const std::size_t outer = tags.start.size() + tags.end.size() + 2 * RecordTags::kIdDigits;
    return largeKind && !taken.empty() && written.size() < kLeastRecordText + outer;
}

// Whether any object of the kind in the store, over ids 1 to last, shows a known fault.
inline bool knownRoundTripFault(ZR5Class& store, RecordKind kind, int last) {
    return visitArray(store, kind, [&](auto& cells) {
        for (int id = 1; id <= last && id <= cells.lastId(); ++id) {
            if (cells[id].DATA.empty()) continue;
            if (knownRoundTripFault(kind, cells[id].DATA, recordOf(cells[id], id))) return true;
        }
        return false;
    });
}

}  // namespace fuzz
