// Writes the seed corpus of the fuzz targets, made by the program's own writers, into
// <folder>/<target>/ (run by hand: build/test/bin/fuzz_make_seeds tests/fuzz/corpus).
//
// - midi_input: each wait, answered by the simulated instrument as it answers the editor's
//   requests (at most kMaxPackets units), with a few unasked messages of other kinds;
// - stored_record and data_file: objects of every kind in every record form, and bank texts (for
//   data_file also damaged ones, and ones of a program and a Multi in the older block form);
// - settings: the MIDI settings and preferences files as the program writes them, and a
//   recent-files list.
// - info_blocks, info_window and section_replies: the sections the simulated instrument answers
//   to the editor's requests of stored programs, programs in edit and master sections, their
//   blocks, and info pages the holder rebuilds.
// - library_file, bank_file, object_file, window_file, chain_file, virtual_parameters and
//   resource_files: see file_seeds.h.

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "editing/preferences/preferences_file.h"
#include "file_seeds.h"
#include "files/data_folder/bank_texts.h"
#include "fuzz_support.h"
#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transport.h"
#include "midi_session.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/stored_program_fixtures.h"
#include "model/stored_setup_fixture.h"
#include "params/tables/value_tables/program/info_page_holders.h"
#include "platform/data/folders.h"
#include "record_forms.h"
#include "support/instrument_samples.h"
#include "support/simulated_instrument.h"
#include "support/write_seam.h"

namespace {

namespace fs = std::filesystem;
using platform::ByteBuffer;
using fuzz::RecordKind;

constexpr std::size_t kMaxPackets = 24;

void writeSeed(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::string kindName(RecordKind kind) { return std::string(ObjectKinds::row(kind).storeMember); }

// --- MIDI input --------------------------------------------------------------------------------

void fillInstrument(sim::SimulatedInstrument& instrument) {
    for (int channel = 0; channel < 16; ++channel) {
        instrument.store.editPrograms[static_cast<std::size_t>(channel)] =
            sim::ProgramMemory(sim::sampleProgram(channel + 1, 1 + channel % 2));
    }
    instrument.store.editSetup = sim::SetupMemory(sim::sampleSetup(3, 2));
    instrument.store.putProgram(1, sim::ProgramMemory(sim::sampleProgram(7, 1)));
    instrument.store.putSetup(1, sim::SetupMemory(sim::sampleSetup(4, 1)));
    for (int kind : {ObjectKinds::kKindSong, ObjectKinds::kKindKeyMap, ObjectKinds::kKindAlgorithm}) {
        for (int id = 1; id <= 3; ++id) {
            instrument.store.objects[{kind, id}] = {"Object " + std::to_string(id), sim::seededBytes(id, 40)};
        }
    }
    for (std::size_t s = 0; s < instrument.store.master.size(); ++s) {
        instrument.store.master[s] = sim::seededBytes(static_cast<int>(s), 300);
    }
}

// The units the instrument sends while the editor waits in `wait`, answering what it is asked.
std::string midiSeed(std::size_t wait, int a, int b) {
    fuzz::MidiSession editor;
    sim::SimulatedInstrument instrument;
    fillInstrument(instrument);
    std::deque<sim::Bytes> sent;
    std::deque<sim::Bytes> answers;
    instrument.setOutput([&](const sim::Bytes& message) { answers.push_back(message); });
    MIDI_OSX_Module::setSendTap([&](const sim::Bytes& message, bool) { sent.push_back(message); });

    std::string seed{static_cast<char>(wait), static_cast<char>(a), static_cast<char>(b)};
    editor.startWait(wait, a, b);
    for (std::size_t packets = 0; packets < kMaxPackets;) {
        while (!sent.empty()) {
            instrument.receive(sent.front());
            sent.pop_front();
        }
        if (answers.empty()) break;
        const sim::Bytes answer = answers.front();
        answers.pop_front();
        fuzz::appendPacket(seed, answer);
        ++packets;
        fuzz::MidiSession::deliver(answer);
    }
    MIDI_OSX_Module::setSendTap(nullptr);
    return seed;
}

void midiSeeds(const fs::path& folder) {
    for (std::size_t wait = 0; wait < fuzz::MidiSession::waitCount(); ++wait) {
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{0x41, 0}}) {
            writeSeed(folder, fuzz::MidiSession::waitName(wait) + "-" + std::to_string(a), midiSeed(wait, a, b));
        }
    }
    // Unasked: notes and controllers around a SysEx cut in two units, and a flood of real-time bytes.
    std::string play{0};
    play += std::string(3, 0);
    fuzz::appendPacket(play, ByteBuffer{0x90, 0x3C, 0x40, 0xF0, 0x07, 0x18});
    fuzz::appendPacket(play, ByteBuffer{0x00, 0xF8, 0x21, 0xF7, 0xB0, 0x01, 0x10, 0xC0, 0x05});
    writeSeed(folder, "unasked-play", play);
}

