// Fuzz target: the files that hold one object, or one arrangement of objects.
//
// Input: the file's form (byte 0, modulo 5), then the file's bytes:
//   0  an algorithm file: its section and modulation sources, as the algorithm load reads them;
//   1  a layer file: its layer block, as the layer load reads it;
//   2  an effect chain file: read into a chain model, as the chain load reads it;
//   3  a Multi arrangement file (".5stp") and its import: the Multi, then every zone's program,
//      chains and algorithms from the file's records;
//   4  a program arrangement file (".5prg") and its import.
// The program and Multi records of an arrangement file in the older block form, and its algorithm
// records in the packed form, are checked as block_form_check.h says; a layer or chain file is taken
// only with packed bytes of 7 bits each.
// What a form reads as the load would take it is written again by the form's writer and read back:
// it must give the same object (the same section and sources, the same layer block, the same chain
// record, the same arrangement text).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "block_form_check.h"
#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "editing/arrangement/arrangement_import.h"
#include "editing/arrangement/arrangement_text.h"
#include "editing/arrangement/setup_arrange.h"
#include "files/data_folder/algorithm_files.h"
#include "files/opening/effect_chain_check.h"
#include "files/records/file_state.h"
#include "fuzz_support.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "platform/dialogs/dialogs.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
namespace Files = ZR5_File_Module;

enum Form { kAlgorithm, kLayer, kChain, kMultiArrangement, kProgramArrangement, kForms };

constexpr std::size_t kLeastLayerPayload = 100;  // what the layer load takes as a layer at all
constexpr int kMultiId = 1024;
constexpr int kChannel = 0;

struct Session {
    Session() { platform::setDialogs(&dialogs); }
    platform::ScriptedDialogs dialogs;
    ZR5ProgClass program;
};

Session& session() {
    static Session made;
    return made;
}

struct Algorithm {
    ByteBuffer section;
    Files::ModSources a{}, b{}, c{}, d{};
    bool operator==(const Algorithm&) const = default;
};

Algorithm algorithmOf(const std::string& text) {
    Algorithm alg;
    Files::U_Format_ZR5_AlgFun(text, alg.section, alg.a, alg.b, alg.c, alg.d);
    return alg;
}

void readAlgorithm(const std::string& text) {
    const Algorithm read = algorithmOf(text);
    if (!read.section.empty() && !Files::checkAlgSection(read.section).ok()) return;  // refused
    const std::string written = Files::S_Format_zR5_AlgFun(read.section, read.a, read.b, read.c, read.d);
    fuzz::check(algorithmOf(written) == read, "a written algorithm file reads back another algorithm");
}

// The layer block of a layer file as the layer load takes it; empty when it is refused.
ByteBuffer layerBlockOf(const std::string& text) {
    const std::string packed = Files::U_Format_ZR5_Layer(text, -1);
    if (packed.size() < kLeastLayerPayload || !Files::checkLayerPacked(ByteBuffer::fromString(packed)).ok()) return {};
    fuzz::check(fuzz::packedBytesSevenBit(packed), "a layer file was taken with a packed byte that has bit 7 set");
    ByteBuffer block = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(packed));
    return Files::checkLayerBlock(block).ok() ? block : ByteBuffer();
}

void readLayer(Session& s, const std::string& text) {
    const ByteBuffer block = layerBlockOf(text);
    if (block.empty()) return;
    s.program.Clear(test_seam::key);
    fuzz::check(s.program.Set_Layer(test_seam::key, 0, block).ok(), "a layer block the load takes was refused by a program");
    fuzz::check(layerBlockOf(Files::S_Format_ZR5_Layer(s.program, 0)) == block,
                "a written layer file reads back another layer block");
}

