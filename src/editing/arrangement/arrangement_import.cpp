#include "editing/arrangement/arrangement_import.h"

#include <string>

#include "codec/decimal_text.h"
#include "codec/record_tags.h"
#include "codec/tagged_records.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/algorithm_files.h"
#include "model/object_store.h"

namespace Arrangement {

namespace {

// The body of the record of that kind and id: the bytes between its opening tag with the id and
// its closing tag with the id, the first such record of the text.
std::string recordBody(const RecordTags::TagPair& tags, int id, std::string_view text) {
    const std::string digits = DecimalText::padded(id, 4);
    return ZR5_File_Module::GET_DATA_FROM_FILE(std::string(tags.start) + digits, std::string(tags.end) + digits, text);
}

// Whether a file may name this id of a kind: the ids the store holds a cell for.
bool storable(ObjectKinds::Kind kind, int id) { return id >= 0 && id <= ZR5Class::lastIdOf(kind); }

// The objects of an arrangement file's records.
class TextSource final : public ObjectSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    ObjProgramClass program(int id) const override { return ProgramRecordOf(text_, id); }
    ObjFXChainClass chain(int id) const override {
        ObjFXChainClass chain;
        if (!storable(ObjectKinds::Kind::FXChain, id)) return chain;
        const std::string body = recordBody(RecordTags::kFXChain, id, text_);
        // A record that does not read leaves the chain empty.
        if (!body.empty()) (void)chain.U_Format_FXC(std::string_view(body));
        return chain;
    }
    ObjAlgClass alg(int id) const override {
        ObjAlgClass alg;
        if (!storable(ObjectKinds::Kind::Alg, id)) return alg;
        // 24 bytes as they stand, another length as the older packed form; anything else stays empty.
        (void)alg.CopyFrom(platform::ByteBuffer::fromString(ZR5_File_Module::U_Format_ZR5_Alg_One(text_, id)));
        return alg;
    }

private:
    std::string_view text_;
};

}  // namespace

ObjProgramClass ProgramRecordOf(std::string_view text, int id) {
    ObjProgramClass program;
    if (!storable(ObjectKinds::Kind::Program, id)) return program;
    const std::string body = recordBody(RecordTags::kProgram, id, text);
    if (!body.empty()) (void)program.U_Format_PRG(std::string_view(body));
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
