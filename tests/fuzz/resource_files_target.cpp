// Fuzz target: the files of the resources folder, each read by the reader that uses it.
//
// Input: the resource (byte 0, modulo the number of resources), then the file's bytes. The file is
// written into the private resources folder (ZR5_RESOURCES points there) and the resource texts
// are read again. Then:
// - a factory text of an object kind, and the factory effect presets, fill their kind as the start
//   fills it when the kind's data file is missing (with the extra factory ranges of programs,
//   setups and algorithms): what could not be loaded is told in words. What the data folder saves
//   of the objects it gave (its bank text over their ids) must read back from the data file whole
//   and give the same text;
// - the effect name table is cut into entries, each the file's 34 bytes at a multiple of 34 that
//   begin with its id in five digits, and boxes of the first algorithms it names are taken by a
//   chain model;
// - the effect parameter table is cut into blocks, whose whole records are read;
// - the initial program and the initial organ program (program records; nothing of the program
//   reads them yet) are read as a stored program and as a program in edit, each written again as
//   its record and read back the same;
// - an algorithm template is sent as the template buttons send it: a text that is no template is
//   told in words.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "codec/decimal_text.h"
#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "editing/program/pages/algorithm_edit_sends.h"
#include "files/data_folder/bank_texts.h"
#include "files/data_folder/data_folder.h"
#include "files/data_folder/factory_presets.h"
#include "files/records/file_state.h"
#include "fuzz_support.h"
#include "model/core/resource_texts.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "params/effects/fx_definitions.h"
#include "platform/dialogs/dialogs.h"
#include "record_forms.h"
#include "resource_list.h"
#include "store_cleaning.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;
using fuzz::RecordKind;
namespace Files = ZR5_File_Module;

struct Session {
    Session() {
        platform::setDialogs(&dialogs);
        editState().ZR5OBJ = &store;
    }
    platform::ScriptedDialogs dialogs;
    ZR5Class store;
};

Session& session() {
    static Session made;
    return made;
}

void told(const platform::Outcome& outcome, const std::string& what) {
    fuzz::check(outcome.ok() || !outcome.text().empty(), what + " was not told in words");
}

// --- factory texts -------------------------------------------------------------------------------

std::filesystem::path dataFileOf(RecordKind kind) {
    // The data folder's file names are its own; the load of a missing file is what is wanted here.
    static const std::array<std::string_view, ObjectKinds::kKindCount> kNames{
        "Program Data.dat", "Setup Data.dat",   "FX Chain Data.dat",  "Song Data.dat",
        "Sample Data.dat",  "KeyMap Data.dat",  "Alg Data.dat",       "Pat Vel Data.dat",
        "Pat Shift Data.dat", "Pat Int Data.dat", "FX Preset Data.dat"};
    return Files::DataFolder() / std::string(kNames[static_cast<std::size_t>(kind)]);
}

bool hasExtras(RecordKind kind) {
    return kind == RecordKind::Program || kind == RecordKind::Setup || kind == RecordKind::Alg;
}

// Loads the kind's data file into the emptied store; true when it was read completely.
bool loadDataFile(Session& s, RecordKind kind) {
    fuzz::clearStore(s.store);
    resetFileState();
    told(Files::Load_ZR5_File(kind), "a data folder load's problem");
    return fileState().FailedFiles.count(kind) == 0;
}

// The kind's factory set, as a start without the kind's data file loads it, saved into the data
// file and loaded from there again.
void readFactory(Session& s, RecordKind kind) {
    std::error_code ignored;
    std::filesystem::remove(dataFileOf(kind), ignored);
    fuzz::check(loadDataFile(s, kind), "a missing data file was taken as a file not read completely");
    if (hasExtras(kind)) told(Preset_Module::Load_Extras(), "an extra factory range's problem");
    const auto [first, last] = fuzz::madeIds(s.store, kind);
    const Files::BankTextResult saved = Files::BankTextOfIds(kind, first, last);
    if (!saved.refused.ok() || last == 0) return;  // a record left out is told; nothing to save
    std::filesystem::create_directories(Files::DataFolder());
    std::ofstream(dataFileOf(kind), std::ios::binary) << saved.text;
    fuzz::check(loadDataFile(s, kind), "the saved factory objects were not read completely");
    fuzz::check(Files::BankTextOfIds(kind, first, last).text == saved.text, "the saved factory objects read back otherwise");
    std::filesystem::remove(dataFileOf(kind), ignored);
}

