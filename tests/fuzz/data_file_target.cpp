// Fuzz target: a file of the data folder.
//
// Input: the kind (byte 0, modulo the number of kinds), then the bytes of that kind's file. The
// file is written into a private data folder (on tmpfs where there is one) and loaded as the start
// loads each file of the folder; the kind's file is loaded alone, since the other kinds' files hold
// no object.
//
// A file not read completely must be told by the load, and the save that writes the kind's file
// (the quit's save of the data folder, or for the kinds written as soon as their objects are
// received, that save) must leave it byte for byte as it was.
//
// A file read completely must have had no byte the load did not take: it is the bank's start tag,
// records one after another, each of an id of the file's range and given once, and the bank's end
// tag. Then the kind's bank text over the ids the file gave objects (the lowest to the highest,
// every id between written as the data folder writes it), what a quit saves of them, must hold
// every record of the file that held a payload with that payload byte for byte (but a record in an
// older form its reader converts, kept_payloads.h). It is saved into the file, the store is emptied
// and the file loaded again: it must again be read completely and give the same text. The ids
// beyond hold no object and are written as the never-written cells they are, which the bank text
// tests cover; leaving them out keeps each input a cost of what it holds. The file under test is
// brought back to an empty bank after the input.
//
// Each program or Multi record of the file in the block form is checked as block_form_check.h
// says, on the empty store the load starts from. A file read completely held no algorithm record
// with bytes behind the F7 of its packed form, which its reader does not read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "block_form_check.h"
#include "codec/object_kinds.h"
#include "files/data_folder/bank_texts.h"
#include "files/data_folder/data_folder.h"
#include "files/opening/file_manager.h"
#include "files/records/file_state.h"
#include "fuzz_support.h"
#include "kept_payloads.h"
#include "model/objects/edit_state.h"
#include "platform/data/folders.h"
#include "platform/dialogs/dialogs.h"
#include "record_forms.h"
#include "store_cleaning.h"

namespace {

using Load_Obj_from_File_Module::RecordKind;

// The file of each kind in the data folder, by kind.
constexpr std::string_view kFileNames[] = {
    "Program Data.dat", "Setup Data.dat",   "FX Chain Data.dat",  "Song Data.dat",
    "Sample Data.dat",  "KeyMap Data.dat",  "Alg Data.dat",       "Pat Vel Data.dat",
    "Pat Shift Data.dat", "Pat Int Data.dat", "FX Preset Data.dat"};
static_assert(std::size(kFileNames) == ObjectKinds::kKindCount);

// A kind's file that holds no record, only its bank's start and end tags: what the other kinds'
// files hold, and what the file under test is brought back to after an input. A missing or empty
// file would make the load fill its kind with the factory set, and a saved bank holds a record for
// every id: either costs more than the file under test.
std::string emptyBank(RecordKind kind) {
    const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
    return std::string(bank.start) + std::string(bank.end);
}

struct Session {
    Session() {
        platform::setDialogs(&dialogs);
        editState().ZR5OBJ = &store;
        std::filesystem::create_directories(ZR5_File_Module::DataFolder());
        for (int index = 0; index < ObjectKinds::kKindCount; ++index) {
            const auto kind = static_cast<RecordKind>(index);
            empty[index] = emptyBank(kind);
            fuzz::check(MacModule::SaveIntoFolder(ZR5_File_Module::Get_Active_folder(), kFileNames[index],
                                                  empty[index]).empty(),
                        "an empty data file was not written");
        }
    }
    platform::ScriptedDialogs dialogs;
    ZR5Class store;
    std::string empty[ObjectKinds::kKindCount];
};

Session& session() {
    static Session made;
    return made;
}

// The payloads of a kind's file by id, read as a file every byte of which is taken: the bank's
// start tag, records one after another (the start tag and four digits, the payload up to the first
// end tag with the same digits, that end tag and digits), each of an id of the file's range and
// given once, then the bank's end tag as the file's last bytes; an empty file holds no record and
// loses no byte. Nothing for any other file.
std::optional<std::map<int, std::string_view>> wholeRecords(RecordKind kind, std::string_view text) {
    if (text.empty()) return std::map<int, std::string_view>{};
    const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
    const RecordTags::TagPair& tags = Load_Obj_from_File_Module::recordTagsOf(kind);
    constexpr auto kDigits = static_cast<std::size_t>(RecordTags::kIdDigits);
    if (text.size() < bank.start.size() + bank.end.size() || !text.starts_with(bank.start) ||
        !text.ends_with(bank.end)) {
        return std::nullopt;
    }
    const std::string_view records = text.substr(bank.start.size(), text.size() - bank.start.size() - bank.end.size());
    std::map<int, std::string_view> payloads;
    std::size_t at = 0;
    while (at < records.size()) {
        if (records.substr(at, tags.start.size()) != tags.start) return std::nullopt;
        const std::string_view digits = records.substr(at + tags.start.size(), kDigits);
        if (digits.size() < kDigits) return std::nullopt;
        int id = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            id = id * 10 + (c - '0');
        }
        const std::size_t payload = at + tags.start.size() + kDigits;
        const std::size_t end = records.find(std::string(tags.end) + std::string(digits), payload);
        if (end == std::string_view::npos || id < 1 || id > ZR5_File_Module::BankTextLastId(kind)) return std::nullopt;
        if (!payloads.emplace(id, records.substr(payload, end - payload)).second) return std::nullopt;
        at = end + tags.end.size() + kDigits;
    }
    return payloads;
}