// --- reply blocks --------------------------------------------------------------------------------

constexpr int kShownProgram = 5;  // the stored program the info window target opens

// The section of the instrument's first answer to a request the editor makes.
ByteBuffer answeredSection(sim::SimulatedInstrument& instrument, const ByteBuffer& request) {
    std::vector<sim::Bytes> answers;
    instrument.setOutput([&](const sim::Bytes& message) { answers.push_back(message); });
    instrument.receive(request);
    instrument.setOutput(nullptr);
    if (answers.empty()) throw std::runtime_error("the simulated instrument did not answer");
    return DumpFrame::SectionText(answers.front());
}

std::string withPacket(std::string seed, const ByteBuffer& packet) {
    fuzz::appendPacket(seed, packet);
    return seed;
}

void replySeeds(const fs::path& out) {
    sim::SimulatedInstrument instrument;
    fillInstrument(instrument);
    instrument.store.putProgram(kShownProgram, sim::ProgramMemory(sim::sampleProgram(11, 2)));
    instrument.store.putProgram(kShownProgram + 1, sim::ProgramMemory(sim::sampleProgram(12, 1)));
    instrument.store.editPrograms[4] = sim::ProgramMemory(sim::sampleProgram(13, 1, true));
    // The volume and pan block: on channel c program c + 1, enabled, centred, at volume 100.
    sim::Bytes& volumes = instrument.store.master[3];
    volumes = sim::Bytes(128);
    for (std::size_t c = 0; c < 16; ++c) {
        for (const auto& [at, value] : {std::pair{3, c + 1}, {4, 1}, {5, 64}, {6, 100}}) {
            volumes.setU8(8 * c + at, static_cast<std::uint8_t>(value));
        }
    }
    const auto ask = [&](const ByteBuffer& request) { return answeredSection(instrument, request); };
    const ByteBuffer common = ask(DumpReq_Module::ASK_PROGRAM_COMM(kShownProgram, 0));
    const ByteBuffer info = ask(DumpReq_Module::ASK_PROGRAM_INFO(kShownProgram, 0));
    const ByteBuffer table = ask(DumpReq_Module::ASK_PROGRAM_VPT(kShownProgram, 0));

    ZR5ProgClass program;
    if (!program.Unpack_Info(test_seam::key, info) || !program.Unpack_VPTB(test_seam::key, table)) throw std::runtime_error("a section was refused");
    const fs::path blocks = out / "info_blocks";
    writeSeed(blocks, "program-pages", std::string(1, 0) + program.DAT_I.toString());
    writeSeed(blocks, "chain-pages", std::string(1, 1) + program.DAT_I.toString());
    writeSeed(blocks, "table", std::string(1, 4) + program.DAT_VPS.get().toString());
    fuzz::tableSeeds(out / "virtual_parameters", program.DAT_VPS);
    writeSeed(blocks, "pages-and-table",
              withPacket(withPacket(std::string(1, 5), program.DAT_I), program.DAT_I) + program.DAT_VPS.get().toString());
    VP_Module::VPTClass holder;
    holder.Constructor();
    (void)holder.Add_Parameter("Brightness", 6);
    (void)holder.Add_Parameter(std::string(140, 'w'), 200);
    writeSeed(blocks, "rebuilt-pages", std::string(1, 0) + holder.Collect_IP().block.toString());

    const fs::path window = out / "info_window";
    const std::string replies = withPacket(withPacket(withPacket(std::string(1, 0), common) + '\2', info) + '\3', table);
    writeSeed(window, "stored", std::string(1, 0) + replies);
    writeSeed(window, "program-in-edit", std::string(1, 1) + replies);
    writeSeed(window, "another-program",
              withPacket(withPacket(std::string{0, 1}, ask(DumpReq_Module::ASK_PROGRAM_COMM(kShownProgram + 1, 0))) + '\2',
                         info));

    const fs::path sections = out / "section_replies";
    for (int channel : {2, 4}) {
        writeSeed(sections, "channel-" + std::to_string(channel),
                  std::string{0, static_cast<char>(channel)} + ask(DumpReq_Module::ASK_PROGRAM_COMM(0, channel)).toString());
    }
    writeSeed(sections, "volume-pan", std::string(1, 1) + ask(DumpReq_Module::ASK_MASTER_VOLP()).toString());
    writeSeed(sections, "master-midi", std::string(1, 2) + ask(DumpReq_Module::ASK_MASTER_MIDI()).toString());
    writeSeed(sections, "master-effects", std::string(1, 3) + ask(DumpReq_Module::ASK_MASTER_FX()).toString());
    std::vector<sim::Bytes> answers;
    instrument.setOutput([&](const sim::Bytes& message) { answers.push_back(message); });
    instrument.receive(DumpReq_Module::ASK_PROGRAM_LAYER(0, 1, 0));
    instrument.receive(DumpReq_Module::ASK_MASTER_FX());
    instrument.setOutput(nullptr);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        writeSeed(sections, "monitor-" + std::to_string(i), std::string(1, 4) + answers[i].toString());
    }
}

