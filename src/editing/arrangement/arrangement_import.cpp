#include "editing/arrangement/arrangement_import.h"

#include <optional>
#include <string>

#include "codec/record_tags.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/first_records.h"
#include "model/object_store.h"

namespace Arrangement {

namespace {

// Whether a file may name this id of a kind: the ids the store holds a cell for.
bool storable(ObjectKinds::Kind kind, int id) { return id >= 0 && id <= ZR5Class::lastIdOf(kind); }

// The objects of an arrangement file's records: the body of the first record of the kind and id.
// The tags of a kind are found in one pass when it is first asked for, so the many ids an
// arrangement names do not each search the whole text.
class TextSource final : public ObjectSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    ObjProgramClass program(int id) const override {
        ObjProgramClass program;
        if (!storable(ObjectKinds::Kind::Program, id)) return program;
        const std::string_view body = records(programs_, RecordTags::kProgram).body(id);
        if (!body.empty()) (void)program.U_Format_PRG(body);
        return program;
    }
    ObjFXChainClass chain(int id) const override {
        ObjFXChainClass chain;
        if (!storable(ObjectKinds::Kind::FXChain, id)) return chain;
        const std::string_view body = records(chains_, RecordTags::kFXChain).body(id);
        // A record that does not read leaves the chain empty.
        if (!body.empty()) (void)chain.U_Format_FXC(body);
        return chain;
    }
    ObjAlgClass alg(int id) const override {
        ObjAlgClass alg;
        if (!storable(ObjectKinds::Kind::Alg, id)) return alg;
        // 24 bytes as they stand, another length as the older packed form; anything else stays empty.
        (void)alg.CopyFrom(platform::ByteBuffer::fromString(records(algs_, RecordTags::kAlg).body(id)));
        return alg;
    }

private:
    const FirstRecords& records(std::optional<FirstRecords>& kind, const RecordTags::TagPair& tags) const {
        if (!kind) kind.emplace(text_, tags);
        return *kind;
    }

    std::string_view text_;
    mutable std::optional<FirstRecords> programs_;
    mutable std::optional<FirstRecords> chains_;
    mutable std::optional<FirstRecords> algs_;
};

}  // namespace

ObjProgramClass ProgramRecordOf(std::string_view text, int id) { return TextSource(text).program(id); }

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
