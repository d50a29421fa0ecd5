#include "editing/arrangement/arrangement_import.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "codec/record_tags.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/record_sequence.h"
#include "model/object_store.h"

namespace Arrangement {

namespace {

// Whether a file may name this id of a kind: the ids the store holds a cell for.
bool storable(ObjectKinds::Kind kind, int id) { return id >= 0 && id <= ZR5Class::lastIdOf(kind); }

// The kinds of record an arrangement file holds, and their places in that list. The Multi's record
// is walked over too, so that nothing in its bytes is taken for a record.
constexpr RecordTags::TagPair kRecordKinds[] = {RecordTags::kProgram, RecordTags::kFXChain, RecordTags::kAlg,
                                                RecordTags::kSetup};
enum RecordKind : std::size_t { kPrograms, kChains, kAlgs };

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
    std::optional<int> firstId(RecordKind kind) const { return records().firstId(kind); }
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

}  // namespace

ObjProgramClass ProgramRecordOf(std::string_view text, int id) { return TextSource(text).program(id); }

ObjProgramClass FirstProgramRecordOf(std::string_view text) {
    const TextSource source(text);
    if (const std::optional<int> id = source.firstId(kPrograms)) return source.program(*id);
    ObjProgramClass program;
    // A text that holds a record's start tag is one of records, damaged where no whole program
    // record stands; only a text of none is the program's bytes alone.
    const auto holds = [text](const RecordTags::TagPair& tags) { return text.find(tags.start) != std::string_view::npos; };
    if (std::any_of(std::begin(kRecordKinds), std::end(kRecordKinds), holds) || !program.U_Format_PRG(text)) {
        return ObjProgramClass();
    }
    return program;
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