// Every record of the file that held a payload is a record of the text saved, with the same
// payload unless its reader converts it.
void checkAllWrittenOut(RecordKind kind, const std::map<int, std::string_view>& read, const std::string& saved) {
    const std::optional<std::map<int, std::string_view>> written = wholeRecords(kind, saved);
    fuzz::check(written.has_value(), "the saved bank text does not read back whole");
    fuzz::checkPayloadsKept(kind, read, *written, 1, ZR5_File_Module::BankTextLastId(kind));
}

// The kinds whose files the quit's save of the data folder writes; the others' files are written
// as soon as objects of their kind are received.
constexpr RecordKind kWrittenAtQuit[] = {RecordKind::Program, RecordKind::Alg, RecordKind::FXChain, RecordKind::Setup};

// The save that writes the kind's file (the quit's save of the data folder, or the save on receipt
// of the kind's objects) leaves a file the load did not read completely as it was.
void checkKeptWhole(RecordKind kind, std::string_view name, const std::string& file) {
    // What the saves tell of the file left alone is not checked here.
    if (std::find(std::begin(kWrittenAtQuit), std::end(kWrittenAtQuit), kind) != std::end(kWrittenAtQuit)) {
        (void)ZR5_File_Module::PreSave_App();
    } else {
        (void)ZR5_File_Module::FILE_OBJ_SAVE(ObjectKinds::row(kind).objectCode);
    }
    const std::optional<std::string> after = platform::readWholeFile(ZR5_File_Module::DataFolder() / std::string(name));
    fuzz::check(after == file, "a file the load did not read completely was saved over");
}

// Empties the store and the file state, and loads the kind's file; true when it was read
// completely. A file not read completely is told, under its name.
bool load(Session& s, RecordKind kind, std::string_view name) {
    fuzz::clearStore(s.store);
    resetFileState();
    s.dialogs.messages.clear();
    const platform::Outcome loaded = ZR5_File_Module::Load_ZR5_File(kind);
    const bool whole = fileState().FailedFiles.count(kind) == 0;
    fuzz::check(whole || loaded.text().find(name) != std::string::npos,
                "a file not read completely was not told: " + loaded.text());
    return whole;
}

// A file read completely: what a quit saves of it holds every byte it took, and reads back the same.
void checkSavedBack(Session& s, RecordKind kind, std::string_view name, const std::string& file) {
    const std::optional<std::map<int, std::string_view>> read = wholeRecords(kind, file);
    fuzz::check(read.has_value(), "the load took the file as whole, but not every byte lies in a record it took");
    const auto [first, last] = fuzz::madeIds(s.store, kind);
    const std::string saved = ZR5_File_Module::BankTextOfIds(kind, first, last).text;
    checkAllWrittenOut(kind, *read, saved);
    const std::string folder = ZR5_File_Module::Get_Active_folder();
    fuzz::check(MacModule::SaveIntoFolder(folder, name, saved).empty(), "the bank text was not saved");
    fuzz::check(load(s, kind, name), "a saved file was not read completely");
    fuzz::check(ZR5_File_Module::BankTextOfIds(kind, first, last).text == saved,
                "a saved file loaded again gives another bank text");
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
    const int index = input.byte() % ObjectKinds::kKindCount;
    const auto kind = static_cast<RecordKind>(index);
    const std::string_view name = kFileNames[index];
    const std::string folder = ZR5_File_Module::Get_Active_folder();

    const std::string file = input.rest();
    fuzz::checkBlockForms(kind, file);
    fuzz::check(MacModule::SaveIntoFolder(folder, name, file).empty(), "the input file was not written");
    if (load(s, kind, name)) {
        fuzz::checkNoBytesBehindPackedEnds(kind, file);
        checkSavedBack(s, kind, name, file);
    } else {
        checkKeptWhole(kind, name, file);
    }
    fuzz::check(MacModule::SaveIntoFolder(folder, name, s.empty[index]).empty(), "the empty file was not written");
    // Emptied after the input, not before the next: what an input made is freed within it, so the
    // fuzzer's leak check only runs when an input really leaks.
    fuzz::clearStore(s.store);
    resetFileState();
    s.dialogs.messages.clear();
    return 0;
}
