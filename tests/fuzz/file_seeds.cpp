/*
 * Builds a small store of made-up objects, has the program's own writers turn them into file
 * texts, and saves each text as one corpus file led by a byte that tells its form. fileSeeds
 * drives it: it puts its store in editState().ZR5OBJ, fills it, then runs the four groups of
 * seeds. The order matters, because some helpers are handed the store while the bank writers and
 * withBlockFormRecord work without one and rely on the store in place. The ids filled in fillStore
 * are the ones the later functions ask for by number, so the two must change together.
 */
#include "file_seeds.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "editing/arrangement/arrangement_text.h"
#include "editing/arrangement/setup_arrange.h"
#include "editing/layer/layer_mixer_favourites.h"
#include "editors/mixer/mixer_record.h"
#include "files/banks/program_library_file.h"
#include "files/data_folder/algorithm_files.h"
#include "files/data_folder/bank_texts.h"
#include "files/opening/template_kit_file.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "record_forms.h"
#include "support/write_seam.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;
namespace Files = ZR5_File_Module;
using platform::ByteBuffer;

constexpr int kProgramId = 77;  // the program of the seed Multi's zone
constexpr int kUserId = 1024;   // the first user program and Multi

// The form byte is streamed as a char, so form 0 becomes one NUL byte and not the digit 0. The
// string goes out by its size, so NULs inside it survive, and binary mode keeps line ends as they
// are. A file of the same name is replaced.
void write(const fs::path& folder, const std::string& name, char form, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << form << bytes;
}

// A repeatable pattern, so that each run gives the same seeds: byte i is the low eight bits of
// seed * 31 + i * 7. With seed 3 it starts 93, 100, 107, and byte 24 is 261 & 0xFF = 5.
ByteBuffer seeded(std::size_t length, int seed) {
    ByteBuffer bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes.setU8(i, static_cast<std::uint8_t>((seed * 31 + i * 7) & 0xFF));
    return bytes;
}

// A program of one layer whose insert, Aux1 and layer chains are 5, 6 and 7 and whose layer's
// algorithm is 3.
ByteBuffer programBytes(const std::string& name) {
    ObjProgramClass program;
    // The copy comes first, since the changes below are made to the data it brings in. The numbers
    // they set are ids fillStore also fills: chains 5, 6 and 7 and algorithm 3.
    program.CopyFrom(stored_program_fixtures::wholeProgram({.name = name, .layers = 1}));
    program.Change_Insert(5);
    program.Change_AUX1(6);
    program.Change_LayInsert(0, 7);
    program.Change_LayAlg(0, 3);
    program.DATA.setU8(ObjProgramClass::OF_Layer(0) + 280, 1);  // the layer's own insert chain
    return program.DATA;
}

// The name takes exactly 20 bytes, cut or padded by the resize, and the pattern fills the rest up
// to kLeastLength. "Chain 5" is 7 characters, so 13 bytes of padding follow it.
ByteBuffer chainBytes(const std::string& name, int seed) {
    ByteBuffer bytes = ByteBuffer::fromString(name);
    bytes.resize(20);
    bytes.append(seeded(ObjFXChainClass::kLeastLength - 20, seed));
    return bytes;
}

ByteBuffer multiBytes() {
    using namespace stored_setup_fixture;
    // The zone plays kProgramId, which must be in the store when multiArrangement adds the zone's
    // program.
    return makeSetup("Seed Multi", {makeZone({{1, 0, 2, 0, 3, 0, 4, 0}, 1, kProgramId, 2, 1})});
}

// The objects the seeds are written of: user programs and a Multi, the chains and the algorithm
// the programs use, and two objects of each small kind.
void fillStore(ZR5Class& store) {
    for (int id : {1, 2, kProgramId, kUserId}) store.Program.write(test_seam::key, id).CopyFrom(programBytes("Seed " + std::to_string(id)));
    // Both Multis hold the same bytes, so a text made from Multi 1 also fits the id kUserId.
    for (int id : {1, kUserId}) store.Setup.write(test_seam::key, id).CopyFrom(multiBytes());
    for (int id : {1, 5, 6, 7}) store.FXXChain.write(test_seam::key, id).CopyFrom(chainBytes("Chain " + std::to_string(id), id));
    for (int id : {1, 3}) store.Alg.write(test_seam::key, id).DATA = seeded(ObjAlgClass::kLength, id);
    for (int id = 1; id <= 2; ++id) {
        // Cut to 50 bytes: the 20 of the name and 30 of the pattern.
        const ByteBuffer small = chainBytes("Small " + std::to_string(id), id).mid(0, 50);
        store.Song.write(test_seam::key, id).CopyFrom(small);
        store.Sample.write(test_seam::key, id).CopyFrom(small);
        store.KeyMap.write(test_seam::key, id).CopyFrom(small);
        store.Patt_Vel.write(test_seam::key, id).CopyFrom(small);
        store.Patt_Shift.write(test_seam::key, id).CopyFrom(small);
        store.Patt_Int.write(test_seam::key, id).CopyFrom(small);
    }
}

