// Program and Multi records in the older block form, crafted, in the files that hold them: the data
// folder's bank files at start-up, the all-data file, the library's autosave file in its older form
// and an arrangement file. A record whose sections read differently in some order, or whose section
// holds more than its reader takes, is damaged in every order: the start tells it under the file's
// name and the quit leaves the file byte for byte. A record taken is taken in every order with
// every byte of its sections in the object.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "block_form_parts.h"
#include "data_folder_fixture.h"
#include "editing/arrangement/arrangement_import.h"
#include "files/banks/program_library_file.h"
#include "files/data_folder/all_data_image.h"
#include "model/program/program_library.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "files/opening/file_manager.h"
#include "platform/data/folders.h"
#include "support/write_seam.h"

namespace data_folder_test {
namespace {

using ObjectKinds::Kind;
using platform::ByteBuffer;
namespace Files = ZR5_File_Module;
using namespace block_form_parts;

std::string withoutF7(std::string body) { return body.erase(body.find(kF7), 1); }
// The bytes spelt just before the F7.
std::string spelling(std::string body, std::string_view text) { return body.replace(body.find(kF7) - text.size() - 2, text.size(), text); }
Parts moved(Parts parts, std::size_t from, std::size_t to) {
    Part part = parts[from];
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(from));
    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(to), part);
    return parts;
}

struct Case {
    std::string what;
    Kind kind;
    Parts parts;
    bool taken;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    const Parts m = multiParts(multi("Record Multi"));
    const auto both = [&all](const std::string& what, Kind kind, const Parts& first, std::size_t from, std::size_t to,
                             bool taken) {
        all.push_back({what, kind, first, taken});
        all.push_back({what + ", moved", kind, moved(first, from, to), taken});
    };
    // A zone written without its F7 beside one whose bytes hold an F7, then the first zone's end tag.
    Parts unended = m;
    unended[1].body = withoutF7(m[1].body);
    unended[2].body = m[2].body + zoneTag(RecordTags::kSetupZone.end, 0) + "0123456789abc";
    both("a zone without F7, then one holding its F7 and the first's end tag", Kind::Setup, unended, 1, 4, false);
    Parts longBase = m;
    longBase[0].body.insert(longBase[0].body.find(kF7), std::string(16, '\x11'));
    both("16 packed bytes more in front of the base's F7", Kind::Setup, longBase, 0, 4, false);
    Parts zoneTail = m;
    zoneTail[2].body += "tail";
    both("bytes between a zone's F7 and its end tag", Kind::Setup, zoneTail, 2, 4, false);
    Parts eightBit = multiParts(multi("Seed \xC4ulti"));
    eightBit[0].body = spelling(eightBit[0].body, "<Set**BASE");
    both("an 8-bit name, the base's bytes spelling its end tag", Kind::Setup, eightBit, 0, 4, true);
    Parts twoEnds = m;
    twoEnds[2].body += twoEnds[2].end;
    all.push_back({"a zone with two end tags", Kind::Setup, twoEnds, false});
    Parts lastUnended = m;
    lastUnended[4].body = withoutF7(m[4].body);
    all.push_back({"the last section without its F7", Kind::Setup, lastUnended, true});

    const Parts p = programParts();
    Parts layers = p;
    layers[1].body = withoutF7(p[1].body);
    layers[2].body = p[2].body + zoneTag(RecordTags::kProgramLayer.end, 0) + "0123456789abc";
    both("a layer without F7, then one holding its F7 and the first's end tag", Kind::Program, layers, 1, 4, false);
    Parts longLayer = p;
    longLayer[1].body.insert(longLayer[1].body.find(kF7), std::string(16, '\x22'));
    both("16 packed bytes more in front of a layer's F7", Kind::Program, longLayer, 1, 4, false);
    Parts programLast = p;
    programLast[4].body = withoutF7(p[4].body);
    all.push_back({"a program's last section without its F7", Kind::Program, programLast, true});
    return all;
}


// Every section's bytes are in the object: its part as the object writes it is the section's
// bytes (with the F7 of a section written without it).
void expectEveryByteKept(const Case& c, const ByteBuffer& object) {
    for (const Part& part : c.parts) {
        const std::string body = part.body.find(kF7) == std::string::npos ? part.body + kF7 : part.body;
        EXPECT_EQ(part.written(object).toString(), body) << c.what << ": " << part.start;
    }
}

class BlockFormRecords : public DataFolderTest {};

