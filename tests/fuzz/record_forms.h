#pragma once
// The data-file record of one stored object, as the store's objects write it and the record
// readers find it: start tag, the id in four digits, the payload, end tag, the id again.

#include <string>
#include <string_view>
#include <utility>

#include "codec/decimal_text.h"
#include "codec/record_tags.h"
#include "files/data_folder/bank_texts.h"
#include "files/records/record_readers.h"
#include "model/objects/store/object_store.h"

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

// The lowest and highest id of the kind's bank text range that holds a made object, or {1, 0} when
// none does.
inline std::pair<int, int> madeIds(const ZR5Class& store, RecordKind kind) {
    std::pair<int, int> ids{1, 0};
    const int last = ZR5_File_Module::BankTextLastId(kind);
    visitArray(store, kind, [&](const auto& cells) {
        for (int id = 1; id <= last; ++id) {
            if (!cells.made(id)) continue;
            if (ids.second == 0) ids.first = id;
            ids.second = id;
        }
    });
    return ids;
}

inline std::string writtenRecord(ZR5Class& store, RecordKind kind, int id) {
    return visitArray(store, kind, [id](auto& cells) { return recordOf(cells[id], id); });
}

}  // namespace fuzz