// The text with the record of object 1 of the kind in the older block form in place of the one
// its writer wrote.
std::string withBlockFormRecord(std::string text, RecordKind kind, const std::string& payload) {
    // The record is written afresh from the store in place and then searched for, so the text must
    // come from that same store with object 1 unchanged. A miss throws; otherwise a seed named for
    // the block form would hold the ordinary one.
    const std::string written = fuzz::writtenRecord(*editState().ZR5OBJ, kind, 1);
    const std::size_t at = text.find(written);
    if (at == std::string::npos) throw std::runtime_error("a seed text lacks the record of its object 1");
    return text.replace(at, written.size(), fuzz::recordAround(kind, 1, payload));
}

// --- library_file ------------------------------------------------------------------------------

void librarySeeds(const fs::path& folder, const ZR5Class& store) {
    Lib_Prg_Module::ProgramLibrary library;
    (void)Lib_Prg_Module::appendCopy(library, store.Program[1], 0);
    (void)Lib_Prg_Module::appendCopy(library, store.Program[2], 3);
    const std::string text = ProgramLibraryFile::F_Collect_Library_Program(library).text;
    write(folder, "library", 0, text);
    // The older library form is put together by hand here: the outer marks around one program
    // record. The next seed keeps the same marks and changes only the record inside.
    write(folder, "library-older-form", 0, "<ZR5PrgLib00000" + store.Program[1].Format_PRG(1) + "ZR5PrgLib>00000");
    const std::string blockForm = programBlockForm(store.Program[1]);
    write(folder, "library-older-form-block-form", 0,
          "<ZR5PrgLib00000" + recordAround(RecordKind::Program, 1, blockForm) + "ZR5PrgLib>00000");
    write(folder, "autosave", 1, text);
    const std::string bank = Files::S_Format_ZR5_Program_Bank(0).text;
    // A bank import has a second leading byte after the form: 0 for sorted, 1 for unsorted.
    // std::string(1, 0) is one NUL character, not an empty string, so this file starts with the
    // bytes 2, 0 and then the bank text.
    write(folder, "bank-import-sorted", 2, std::string(1, 0) + bank);
    write(folder, "bank-import-unsorted", 2, std::string(1, 1) + bank);
    write(folder, "bank-import-block-form", 2, std::string(1, 0) + withBlockFormRecord(bank, RecordKind::Program, blockForm));
}

// --- bank_file -----------------------------------------------------------------------------------

void bankSeeds(const fs::path& folder) {
    using Kind = ObjectKinds::Kind;
    // The kinds in the target's order of bank files.
    constexpr std::array<Kind, 10> kinds{Kind::Alg,     Kind::FXChain,  Kind::Program, Kind::Setup,
                                         Kind::KeyMap,  Kind::PatInt,   Kind::PatShift, Kind::PatVel,
                                         Kind::Song,    Kind::Sample};
    // The index in kinds is the form byte, so the order of the array is part of the seed format:
    // Alg is 0, Program 2, Setup 3 and Sample 9.
    for (std::size_t form = 0; form < kinds.size(); ++form) {
        const Kind kind = kinds[form];
        const std::string text = kind == Kind::Program ? Files::S_Format_ZR5_Program_Bank(0).text
                                                       : Files::BankTextOfIds(kind, 1, 2).text;
        write(folder, std::string(ObjectKinds::row(kind).storeMember), static_cast<char>(form), text);
    }
    // The id ranges follow the references: user program 1024 names chains 5 to 7 and algorithm 3,
    // so the joined text also carries what the program uses.
    const std::string allData = Files::BankTextOfIds(Kind::Program, kUserId, kUserId).text +
                                Files::BankTextOfIds(Kind::Setup, kUserId, kUserId).text +
                                Files::BankTextOfIds(Kind::FXChain, 5, 7).text + Files::BankTextOfIds(Kind::Alg, 1, 3).text;
    // The form after the last kind, here 10, stands for a file of several kinds.
    write(folder, "all-data", static_cast<char>(kinds.size()), allData);

    // A program bank, a Multi bank and an all-data file whose program 1 and Multi 1 are in the older
    // block form.
    const ZR5Class& store = *editState().ZR5OBJ;
    const std::string program = programBlockForm(store.Program[1]);
    const std::string multi = setupBlockForm(store.Setup[1]);
    // The literal 2, and the 3 of the Multi bank below, are the places of Program and Setup in
    // kinds and must follow any change of its order.
    write(folder, "Program-block-form", 2,
          withBlockFormRecord(Files::S_Format_ZR5_Program_Bank(0).text, RecordKind::Program, program));
    write(folder, "Setup-block-form", 3, withBlockFormRecord(Files::BankTextOfIds(Kind::Setup, 1, 2).text, RecordKind::Setup, multi));
    // Each part gets its record swapped before the two are joined. The range is 1 to 1 because
    // withBlockFormRecord replaces object 1 only.
    const std::string blockForms = withBlockFormRecord(Files::BankTextOfIds(Kind::Program, 1, 1).text, RecordKind::Program, program) +
                                   withBlockFormRecord(Files::BankTextOfIds(Kind::Setup, 1, 1).text, RecordKind::Setup, multi);
    write(folder, "all-data-block-form", static_cast<char>(kinds.size()), blockForms);
}

