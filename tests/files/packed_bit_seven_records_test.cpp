// Records whose packed bytes hold one with bit 7 set, crafted, in every file that holds them: the
// data folder's bank files at start-up, the all-data file, the library's autosave file in its older
// form and bank files. Packed bytes carry 7 bits each: the bit of such a byte goes to no data byte
// (the 8th byte of a group) or is added into a data byte, so the record is damaged in every section
// of a program and a Multi in the block form, and in an algorithm's older packed form. The start
// tells it under the file's name and the quit leaves the file byte for byte; a bank file is refused
// whole with the damaged record's id. The same record without the bit is taken in each file.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "block_form_parts.h"
#include "codec/decimal_text.h"
#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "data_folder_fixture.h"
#include "files/banks/bank_files.h"
#include "files/banks/program_library_file.h"
#include "files/data_folder/all_data_image.h"
#include "files/opening/file_manager.h"
#include "model/program/program_library.h"
#include "platform/data/folders.h"
#include "support/write_seam.h"

namespace data_folder_test {
namespace {

using ObjectKinds::Kind;
using platform::ByteBuffer;
namespace Files = ZR5_File_Module;
using namespace block_form_parts;

// The program's sections of the block-form tests, with its organ-mode, arpeggiator and pad
// sections behind them.
Parts everyProgramPart() {
    Parts parts = programParts();
    const auto of = [](const ByteBuffer& object) {
        ObjProgramClass read;
        read.DATA = object;
        return read;
    };
    ObjProgramClass program;
    program.DATA = stored_program_fixtures::wholeProgram({.name = "Block Form", .layers = 2});
    const auto packed = [](const ByteBuffer& block) { return MIDI_codec_Module::Data_Pack(block); };
    parts.push_back({std::string(RecordTags::kProgramOrgan.start), program.EXPORT_QH7().toString(),
                     std::string(RecordTags::kProgramOrgan.end), [of](const ByteBuffer& o) { return of(o).EXPORT_QH7(); }});
    parts.push_back({std::string(RecordTags::kProgramArp.start), packed(program.GET_ARP()).toString(),
                     std::string(RecordTags::kProgramArp.end), [of, packed](const ByteBuffer& o) { return packed(of(o).GET_ARP()); }});
    parts.push_back({std::string(RecordTags::kProgramPad.start), packed(program.GET_PAD()).toString(),
                     std::string(RecordTags::kProgramPad.end), [of, packed](const ByteBuffer& o) { return packed(of(o).GET_PAD()); }});
    return parts;
}

// An algorithm's 24 bytes in the older packed form, 28 packed bytes and F7.
std::string packedAlgorithm() { return MIDI_codec_Module::Data_Pack(ByteBuffer::fromString(bytesFor(kId, 24))).toString(); }

// Where in the packed bytes of a section (n of them in front of its F7) the crafted byte stands.
struct Place {
    const char* what;
    std::size_t (*at)(std::size_t n);
};
constexpr Place kPlaces[] = {
    {"the first byte of a group (its bit added into a data byte)", [](std::size_t) -> std::size_t { return 0; }},
    {"the 8th byte of a group (its bit in no data byte)", [](std::size_t) -> std::size_t { return 7; }},
    {"the last packed byte", [](std::size_t n) { return n - 1; }},
};

// The bytes with bit 7 set in the packed byte at the place: behind `plain` plain bytes. A byte that
// would become F7 becomes F8, so that the section still ends where it did.
std::string withBitSeven(std::string body, std::size_t plain, const Place& place) {
    const std::size_t n = body.find(kF7, plain) - plain;
    char& byte = body[plain + place.at(n)];
    byte = static_cast<char>(static_cast<unsigned char>(byte) | 0x80);
    if (byte == kF7[0]) byte = '\xF8';
    return body;
}

// A cell of the table: a kind, its section and the place of the byte; the record's payload.
struct Cell {
    std::string what;
    Kind kind;
    std::string payload;
    bool damaged;
};

std::vector<Cell> cells() {
    std::vector<Cell> all;
    const auto sections = [&all](Kind kind, const std::string& name, const Parts& parts) {
        all.push_back({name + ", no byte with bit 7", kind, joined(parts), false});
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::size_t plain = k == 0 ? ObjectKinds::kNameLength : 0;  // the name field of a common or base
            for (const Place& place : kPlaces) {
                Parts crafted = parts;
                crafted[k].body = withBitSeven(parts[k].body, plain, place);
                all.push_back({name + ", section " + parts[k].start + ", " + place.what, kind, joined(crafted), true});
            }
        }
    };
    sections(Kind::Program, "program", everyProgramPart());
    sections(Kind::Setup, "Multi", multiParts(multi("Record Multi")));
    all.push_back({"algorithm, packed form, no byte with bit 7", Kind::Alg, packedAlgorithm(), false});
    for (const Place& place : kPlaces) {
        all.push_back({std::string("algorithm, packed form, ") + place.what, Kind::Alg,
                       withBitSeven(packedAlgorithm(), 0, place), true});
    }
    return all;
}

std::string dataFileName(Kind kind) {
    switch (kind) {
        case Kind::Program: return "Program Data.dat";
        case Kind::Setup: return "Setup Data.dat";
        default: return "Alg Data.dat";
    }
}

std::string bankOf(Kind kind, const std::string& records, const std::string& bankDigits = "") {
    const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
    return std::string(bank.start) + bankDigits + records + std::string(bank.end) + bankDigits;
}

ByteBuffer held(const ZR5Class& store, Kind kind) {
    return visitArray(store, kind, [](const auto& cells) { return cells[kId].DATA; });
}

void expectDamagedTold(const std::string& told) {
    EXPECT_NE(told.find("Damaged records: " + std::to_string(kId) + "."), std::string::npos) << told;
}

class PackedBitSevenRecords : public DataFolderTest {};

// The data folder's bank file at start-up, then the quit after a change of its kind.
TEST_F(PackedBitSevenRecords, ADataFileIsToldAndKept) {
    for (const Cell& c : cells()) {
        SCOPED_TRACE(c.what);
        restart();
        const std::string name = dataFileName(c.kind);
        const std::string text = bankOf(c.kind, record(ObjectKinds::row(c.kind).record, kId, c.payload));
        writeDataFile(name, text);
        const platform::Outcome loaded = Files::Load_ZR5_File(c.kind);
        EXPECT_EQ(held(*store, c.kind).empty(), c.damaged);
        if (!c.damaged) {
            EXPECT_TRUE(loaded.ok()) << loaded.text();
            continue;
        }
        EXPECT_NE(loaded.text().find("\"" + name + "\""), std::string::npos) << loaded.text();
        expectDamagedTold(loaded.text());
        const std::size_t length = c.kind == Kind::Alg ? ObjAlgClass::kLength : 400;
        visitArray(*store, c.kind, [length](auto& cells) { (void)cells.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString(bytesFor(5, length))); });
        const platform::Outcome closing = Files::PreSave_App();
        EXPECT_EQ(readDataFile(name), text);
        EXPECT_NE(closing.text().find("\"" + name + "\" was left as it was"), std::string::npos) << closing.text();
    }
}