// --- stored records and data files ---------------------------------------------------------------

ByteBuffer named(const std::string& name, std::size_t bodyLength, int seed) {
    ByteBuffer bytes = ByteBuffer::fromString(name);
    bytes.resize(20);
    for (std::size_t i = 0; i < bodyLength; ++i) bytes.append(static_cast<std::uint8_t>((seed * 31 + i * 7) & 0xFF));
    return bytes;
}

ByteBuffer setupBytes() {
    using namespace stored_setup_fixture;
    return makeSetup("Seed Multi", {makeZone({{1, 0, 2, 0, 3, 0, 4, 0}, 1, 77, 2, 1})});
}

ByteBuffer zonedSetupBytes() {
    using namespace stored_setup_fixture;
    return makeSetup("Zoned Multi", {makeZone({{1, 1, 1, 1, 1, 1, 1, 1}, 2, 1025, 3, 1}),
                                     makeZone({{3, 0, 2, 0, 3, 0, 4, 0}, 0, 77, 0, 2}),
                                     makeZone({{4, 4, 4, 4, 4, 4, 4, 4}, 1, 2047, 15, 3})});
}

// Fills objects 1 and 2 of every kind into the store, as the writers would hold them.
void fillStore(ZR5Class& store) {
    store.Program.write(test_seam::key, 1).CopyFrom(ObjProgramClass::MinimalProgram());
    store.Program.write(test_seam::key, 2).CopyFrom(ObjProgramClass::MinimalProgram());
    store.Program.write(test_seam::key, 2).ReName(ByteBuffer::fromString("Second"));
    store.Setup.write(test_seam::key, 1).CopyFrom(setupBytes());
    store.FXXChain.write(test_seam::key, 1).CopyFrom(named("Chain", ObjFXChainClass::kLeastLength, 1));
    (void)store.Alg.write(test_seam::key, 1).CopyFrom(ByteBuffer{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C,
                                     0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18});
    for (int id = 1; id <= 2; ++id) {
        const ByteBuffer small = named("Small " + std::to_string(id), 30, id);
        store.Song.write(test_seam::key, id).CopyFrom(small);
        store.Sample.write(test_seam::key, id).CopyFrom(small);
        store.KeyMap.write(test_seam::key, id).CopyFrom(small);
        store.Patt_Vel.write(test_seam::key, id).CopyFrom(small);
        store.Patt_Shift.write(test_seam::key, id).CopyFrom(small);
        store.Patt_Int.write(test_seam::key, id).CopyFrom(small);
        store.FXpreset.write(test_seam::key, id).CopyFrom(small);
    }
}