// --- object_file ---------------------------------------------------------------------------------

std::string algorithmFile() {
    ByteBuffer section(Files::kAlgSectionLength);
    // The mask keeps these bytes below 0x80, as MIDI data bytes must be. The loop stops one short
    // of the end, which is left for 0xF7, the end of a system exclusive message.
    for (std::size_t i = 0; i + 1 < section.size(); ++i) section.setU8(i, static_cast<std::uint8_t>((i * 5) & 0x7F));
    section.setU8(section.size() - 1, 0xF7);
    Files::ModSources a{}, b{}, c{}, d{};
    // The four arrays are made unlike each other: a counts up, d counts down from 255 (slot 3
    // gives 3 and 252), and b and c are zero but for one entry each.
    for (int slot = 0; slot < Files::kModSlots; ++slot) {
        a[static_cast<std::size_t>(slot)] = slot;
        d[static_cast<std::size_t>(slot)] = 255 - slot;
    }
    b[0] = 130;
    c[14] = 7;
    return Files::S_Format_zR5_AlgFun(section, a, b, c, d);
}

std::string layerFile() {
    ZR5ProgClass program;
    // A refused layer gives an empty text, and objectSeeds then writes a file of the form byte
    // alone. chainFile does the same when a segment is refused.
    if (!program.Set_Layer(test_seam::key, 0, stored_program_fixtures::layerBlock(3)).ok()) return {};
    return Files::S_Format_ZR5_Layer(program, 0);
}

// A chain of two boxes: the base segment and box 0's; box 1 was saved without a segment.
std::string chainFile() {
    ByteBuffer block(FXChainClass::kBlockLength);
    for (std::size_t i = 50; i < 200; ++i) block.setU8(i, 255);  // every modulation row empty
    block.setU8(201, 2);
    block.setU16(202, 300);
    block.setU16(204, 5);
    ByteBuffer segment = ByteBuffer::fromString("Seed Chain");
    segment.resize(20);
    // Only the block is packed; the 20 bytes of the name stand in front of it as they are.
    segment.append(MIDI_codec_Module::Data_Pack(block));
    FXChainClass chain;
    // The base segment is set before the box's, so box 0 is added to a chain that already has its
    // block.
    if (!chain.SetChain(test_seam::key, segment, 0)) return {};
    ByteBuffer box(40);
    box.setU16(2, 42);
    box.setU16(4, 3);
    if (!chain.SetChainBox(test_seam::key, MIDI_codec_Module::Data_Pack(box), 0).ok()) return {};
    return chain.Format_FXC(0);
}

std::string multiArrangement(const ZR5Class& store) {
    SetupArrangeClass record;
    record.Reset();
    record.ObjSet.CopyFrom(store.Setup[1].DATA);
    // The count and the program ids are read from ObjSet, so the Multi must be copied in before
    // this loop, and after Reset. The count is held to kZones.
    for (int zone = 0; zone < std::min(record.ObjSet.FUN_Zone_Count(), ObjectKinds::kZones); ++zone) {
        record.Ad__Zone(store, zone, record.ObjSet.FUN_Zone_Program(zone));
    }
    record.EditSelectAll(true);
    record.DepList.visible = true;
    return Arrangement::RenderSTP(record, kUserId).text;
}

// The counterpart of multiArrangement for a single program: it sits in slot 0, and the same slot
// is named when its objects are added and when the text is rendered.
std::string programArrangement(const ZR5Class& store) {
    SetupArrangeClass record;
    record.Reset();
    record.ObjPrg[0].CopyFrom(store.Program[kProgramId].DATA);
    record.Ad__ProgramEdit(store, 0);
    record.EditSelectAll(true);
    record.DepList.visible = true;
    return Arrangement::RenderPRG(record, 0).text;
}