// The all-data file (which holds a whole program beside the record, as a file of the least length
// an all-data file has): the damaged record is told by its id and left out.
TEST_F(PackedBitSevenRecords, TheAllDataFileTellsIt) {
    const ZR5Class factory;
    const std::string beside = record(RecordTags::kProgram, kId + 1, joined(programParts()));
    for (const Cell& c : cells()) {
        SCOPED_TRACE(c.what);
        std::string text;
        for (const Kind kind : {Kind::Program, Kind::Setup, Kind::FXChain, Kind::Alg}) {
            const std::string crafted = kind == c.kind ? record(ObjectKinds::row(kind).record, kId, c.payload) : "";
            text += bankOf(kind, kind == Kind::Program ? crafted + beside : crafted);
        }
        ZR5Class image;
        const Loader_Functions::AllDataLoad load = Loader_Functions::Load_ALL_User(image, text, factory);
        EXPECT_TRUE(load.loaded);
        EXPECT_EQ(held(image, c.kind).empty(), c.damaged);
        if (c.damaged) {
            expectDamagedTold(load.outcome.text());
        } else {
            EXPECT_TRUE(load.outcome.ok()) << load.outcome.text();
        }
    }
}

// The library's autosave file in its older form, whose records hold program records: told, and
// the file kept at quit.
TEST_F(PackedBitSevenRecords, TheLibraryAutosaveIsToldAndKept) {
    for (const Cell& c : cells()) {
        if (c.kind != Kind::Program) continue;
        SCOPED_TRACE(c.what);
        const std::string text = "<ZR5PrgLib00000" + record(RecordTags::kProgram, 1, c.payload) + "ZR5PrgLib>00000";
        ASSERT_TRUE(MacModule::Save_File(ProgramLibraryFile::autosavePath(), text));
        Lib_Prg_Module::ProgramLibrary library;
        const platform::Outcome loaded = ProgramLibraryFile::loadAutosaveWhenNeeded(library);
        const std::string atQuit = ProgramLibraryFile::saveAutosaveAtQuit(library);
        EXPECT_EQ(library.AutosaveDamaged, c.damaged);
        EXPECT_EQ(loaded.ok(), !c.damaged) << loaded.text();
        if (!c.damaged) continue;
        EXPECT_NE(loaded.text().find("\"" + ProgramLibraryFile::autosavePath() + "\""), std::string::npos) << loaded.text();
        EXPECT_NE(loaded.text().find("1 record holds no whole program"), std::string::npos) << loaded.text();
        EXPECT_NE(atQuit, "");
        EXPECT_EQ(platform::readWholeFile(ProgramLibraryFile::autosavePath()), text);
    }
}

// A bank file of the kind: refused whole with the damaged record's id, the store unchanged.
TEST_F(PackedBitSevenRecords, ABankFileIsRefusedAndTold) {
    const std::string path = (platform::preferencesFolder() / "crafted bank").string();
    constexpr int kBank = kId / ObjectKinds::kBankSize;
    for (const Cell& c : cells()) {
        SCOPED_TRACE(c.what);
        restart();
        const std::string records = record(ObjectKinds::row(c.kind).record, kId, c.payload);
        const std::string text =
            c.kind == Kind::Program ? bankOf(c.kind, records, DecimalText::padded(kBank, 3)) : bankOf(c.kind, records);
        ASSERT_TRUE(MacModule::Save_File(path, text));
        const Files::FileResult loaded = c.kind == Kind::Program ? Files::LoadTo_Bank_Program(kBank, false, path, false)
                                         : c.kind == Kind::Setup ? Files::LoadTo_Bank_Setup(false, path, false)
                                                                 : Files::LoadTo_Bank_Alg_File(false, path);
        EXPECT_EQ(loaded.done, !c.damaged) << loaded.outcome.text();
        EXPECT_EQ(held(*store, c.kind).empty(), c.damaged);
        if (c.damaged) expectDamagedTold(loaded.outcome.text());
        EXPECT_EQ(platform::readWholeFile(path), text);
    }
}

}  // namespace
}  // namespace data_folder_test