// The payload of a written record: what lies between its start tag and id and its end tag and id.
std::string payloadOf(RecordKind kind, const std::string& record) {
    const RecordTags::TagPair& tags = Load_Obj_from_File_Module::recordTagsOf(kind);
    const std::size_t front = tags.start.size() + RecordTags::kIdDigits;
    const std::size_t back = tags.end.size() + RecordTags::kIdDigits;
    return record.substr(front, record.size() - front - back);
}

void recordSeeds(const fs::path& folder, ZR5Class& store) {
    for (int k = 0; k < ObjectKinds::kKindCount; ++k) {
        const auto kind = static_cast<RecordKind>(k);
        const std::string record = fuzz::writtenRecord(store, kind, 1);
        writeSeed(folder, kindName(kind), std::string(1, static_cast<char>(k)) + payloadOf(kind, record));
    }
    const auto seed = [](RecordKind kind, const std::string& payload) {
        return std::string(1, static_cast<char>(kind)) + payload;
    };
    writeSeed(folder, "Program-block-form", seed(RecordKind::Program, fuzz::programBlockForm(store.Program[1])));
    writeSeed(folder, "Setup-block-form", seed(RecordKind::Setup, fuzz::setupBlockForm(store.Setup[1])));
    // Every section of a program of two layers, and a Multi of three zones.
    ObjProgramClass program;
    program.CopyFrom(stored_program_fixtures::wholeProgram({.name = "Block Form", .layers = 2}));
    writeSeed(folder, "Program-block-form-every-section", seed(RecordKind::Program, fuzz::programInEditBlockForm(program)));
    ObjSetupClass multi;
    multi.CopyFrom(zonedSetupBytes());
    writeSeed(folder, "Setup-block-form-three-zones", seed(RecordKind::Setup, fuzz::setupBlockForm(multi)));
    writeSeed(folder, "Alg-packed-form",
              seed(RecordKind::Alg, MIDI_codec_Module::Data_Pack(store.Alg[1].DATA).toString()));
}

void dataFileSeeds(const fs::path& folder) {
    for (int k = 0; k < ObjectKinds::kKindCount; ++k) {
        const auto kind = static_cast<RecordKind>(k);
        // The bank text's wrapper around the records of the objects that hold bytes (a bank text
        // holds a record for every id; the corpus keeps files small).
        const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
        std::string text(bank.start);
        for (int id = 1; id <= 2; ++id) {
            if (!fuzz::dataOf(*editState().ZR5OBJ, kind, id).empty()) text += fuzz::writtenRecord(*editState().ZR5OBJ, kind, id);
        }
        text += bank.end;
        writeSeed(folder, kindName(kind), std::string(1, static_cast<char>(k)) + text);
    }
    // A program and a Multi file whose record is in the older block form.
    const ZR5Class& store = *editState().ZR5OBJ;
    const auto blockFormFile = [](RecordKind kind, const std::string& payload) {
        const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
        return std::string(1, static_cast<char>(kind)) + std::string(bank.start) + fuzz::recordAround(kind, 1, payload) +
               std::string(bank.end);
    };
    writeSeed(folder, "Program-block-form", blockFormFile(RecordKind::Program, fuzz::programBlockForm(store.Program[1])));
    writeSeed(folder, "Setup-block-form", blockFormFile(RecordKind::Setup, fuzz::setupBlockForm(store.Setup[1])));
}