// The data folder's bank file at start-up, then the quit after a change of its kind.
TEST_F(BlockFormRecords, ADataFileIsToldAndKeptOrItsRecordTakenWhole) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        restart();
        const std::string name = c.kind == Kind::Program ? "Program Data.dat" : "Setup Data.dat";
        const ObjectKinds::KindRow& row = ObjectKinds::row(c.kind);
        const std::string text = std::string(row.bank.start) + record(row.record, kId, joined(c.parts)) + std::string(row.bank.end);
        writeDataFile(name, text);
        const platform::Outcome loaded = Files::Load_ZR5_File(c.kind);
        const ByteBuffer held = visitArray(*store, c.kind, [](const auto& cells) { return cells[kId].DATA; });
        visitArray(*store, c.kind, [](auto& cells) { (void)cells.write(test_seam::key, 5).CopyFrom(ByteBuffer::fromString(bytesFor(5, 400))); });
        if (c.taken) {
            EXPECT_TRUE(loaded.ok()) << loaded.text();
            expectEveryByteKept(c, held);
            EXPECT_TRUE(Files::PreSave_App());
            restart();
            EXPECT_TRUE(Files::Load_ZR5_File(c.kind));
            EXPECT_EQ(visitArray(*store, c.kind, [](const auto& cells) { return cells[kId].DATA; }), held);
            continue;
        }
        EXPECT_TRUE(held.empty());
        EXPECT_NE(loaded.text().find("\"" + name + "\""), std::string::npos) << loaded.text();
        EXPECT_NE(loaded.text().find("Damaged records: " + std::to_string(kId) + "."), std::string::npos) << loaded.text();
        EXPECT_NE(loaded.text().find("These files are left as they are"), std::string::npos) << loaded.text();
        const platform::Outcome closing = Files::PreSave_App();
        EXPECT_EQ(readDataFile(name), text);
        EXPECT_NE(closing.text().find("\"" + name + "\" was left as it was"), std::string::npos) << closing.text();
    }
}

// The all-data file: a damaged record is told by its id, a taken one holds every byte.
TEST_F(BlockFormRecords, TheAllDataFileTellsADamagedRecord) {
    const ZR5Class factory;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const ObjectKinds::KindRow& row = ObjectKinds::row(c.kind);
        std::string text;
        for (const Kind kind : {Kind::Program, Kind::Setup, Kind::FXChain, Kind::Alg}) {
            const ObjectKinds::KindRow& bank = ObjectKinds::row(kind);
            text += std::string(bank.bank.start) + (kind == c.kind ? record(row.record, kId, joined(c.parts)) : "") +
                    std::string(bank.bank.end);
        }
        ZR5Class image;
        const Loader_Functions::AllDataLoad load = Loader_Functions::Load_ALL_User(image, text, factory);
        EXPECT_TRUE(load.loaded);
        const ByteBuffer held = visitArray(image, c.kind, [](const auto& cells) { return cells[kId].DATA; });
        if (c.taken) {
            EXPECT_TRUE(load.outcome.ok()) << load.outcome.text();
            expectEveryByteKept(c, held);
        } else {
            EXPECT_TRUE(held.empty());
            EXPECT_NE(load.outcome.text().find("Damaged records: " + std::to_string(kId) + "."), std::string::npos)
                << load.outcome.text();
        }
    }
}

// The library's autosave file in its older form, whose records hold program records: a damaged one
// is told and the file kept at quit.
TEST_F(BlockFormRecords, TheLibraryAutosaveIsToldAndKept) {
    for (const Case& c : cases()) {
        if (c.kind != Kind::Program) continue;
        SCOPED_TRACE(c.what);
        const std::string text = "<ZR5PrgLib00000" + record(RecordTags::kProgram, 1, joined(c.parts)) + "ZR5PrgLib>00000";
        ASSERT_TRUE(MacModule::Save_File(ProgramLibraryFile::autosavePath(), text));
        Lib_Prg_Module::ProgramLibrary library;
        const platform::Outcome loaded = ProgramLibraryFile::loadAutosaveWhenNeeded(library);
        const std::string atQuit = ProgramLibraryFile::saveAutosaveAtQuit(library);
        if (c.taken) {
            EXPECT_TRUE(loaded.ok()) << loaded.text();
            EXPECT_EQ(atQuit, "");
            continue;
        }
        EXPECT_TRUE(library.AutosaveDamaged);
        EXPECT_FALSE(loaded.ok());
        EXPECT_NE(atQuit, "");
        EXPECT_EQ(platform::readWholeFile(ProgramLibraryFile::autosavePath()), text);
    }
}

// An arrangement file: its Multi or program record read as the import reads it.
TEST_F(BlockFormRecords, AnArrangementFileTakesOnlyAWholeRecord) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const std::string text = record(ObjectKinds::row(c.kind).record, 1024, joined(c.parts));
        ByteBuffer held;
        if (c.kind == Kind::Setup) {
            ObjSetupClass read;
            if (Arrangement::FirstMultiRecordOf(text, read).taken) held = read.DATA;
        } else {
            held = Arrangement::FirstProgramRecordOf(text).DATA;
        }
        EXPECT_EQ(!held.empty(), c.taken);
        if (c.taken) expectEveryByteKept(c, held);
    }
}

}  // namespace
}  // namespace data_folder_test