// --- effect tables -------------------------------------------------------------------------------

constexpr std::size_t kCheckedAlgorithms = 8;

void readEffectNames(const std::string& text) {
    std::size_t boxes = 0;
    for (const auto& [id, entry] : FX_Module::effectNameTable()) {
        bool stands = false;
        for (std::size_t at = text.find(entry.text); at != std::string::npos && !stands; at = text.find(entry.text, at + 1)) {
            stands = at % FX_Module::kNameEntryLength == 0;
        }
        fuzz::check(stands && entry.text.size() == FX_Module::kNameEntryLength, "a name entry is not the file's entry");
        fuzz::check(entry.text.starts_with(DecimalText::padded(id, 5)), "a name entry under another id");
        if (boxes++ >= kCheckedAlgorithms) continue;
        FXChainClass chain;
        ByteBuffer block(200);
        block.setU16(2, static_cast<std::uint16_t>(id & 0xFFFF));
        block.setU16(4, 97);
        fuzz::check(chain.SetChainBox(test_seam::key, MIDI_codec_Module::Data_Pack(block), 0).ok(), "a box of a named algorithm was refused");
    }
}

void readEffectParameters(const std::string& text) {
    std::size_t blocks = 0;
    for (const auto& [id, body] : FX_Module::parseParameterBlocks(text)) {
        if (blocks++ >= kCheckedAlgorithms) break;
        const int count = FX_Module::parameterRecordCount(id);
        for (int n = 0; n < count; ++n) {
            fuzz::check(FX_Module::parameterRecord(id, n).has_value(), "a whole parameter record cannot be read");
        }
    }
}

// --- program records and templates ----------------------------------------------------------------

void readProgramRecord(const std::string& text) {
    ObjProgramClass stored;
    if (stored.U_Format_PRG(ByteBuffer::fromString(text)) && stored.OK()) {
        ObjProgramClass again;
        fuzz::check(again.U_Format_PRG(ByteBuffer::fromString(stored.Format_PRG(0))), "a written program was refused");
        fuzz::check(again.DATA == stored.DATA, "a written program reads back other bytes");
    }
    auto edited = std::make_unique<ZR5ProgClass>();
    if (!edited->U_Format_PRG(test_seam::key, text).taken) return;
    const std::string written = edited->Format_PRG(0);
    auto again = std::make_unique<ZR5ProgClass>();
    fuzz::check(again->U_Format_PRG(test_seam::key, written).taken, "a written program in edit was refused");
    fuzz::check(again->Format_PRG(0) == written, "a written program in edit reads back otherwise");
}

void readTemplate(const std::string& text) { told(AlgorithmEditSends::SendTemplate(0, 0, text), "a template refused"); }

// --- the resources -------------------------------------------------------------------------------

void readResource(Session& s, const fuzz::ResourceFile& resource, const std::string& text) {
    switch (resource.use) {
        case fuzz::ResourceUse::Factory: readFactory(s, resource.kind); break;
        case fuzz::ResourceUse::EffectNames: readEffectNames(text); break;
        case fuzz::ResourceUse::EffectParameters: readEffectParameters(text); break;
        case fuzz::ResourceUse::ProgramRecord: readProgramRecord(text); break;
        case fuzz::ResourceUse::AlgorithmTemplate: readTemplate(text); break;
    }
}

std::filesystem::path resourceFile(std::string_view name) {
    return fuzz::privateFolder() / "resources" / std::string(name);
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
    const fuzz::ResourceFile& resource = fuzz::kResourceFiles[input.byte() % std::size(fuzz::kResourceFiles)];
    const std::string text = input.rest();
    std::ofstream(resourceFile(resource.name), std::ios::binary) << text;
    Resource_Texts::reset();
    readResource(s, resource, text);
    std::error_code ignored;
    std::filesystem::remove(resourceFile(resource.name), ignored);
    Resource_Texts::reset();
    fuzz::clearStore(s.store);
    resetFileState();
    s.dialogs.messages.clear();
    return 0;
}