void readChain(const std::string& text) {
    FXChainClass chain;
    if (!chain.U_Format_FXC(test_seam::key, text).taken) return;
    const std::string base = chain.Chain.get().toString();
    bool sevenBit = fuzz::packedBytesSevenBit(base.substr(std::min<std::size_t>(base.size(), 20)));
    for (const ByteBuffer& box : chain.ChainBox) sevenBit = sevenBit && fuzz::packedBytesSevenBit(box.toString());
    fuzz::check(sevenBit, "a chain file was taken with a packed byte that has bit 7 set");
    if (!Check_Obj_Module::Check_FXChain(&chain).empty()) return;
    const std::string written = chain.Format_FXC(0);
    FXChainClass again;
    const Taken read = again.U_Format_FXC(test_seam::key, written);
    fuzz::check(read.taken, "a written chain file was refused: " + read.problems.text());
    fuzz::check(Check_Obj_Module::Check_FXChain(&again).empty(), "a written chain file reads back incomplete");
    fuzz::check(again.Format_FXC(0) == written, "a written chain file reads back another chain");
}

// The arrangement an arrangement file gives, as the arrangement loader builds it from the file's
// text; none when the file holds no Multi (or program) record.
std::unique_ptr<SetupArrangeClass> importedMulti(const std::string& text) {
    ObjSetupClass multi;
    if (!Arrangement::FirstMultiRecordOf(text, multi).taken || !multi.OK()) return nullptr;
    auto record = std::make_unique<SetupArrangeClass>();
    record->ArrData = text;
    record->SetID = kMultiId;
    record->Reset();
    record->ObjSet.CopyFrom(multi.DATA);
    const int zones = std::min(record->ObjSet.FUN_Zone_Count(), ObjectKinds::kZones);
    for (int zone = 0; zone < zones; ++zone) Arrangement::Im__Zone(*record, zone, record->ObjSet.FUN_Zone_Program(zone));
    record->EditSelectAll(true);
    record->DepList.visible = true;
    return record;
}

std::unique_ptr<SetupArrangeClass> importedProgram(const std::string& text) {
    const ObjProgramClass program = Arrangement::FirstProgramRecordOf(text);
    if (!program.OK()) return nullptr;
    auto record = std::make_unique<SetupArrangeClass>();
    record->ArrData = text;
    record->mCHAN = kChannel;
    record->Reset();
    record->ObjPrg[kChannel].CopyFrom(program.DATA);
    Arrangement::Im__ProgramEdit(*record, kChannel);
    record->EditSelectAll(true);
    record->DepList.visible = true;
    return record;
}

std::string rendered(const SetupArrangeClass& record, Form form) {
    return form == kMultiArrangement ? Arrangement::RenderSTP(record, kMultiId).text : Arrangement::RenderPRG(record, 0).text;
}

void readArrangement(const std::string& text, Form form) {
    // The program and Multi records in the older block form, and the algorithms' in the packed
    // form, that the import reads.
    fuzz::checkBlockForms(fuzz::RecordKind::Program, text);
    fuzz::checkBlockForms(fuzz::RecordKind::Setup, text);
    fuzz::checkBlockForms(fuzz::RecordKind::Alg, text);
    const auto import = [form](const std::string& from) {
        return form == kMultiArrangement ? importedMulti(from) : importedProgram(from);
    };
    const std::unique_ptr<SetupArrangeClass> first = import(text);
    if (!first) return;
    const std::string written = rendered(*first, form);
    if (written.empty()) return;  // not saved, and the user is told
    const std::unique_ptr<SetupArrangeClass> second = import(written);
    fuzz::check(second != nullptr, "a written arrangement file holds no arrangement");
    fuzz::check(rendered(*second, form) == written, "a written arrangement file imports as another arrangement");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::usePrivateFolders();
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    Session& s = session();
    const auto form = static_cast<Form>(input.byte() % kForms);
    const std::string text = input.rest();
    switch (form) {
        case kAlgorithm: readAlgorithm(text); break;
        case kLayer: readLayer(s, text); break;
        case kChain: readChain(text); break;
        default: readArrangement(text, form); break;
    }
    resetFileState();
    s.dialogs.messages.clear();
    return 0;
}