// Files of the kinds written at close, each with one of the damages the load must tell (a quit
// then leaves the file as it is): a record's id damaged in its start or its end tag, its start
// tag's name damaged, an end tag without a start tag, an id above the file's range, an id given
// twice, bytes between records and bytes behind the bank's end tag. Each file's records hold the
// payload of its kind's object 1.
void damagedDataFileSeeds(const fs::path& folder) {
    for (const RecordKind kind : {RecordKind::Program, RecordKind::Setup, RecordKind::FXChain, RecordKind::Alg}) {
        const std::string payload = payloadOf(kind, fuzz::writtenRecord(*editState().ZR5OBJ, kind, 1));
        const auto record = [&](int id) { return fuzz::recordAround(kind, id, payload); };
        const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
        const auto file = [&](const std::string& records, const std::string& after = {}) {
            return std::string(1, static_cast<char>(kind)) + std::string(bank.start) + records + std::string(bank.end) +
                   after;
        };
        const std::size_t startDigits = Load_Obj_from_File_Module::recordTagsOf(kind).start.size();
        std::string startId = record(2);
        startId[startDigits + 2] = 'x';
        std::string endId = record(2);
        endId[endId.size() - 2] = 'x';
        std::string name = record(2);
        name[1] = '#';
        const std::string endTag = std::string(Load_Obj_from_File_Module::recordTagsOf(kind).end) + "0007";
        const std::pair<const char*, std::string> seeds[] = {
            {"start-id-damaged", file(record(1) + startId)},
            {"end-id-damaged", file(record(1) + endId)},
            {"start-name-damaged", file(record(1) + name + record(3))},
            {"end-without-start", file(record(1) + endTag + record(2))},
            {"id-above-range", file(record(1) + record(ZR5_File_Module::BankTextLastId(kind) + 1))},
            {"id-twice", file(record(1) + record(2) + record(1))},
            {"bytes-between", file(record(1) + "notes" + record(2))},
            {"bytes-after-end", file(record(1) + record(2), "\n")},
        };
        for (const auto& [what, bytes] : seeds) writeSeed(folder, kindName(kind) + "-" + what, bytes);
    }
}

// --- settings ------------------------------------------------------------------------------------

// Writing a settings file through the program must work here: a seed of a file never written would
// be no seed at all.
void mustWrite(const std::string& problem) {
    if (!problem.empty()) throw std::runtime_error(problem);
}

void settingsSeeds(const fs::path& folder) {
    transport().MIDI_IN_STRING = "system:midi_capture_1";
    transport().MIDI_OUT_STRING = "system:midi_playback_1";
    transport().VF_SysexOn = true;
    mustWrite(MIDI_Module::ReadWriteMIDI("W"));
    writeSeed(folder, "midi-settings", std::string(1, 0) + *platform::readWholeFile(MIDI_Module::midiSettingsFile()));
    editState().Pref_Control[2] = 1;
    editState().ZR5_File_Hist = {"/home/user/a.zr5", "/home/user/b.zr5"};
    mustWrite(MacModule::ReadWriteIni("W"));
    writeSeed(folder, "preferences", std::string(1, 1) + *platform::readWholeFile(MacModule::preferencesFile()));
    writeSeed(folder, "recent-files", std::string(1, 2) + "/home/user/a.zr5\n/home/user/b.zr5\r\n\n/home/user/a.zr5\n");
    writeSeed(folder, "recent-files-cr", std::string(1, 3) + "/home/user/c.zr5\r/home/user/d.zr5\r");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    // The resources the build generated beside the generator, before the resources folder is
    // pointed into the private folder.
    const fs::path resources = platform::resourcesFolder();
    fuzz::usePrivateFolders();
    midiSeeds(out / "midi_input");
    replySeeds(out);

    platform::ScriptedDialogs dialogs;
    platform::setDialogs(&dialogs);
    resetEditState();
    auto store = std::make_unique<ZR5Class>();
    editState().ZR5OBJ = store.get();
    fillStore(*store);
    recordSeeds(out / "stored_record", *store);
    dataFileSeeds(out / "data_file");
    damagedDataFileSeeds(out / "data_file");
    settingsSeeds(out / "settings");
    fuzz::fileSeeds(out);
    fuzz::chainFileSeeds(out / "chain_file");
    fuzz::resourceSeeds(out / "resource_files", resources);
    editState().ZR5OBJ = nullptr;
    platform::setDialogs(nullptr);
    return 0;
}
