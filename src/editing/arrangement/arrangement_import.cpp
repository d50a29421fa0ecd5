#include "editing/arrangement/arrangement_import.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "codec/record_tags.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/records/record_index.h"
#include "files/records/record_readers.h"
#include "files/records/record_sequence.h"
#include "model/objects/store/object_store.h"

namespace Arrangement {

namespace {

// Whether a file may name this id of a kind: the ids the store holds a cell for.
bool storable(ObjectKinds::Kind kind, int id) { return id >= 0 && id <= ZR5Class::lastIdOf(kind); }

// The kinds of record an arrangement file holds, and their places in that list. The Multi's record
// is walked over too, so that nothing in its bytes is taken for a record.
constexpr RecordTags::TagPair kRecordKinds[] = {RecordTags::kProgram, RecordTags::kFXChain, RecordTags::kAlg,
                                                RecordTags::kSetup};
enum RecordKind : std::size_t { kPrograms, kChains, kAlgs, kMultis };

// The objects of an arrangement file's records: the body of the first record of the kind and id,
// walking the records one after another, so that a record's bytes that read as another record
// are never taken for one. The records are found in one walk when the first object is asked for,
// so the many ids an arrangement names do not each search the whole text.
class TextSource final : public ObjectSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    ObjProgramClass program(int id) const override {
        ObjProgramClass program;
        if (!storable(ObjectKinds::Kind::Program, id)) return program;
        const std::string_view body = records().body(kPrograms, id);
        if (!body.empty()) (void)program.U_Format_PRG(body);
        return program;
    }
    ObjFXChainClass chain(int id) const override {
        ObjFXChainClass chain;
        if (!storable(ObjectKinds::Kind::FXChain, id)) return chain;
        const std::string_view body = records().body(kChains, id);
        // A record that does not read leaves the chain empty.
        if (!body.empty()) (void)chain.U_Format_FXC(body);
        return chain;
    }
    ObjAlgClass alg(int id) const override {
        ObjAlgClass alg;
        if (!storable(ObjectKinds::Kind::Alg, id)) return alg;
        // 24 bytes as they stand, another length as the older packed form; anything else stays empty.
        (void)alg.CopyFrom(platform::ByteBuffer::fromString(records().body(kAlgs, id)));
        return alg;
    }

private:
    const RecordSequence& records() const {
        if (!records_) records_.emplace(text_, kRecordKinds);
        return *records_;
    }

    std::string_view text_;
    mutable std::optional<RecordSequence> records_;
};

// What the first record of a kind is read from: that record's body alone, so that the records
// behind it are no part of it whatever their bytes hold. A text that holds no whole record of the
// kind is read as it stands when it holds no record's start tag at all (the object's bytes between
// their own tags); one that does is a text of records, damaged where the record should stand.
std::optional<std::string_view> firstRecordBody(std::string_view text, RecordKind kind) {
    const RecordSequence records(text, kRecordKinds);
    if (const std::optional<int> id = records.firstId(kind)) return records.body(kind, *id);
    const auto holds = [text](const RecordTags::TagPair& tags) { return text.find(tags.start) != std::string_view::npos; };
    if (std::any_of(std::begin(kRecordKinds), std::end(kRecordKinds), holds)) return std::nullopt;
    return text;
}

}  // namespace

ObjProgramClass ProgramRecordOf(std::string_view text, int id) { return TextSource(text).program(id); }

ObjProgramClass FirstProgramRecordOf(std::string_view text) {
    ObjProgramClass program;
    const std::optional<std::string_view> body = firstRecordBody(text, kPrograms);
    if (!body || !program.U_Format_PRG(*body)) return ObjProgramClass();
    return program;
}

Taken FirstMultiRecordOf(std::string_view text, ObjSetupClass& multi) {
    const std::optional<std::string_view> body = firstRecordBody(text, kMultis);
    if (!body) return Taken::refused();
    return multi.U_Format_STP(*body);
}

platform::Outcome LeftOutOf(std::string_view text) {
    const RecordSequence records(text, kRecordKinds);
    platform::Outcome leftOut;
    if (records.strayBytes()) leftOut += platform::Outcome::failed(kStrayBytesText);
    for (const auto& [id, body] : records.bodies(kAlgs)) {
        const std::size_t behind = ObjAlgClass::BytesBehindEnd(platform::ByteBuffer::fromString(body));
        if (behind > 0) leftOut += platform::Outcome::failed(Load_Obj_from_File_Module::BytesBehindEndText(id, behind));
    }
    return leftOut;
}

void Im__Zone(SetupArrangeClass& record, int zone, int programId) {
    record.Take_Zone(TextSource(record.ArrData), zone, programId);
}

void Im__ProgramEdit(SetupArrangeClass& record, int channel) {
    record.Take_ProgramEdit(TextSource(record.ArrData), channel);
}

void Im_ProgInsert(SetupArrangeClass& record, int zone) {
    record.Take_ProgramChain(TextSource(record.ArrData), zone, SetupArrangeClass::ChainRole::Insert);
}

void Im_ProgAux1(SetupArrangeClass& record, int zone) {
    record.Take_ProgramChain(TextSource(record.ArrData), zone, SetupArrangeClass::ChainRole::Aux1);
}

void Im_ProgAux2(SetupArrangeClass& record, int zone) {
    record.Take_ProgramChain(TextSource(record.ArrData), zone, SetupArrangeClass::ChainRole::Aux2);
}

void Im_LayIns(SetupArrangeClass& record, int zone) { record.Take_LayerChains(TextSource(record.ArrData), zone); }

void Im_LayAlg(SetupArrangeClass& record, int zone) { record.Take_LayerAlgs(TextSource(record.ArrData), zone); }

}  // namespace Arrangement
