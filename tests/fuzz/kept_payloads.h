#pragma once
// Whether a load keeps the bytes of the records it takes: a record read and written again must be
// written with the payload it was read with, byte for byte, unless it came in an older form that
// its kind's reader converts into the present one.
//
// The older forms, as the readers tell them apart:
// - a program in the block form (one packed section per block) does not begin with the inner start
//   tag "Prog_Dat*>" and holds one of the block form's section tags before any such tag (the
//   common part's plain name may hold the inner tag);
// - a setup in the block form likewise, with its own inner tag and section tags;
// - an algorithm in the packed form is not the 24 bytes of an algorithm.
// Effect chains and the small kinds have one form only: a record of theirs always comes back as it
// was read.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "codec/record_tags.h"
#include "files/records/record_index.h"
#include "files/records/record_readers.h"
#include "fuzz_support.h"
#include "model/small_objects/small_objects_alg.h"

namespace fuzz {

using Load_Obj_from_File_Module::RecordKind;

// The block form of a kind: the present form's inner start tag, and the start tags of the older
// form's sections.
struct BlockForm {
    RecordKind kind;
    std::string_view innerStart;
    std::array<std::string_view, 7> sections;
};

inline constexpr BlockForm kBlockForms[] = {
    {RecordKind::Program,
     RecordTags::kProgramBytes.start,
     {RecordTags::kProgramCommon.start, RecordTags::kProgramOrgan.start, RecordTags::kProgramLayer.start,
      RecordTags::kProgramInfo.start, RecordTags::kProgramTable.start, RecordTags::kProgramArp.start,
      RecordTags::kProgramPad.start}},
    {RecordKind::Setup,
     RecordTags::kSetupBytes.start,
     {RecordTags::kSetupBase.start, RecordTags::kSetupEffects.start, RecordTags::kSetupZone.start}},
};

inline bool inBlockForm(const BlockForm& form, std::string_view payload) {
    if (payload.starts_with(form.innerStart)) return false;
    const std::size_t inner = payload.find(form.innerStart);
    for (const std::string_view section : form.sections) {
        if (!section.empty() && payload.find(section) < inner) return true;
    }
    return false;
}

// Whether the kind's reader converts a record of this payload, so that it is written back otherwise.
inline bool convertedOnReading(RecordKind kind, std::string_view payload) {
    if (kind == RecordKind::Alg) return payload.size() != ObjAlgClass::kLength;
    for (const BlockForm& form : kBlockForms) {
        if (form.kind == kind) return inBlockForm(form, payload);
    }
    return false;
}

// The payload of the first record of each id of the kind in a text, wherever it stands.
inline std::map<int, std::string_view> payloadsOf(RecordKind kind, std::string_view text) {
    std::map<int, std::string_view> payloads;
    const RecordIndex index(text, Load_Obj_from_File_Module::recordTagsOf(kind));
    for (const RecordIndex::Record& record : index.records()) {
        payloads.emplace(record.id, text.substr(record.offset, record.length));
    }
    return payloads;
}

// Every record read with a payload, of an id from `first` to `last`, is saved with the same payload
// unless its reader converts it; `saved` holds the saved records by id.
inline void checkPayloadsKept(RecordKind kind, const std::map<int, std::string_view>& read,
                              const std::map<int, std::string_view>& saved, int first, int last) {
    for (const auto& [id, payload] : read) {
        if (payload.empty() || id < first || id > last) continue;
        const auto out = saved.find(id);
        check(out != saved.end() && !out->second.empty(),
              "record " + std::to_string(id) + " was taken but not saved");
        if (convertedOnReading(kind, payload)) continue;
        check(out->second == payload, "record " + std::to_string(id) + " was saved with other bytes than it was read with (" +
                                          std::to_string(payload.size()) + " bytes read, " +
                                          std::to_string(out->second.size()) + " saved)");
    }
}

}  // namespace fuzz