// An arrangement text whose first record of the tags holds the payload in place of its own: a
// program's or Multi's record in the older block form, as older arrangement files hold them.
std::string withPayload(const std::string& text, const RecordTags::TagPair& tags, const std::string& payload) {
    const std::size_t start = text.find(tags.start);
    if (start == std::string::npos) return {};
    const std::size_t body = start + tags.start.size() + RecordTags::kIdDigits;
    // The end mark is the end tag followed by the record's own id digits, so the end of a record
    // with another id is not taken for it. With tags "<T" and "T>" and the id 00077, what lies
    // between "<T00077" and "T>00077" is replaced and both marks stay.
    const std::string end = std::string(tags.end) + text.substr(start + tags.start.size(), RecordTags::kIdDigits);
    const std::size_t stop = text.find(end, body);
    if (stop == std::string::npos) return {};
    return text.substr(0, body) + payload + text.substr(stop);
}

void objectSeeds(const fs::path& folder, const ZR5Class& store) {
    write(folder, "algorithm", 0, algorithmFile());
    write(folder, "layer", 1, layerFile());
    write(folder, "chain", 2, chainFile());
    write(folder, "multi-arrangement", 3, multiArrangement(store));
    write(folder, "program-arrangement", 4, programArrangement(store));
    // Shares form 3 with the plain Multi arrangement, as the program's pair below shares form 4:
    // the form byte tells the kind of file, not the age of its records.
    write(folder, "multi-arrangement-block-form", 3,
          withPayload(multiArrangement(store), RecordTags::kSetup, setupBlockForm(store.Setup[1])));
    write(folder, "program-arrangement-block-form", 4,
          withPayload(programArrangement(store), RecordTags::kProgram, programBlockForm(store.Program[kProgramId])));
}

// --- window_file ---------------------------------------------------------------------------------

void windowSeeds(const fs::path& folder) {
    using TemplateKitFile::ControlRecord;
    const std::vector<ControlRecord> controls{
        {"Cutoff", "0", "127", 10, 20, 60, 30, "1", "1", {{"5", "0", "0", "127", "1"}}},
        {"Levels", "-64", "63", 80, 20, 120, 40, "2", "2", {{"7", "1", "-64", "63", "1"}, {"8", "31", "0", "99", "0"}}},
    };
    write(folder, "template", 0, TemplateKitFile::Kit_CollectAll(controls));

    std::array<MixerRecords::ChannelValues, MixerChannels::kChannels> channels{};
    for (int c = 0; c < MixerChannels::kChannels; ++c) {
        MixerRecords::ChannelValues& v = channels[static_cast<std::size_t>(c)];
        v.programId = 1024 + c;
        v.organ = c % 5 == 0;
        v.aux1SendType = c % 2;
        // The cast to int comes before the subtraction, which would wrap in std::size_t. The
        // values run from -50 to 49: channel 3 with k = 11 gives 102 % 100 - 50 = -48.
        for (std::size_t k = 0; k < v.values.size(); ++k) v.values[k] = static_cast<int>(k * 9 + static_cast<std::size_t>(c)) % 100 - 50;
    }
    write(folder, "mixer", 1, std::string(MixerRecords::asText(MixerRecords::encodeMixer(0, channels))));

    write(folder, "favourites", 2, LayerMixerFavourites::Format({{2, 3, 4, 5, 7}, {300, 1, 2, 3, 500}}));
    // Here the first list is five raw bytes, the same 2, 3, 4, 5, 7 as above, ended by two line
    // feeds, while the second list is decimal text.
    write(folder, "favourites-older-form", 2, std::string("\x02\x03\x04\x05\x07\n\n", 7) + "1,2,3,4,5\n");
}

}  // namespace

void fileSeeds(const fs::path& corpus) {
    auto store = std::make_unique<ZR5Class>();
    ZR5Class* const kept = editState().ZR5OBJ;
    // Set before any seed is written, since bankSeeds is given only a folder and finds its objects
    // through this pointer.
    editState().ZR5OBJ = store.get();
    fillStore(*store);
    librarySeeds(corpus / "library_file", *store);
    bankSeeds(corpus / "bank_file");
    objectSeeds(corpus / "object_file", *store);
    windowSeeds(corpus / "window_file");
    // Put back while the local store is still alive; it is freed when the function ends, and the
    // pointer would then lead nowhere.
    editState().ZR5OBJ = kept;
}

}  // namespace fuzz
