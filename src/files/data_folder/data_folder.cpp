#include "files/data_folder/data_folder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include "codec/record_tags.h"
#include "codec/tagged_records.h"
#include "files/data_folder/bank_texts.h"
#include "files/data_folder/changed_file_writer.h"
#include "files/data_folder/factory_presets.h"
#include "files/records/file_state.h"
#include "files/records/id_list_text.h"
#include "files/records/record_index.h"
#include "files/records/record_payloads.h"
#include "files/records/record_readers.h"
#include "files/records/tag_finder.h"
#include "model/core/resource_texts.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/block_memory.h"
#include "platform/data/chunked_file.h"
#include "platform/data/folders.h"

namespace ZR5_File_Module {

namespace {

namespace fs = std::filesystem;
namespace Loader = Load_Obj_from_File_Module;
using Loader::RecordKind;

// When a file is written: at close, or as soon as objects of its kind have been received (named by
// the kind's object-message code, see FILE_OBJ_SAVE).
enum class Written { AtClose, OnReceipt };

// One file of the data folder. Its bank tags and its kind code are those of its kind's row of
// ObjectKinds::kRows.
struct DataFile {
    std::string_view name;
    RecordKind kind;
    platform::Outcome (*factory)(ZR5Class&);  // fills the kind when its file is missing; nullptr: nothing
    Written written;
    std::size_t closeThreshold;  // written at close only when its text is longer
};

platform::Outcome factoryFXPresets(ZR5Class& store) {
    fileState().LoadedDATA = GET_DATA_FROM_FILE(RecordTags::kFXPresetBank.start, RecordTags::kFXPresetBank.end,
                                            Resource_Texts::FXPresetData());
    return Loader::LoadTo_FX_Presets_All(store);
}

// The files of the data folder, in the order their problems are told (the load reads the largest
// first, see openedLargestFirst).
const DataFile kFiles[] = {
    {"Program Data.dat", RecordKind::Program, &Preset_Module::Load_Factory_Presets_Programs, Written::AtClose, 100},
    {"Setup Data.dat", RecordKind::Setup, &Preset_Module::Load_Factory_Presets_Setups, Written::AtClose, 50},
    {"FX Chain Data.dat", RecordKind::FXChain, &Preset_Module::Load_Factory_Presets_FXChains, Written::AtClose, 50},
    {"Song Data.dat", RecordKind::Song, &Preset_Module::Load_Factory_Presets_Songs, Written::OnReceipt, 0},
    {"KeyMap Data.dat", RecordKind::KeyMap, &Preset_Module::Load_Factory_Presets_KeyMaps, Written::OnReceipt, 0},
    {"Alg Data.dat", RecordKind::Alg, &Preset_Module::Load_Factory_Presets_Algs, Written::AtClose, 50},
    {"Pat Vel Data.dat", RecordKind::PatVel, &Preset_Module::Load_Factory_Presets_PatVel, Written::OnReceipt, 0},
    {"Pat Shift Data.dat", RecordKind::PatShift, &Preset_Module::Load_Factory_Presets_PatShift, Written::OnReceipt, 0},
    {"Pat Int Data.dat", RecordKind::PatInt, &Preset_Module::Load_Factory_Presets_PatInt, Written::OnReceipt, 0},
    {"FX Preset Data.dat", RecordKind::FXPreset, &factoryFXPresets, Written::OnReceipt, 0},
    {"Sample Data.dat", RecordKind::Sample, nullptr, Written::OnReceipt, 0},
};

// The files written at close, in the order they are written and their problems are told.
constexpr RecordKind kCloseOrder[] = {RecordKind::Program, RecordKind::Alg, RecordKind::FXChain, RecordKind::Setup};

// The kinds of the all-data text, in their order.
constexpr RecordKind kAllDataOrder[] = {RecordKind::Program, RecordKind::Setup,   RecordKind::FXChain,
                                        RecordKind::Alg,     RecordKind::Song,    RecordKind::PatShift,
                                        RecordKind::PatVel,  RecordKind::PatInt,  RecordKind::KeyMap,
                                        RecordKind::Sample};

// Files that could not be read at start: never saved over in this run.
std::set<RecordKind>& failedFiles() { return fileState().FailedFiles; }

const DataFile& fileOf(RecordKind kind) {
    for (const DataFile& file : kFiles) {
        if (file.kind == kind) return file;
    }
    return kFiles[0];
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Messages joined into one text, one per line.
std::string lines(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : editState().NL) + item;
    return text;
}

// The size of the parts in which a file's text is made and written (bank_texts.h): small enough
// to stay in the processor's cache, large enough that the writes are few, and a power of two, so
// that every write starts where the file cache can keep the bytes in one large piece.
constexpr std::size_t kTextPart = 256 * 1024;

// One kind's file being saved: the records left out of its text, and its write's answer, or why
// the file is left as it was.
struct KindSave {
    platform::Outcome refused;
    std::unique_ptr<ChangedFileWriter> writer;
    std::string problem;

    // The file made to hold its text, when it must be written (see startSave).
    void finish() {
        if (writer) writer->finish();
    }
    // What went wrong, or the empty text.
    std::string result() const { return writer ? writer->result() : problem; }
};

// Writes the bank text of the file's kind into its file's temporary when the text is longer than
// `least` bytes and the file does not hold it already (so a quit after a run that changed nothing
// of its kind writes nothing); finish() then replaces the file. A file that could not be read at
// start is left as it is, and told.
KindSave startSave(const DataFile& file, std::size_t least) {
    KindSave save;
    if (failedFiles().count(file.kind)) {
        std::size_t size = 0;
        save.refused = BankTextInParts(file.kind, kTextPart, [&](std::string& part) { size += part.size(); });
        if (size > least) save.problem = quoted(file.name) + " was left as it was, because it could not be read at start.";
        return save;
    }
    save.writer = std::make_unique<ChangedFileWriter>(DataFolder() / file.name, least);
    save.refused = BankTextInParts(file.kind, kTextPart, [&](std::string& part) { save.writer->take(part); });
    save.writer->textEnded();
    return save;
}

// The problems under their heading, one per line; success when there are none.
platform::Outcome problemOf(const std::string& heading, const std::vector<std::string>& problems) {
    if (problems.empty()) return {};
    return platform::Outcome::failed(heading + editState().NL + lines(problems));
}

// Fills a kind from its factory set, when it has one; answers what the set could not load.
platform::Outcome loadFactory(const DataFile& file, ZR5Class& store) {
    if (!file.factory) return {};
    return file.factory(store);
}

// What the first reading of a data file finds besides its records' index: its size, and where it
// holds its kind's bank start and end tags.
struct Scanned {
    std::size_t size = 0;
    bool holdsKind = false;    // a bank start tag
    bool opensFirst = false;   // a bank start tag at the file's first byte
    bool whole = false;        // a bank end tag
    std::size_t closedAt = 0;  // the place of the last bank end tag

    // A bank tag the index found: 0 the start tag, 1 the end tag (each kind's in text order).
    void bankTag(const TagFinder::Found& found) {
        if (found.tag == 0) {
            holdsKind = true;
            opensFirst = opensFirst || found.at == 0;
        } else {
            whole = true;
            closedAt = found.at;
        }
    }
};

// The index of a kind's records that also finds its bank start tag (0) and end tag (1), in one pass.
RecordIndex bankIndex(RecordKind kind, std::pmr::memory_resource* working) {
    const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
    return RecordIndex(Loader::recordTagsOf(kind), {bank.start, bank.end}, working);
}

// The load of a file's kind: ids 1 to the last its bank text holds.
Loader::IndexedLoad loadOf(const DataFile& file, ZR5Class& store) {
    return Loader::IndexedLoad(file.kind, store, 1, BankTextLastId(file.kind));
}

// The working memory of a file's record index: far more than an index that tells its records as
// they come needs; one of a damaged file that needs more takes the rest from the heap. It is made of
// ordinary pages, so that only the few an index uses are made (a huge page would be cleared whole).
constexpr std::size_t kIndexScratch = std::size_t{2} << 20;

// The longest payload taken while a file is first read: far beyond any object, so that only a
// damaged record leaves its records to the second reading.
constexpr std::size_t kLongestEarlyPayload = std::size_t{1} << 20;

// Where the objects of a file's records keep their payloads' bytes: where the file's mapping holds
// them when the file is lent, in their kind's memory otherwise.
Loader::IndexedLoad::Payloads payloadsOf(const platform::ChunkedFile& file) {
    return file.lent() ? Loader::IndexedLoad::Payloads::InPlace : Loader::IndexedLoad::Payloads::Copied;
}

// `index` is the kind's bankIndex. When `load` may take records as they come, the file's records
// are handed to it in this reading, once the kind's bank start tag has been read.
std::optional<Scanned> scanFile(platform::ChunkedFile& file, RecordIndex& index, Loader::IndexedLoad& load) {
    Scanned scanned;
    if (load.takesEarly()) {
        load.reserveEarly(file.size(), payloadsOf(file));
        index.tellEarly([&](const RecordIndex::Record& record,
                            std::string_view payload) { return scanned.holdsKind && load.take(record, payload); },
                        kLongestEarlyPayload);
    }
    const bool read = file.read(index.overlap(), [&](const platform::ChunkedFile::Chunk& chunk) {
        scanned.size = chunk.at + chunk.bytes.size();
        index.feed(chunk.bytes, chunk.at, chunk.last, [&](const TagFinder::Found& found) { scanned.bankTag(found); });
    });
    if (!read) return std::nullopt;
    index.finish();
    return scanned;
}

// True when each byte of the file lies in the bank's start tag at its front, in a record, or in
// the bank's end tag at its end, the records following one another: a file so read is written
// back whole.
bool allInRecords(const DataFile& file, const Scanned& scanned, const RecordIndex& index) {
    const RecordTags::TagPair& bank = ObjectKinds::row(file.kind).bank;
    if (!scanned.opensFirst || !scanned.whole || scanned.closedAt + bank.end.size() != scanned.size) return false;
    const std::optional<RecordIndex::Span>& span = index.span();
    if (!span) return scanned.closedAt == bank.start.size();
    return span->from == bank.start.size() && span->to == scanned.closedAt && !span->gaps;
}

// What the load of a file that holds its kind did not take, one sentence after another; the empty
// text when it took every byte. What it did not take would be lost if the file were saved over.
std::string notTaken(const DataFile& file, const Scanned& scanned, const RecordIndex& index,
                     const Loader::WalkReport& report) {
    std::vector<std::string> told;
    if (!scanned.whole) told.emplace_back("the file is cut short.");
    if (std::string walk = report.message(); !walk.empty()) told.push_back(std::move(walk));
    if (!report.outside.empty()) {
        told.push_back("Records of ids outside 1 to " + std::to_string(BankTextLastId(file.kind)) +
                       " were not loaded: " + IdListText::listed(report.outside) + ".");
    }
    if (!index.repeated().empty()) {
        std::vector<int> twice = index.repeated();
        std::sort(twice.begin(), twice.end());
        twice.erase(std::unique(twice.begin(), twice.end()), twice.end());
        told.push_back("Records of ids given twice were loaded from the first only: " + IdListText::listed(twice) + ".");
    }
    if (scanned.whole && !allInRecords(file, scanned, index)) told.emplace_back(kStrayBytesText);
    std::string text;
    for (const std::string& sentence : told) text += (text.empty() ? "" : " ") + sentence;
    return text;
}

// Loads one kind from its file; answers what went wrong, or the empty text. What a factory set
// loaded in its place could not load is added to `factory`. The file is mapped where the system
// lends it (platform/data/lent_file.h): the objects then keep their bytes where the mapping holds
// them, and nothing of the file is copied. Otherwise it is read in chunks, so a large file's text is
// never held whole while the objects are made. Either way it is read once to index its records,
// handing them to their objects as they come when the kind holds none yet, and again for the
// records left (a file that one chunk holds is read from the disk once). `chunks` is the file opened, or nothing
// when it could not be opened; the index's working memory comes from `working`.
std::string loadFile(const DataFile& file, std::optional<platform::ChunkedFile>& chunks, ZR5Class& store,
                     platform::Outcome& factory, std::pmr::memory_resource* working) {
    std::error_code error;
    const bool exists = chunks || fs::exists(DataFolder() / file.name, error);
    RecordIndex index = bankIndex(file.kind, working);
    Loader::IndexedLoad load = loadOf(file, store);
    std::optional<Scanned> scanned;
    if (chunks) chunks->lend();  // the objects keep their bytes where the file's mapping holds them
    if (chunks) scanned = scanFile(*chunks, index, load);
    const bool unreadable = error || (exists && !scanned);
    if (unreadable) load.takeBack();
    if (!unreadable && (!scanned || scanned->size == 0)) {
        factory += loadFactory(file, store);
        return {};
    }
    std::string problem;
    if (unreadable || !scanned->holdsKind) {
        factory += loadFactory(file, store);
        problem = quoted(file.name) + (unreadable ? " cannot be read." : " holds no data of its kind.");
    } else {
        bool read = true;
        const Loader::PayloadReader fromFile = [&](const std::vector<RecordIndex::Record>& records,
                                                   const TakePayload& take) {
            read = readPayloads(*chunks, records, take);
        };
        const Loader::WalkReport report = load.finish(index, fromFile);
        const std::string left = notTaken(file, *scanned, index, report);
        if (read && left.empty()) return {};
        problem = quoted(file.name) + (read ? ": " + left : " could not be read to its end.");
    }
    failedFiles().insert(file.kind);
    return problem;
}

// The problems of the files that could not be read (empty texts are none), under the folder's
// heading; success when there are none.
platform::Outcome unreadFilesProblem(std::vector<std::string> problems) {
    std::erase_if(problems, [](const std::string& problem) { return problem.empty(); });
    if (problems.empty()) return {};
    problems.push_back("These files are left as they are: what changes in this session is not saved into them.");
    return problemOf("The data folder \"" + DataFolder().string() + "\" could not be read completely:", problems);
}

// A file of the table, opened (nothing when it could not be opened).
struct OpenedFile {
    const DataFile* file;
    std::optional<platform::ChunkedFile> chunks;
};

// The files of the table opened, the largest first: the order in which a start touches the least
// memory (the largest kind's objects are made while the store is still empty).
std::vector<OpenedFile> openedLargestFirst() {
    std::vector<OpenedFile> files;
    for (const DataFile& file : kFiles) files.push_back({&file, platform::ChunkedFile::open(DataFolder() / file.name)});
    const auto size = [](const OpenedFile& opened) { return opened.chunks ? opened.chunks->size() : 0; };
    std::stable_sort(files.begin(), files.end(), [&](const auto& a, const auto& b) { return size(a) > size(b); });
    return files;
}

// The room of every kind whose objects are taken as its file is read, reserved at once before any
// file is read, so that the kinds share their pages. Each file is lent first: the objects of a lent
// file need room only for themselves, so that the pages made for them are theirs, not ones kept for
// copies of payloads that stay in the file's mapping.
void reserveTogether(std::vector<OpenedFile>& files, ZR5Class& store) {
    std::vector<platform::BlockMemory::Request> requests;
    for (OpenedFile& opened : files) {
        if (!opened.chunks) continue;
        opened.chunks->lend();
        Loader::IndexedLoad load = loadOf(*opened.file, store);
        if (load.takesEarly()) requests.push_back(load.earlyRequest(opened.chunks->size(), payloadsOf(*opened.chunks)));
    }
    platform::BlockMemory::reserveTogether(requests);
}

}  // namespace

std::string Get_Active_folder() { return "ZR5N Data"; }

fs::path DataFolder() { return platform::preferencesFolder() / Get_Active_folder(); }

std::string Save_ALL_ZR5(const std::string& name) {
    if (!name.empty()) {
        std::string text;
        for (RecordKind kind : kAllDataOrder) {
            const BankTextResult bank = BankText(kind);
            // The records left out of this text are the ones left out of its kind's data file, and
            // the write of that file tells them.
            text += bank.text;
        }
        return text;
    }
    std::vector<KindSave> saves;
    for (RecordKind kind : kCloseOrder) {
        const DataFile& file = fileOf(kind);
        saves.push_back(startSave(file, file.closeThreshold));
    }
    // Every text is made before the first file is flushed, so that the disk writes each file while
    // the next one's text is made.
    for (KindSave& save : saves) save.finish();
    platform::Outcome saved;
    for (const KindSave& save : saves) saved += save.refused;
    std::vector<std::string> problems;
    for (const KindSave& save : saves) {
        std::string problem = save.result();
        if (!problem.empty()) problems.push_back(std::move(problem));
    }
    saved += problemOf("Not all data could be saved into the data folder:", problems);
    return saved.text();
}

platform::Outcome PreSave_App() {
    const std::string problem = Save_ALL_ZR5("");
    if (problem.empty()) return {};
    return platform::Outcome::failed(problem);
}

platform::Outcome FILE_OBJ_SAVE(int kind) {
    for (const DataFile& file : kFiles) {
        if (file.written != Written::OnReceipt || ObjectKinds::row(file.kind).objectCode != kind) continue;
        KindSave save = startSave(file, 0);
        save.finish();
        platform::Outcome saved = save.refused;
        const std::string problem = save.result();
        if (!problem.empty()) saved += problemOf("The data could not be saved into the data folder:", {problem});
        return saved;
    }
    return {};
}

platform::Outcome PreLoad_ZR5() {
    platform::Outcome loaded = Load_ALL_ZR5("");
    loaded += Preset_Module::Load_Extras();
    return loaded;
}

platform::Outcome Load_ALL_ZR5(const std::string& name) {
    (void)name;  // its only caller passes the empty name
    ZR5Class* store = editState().ZR5OBJ;
    if (!store) return {};
    platform::Outcome loaded;  // what the factory sets of missing files could not load
    std::vector<std::string> names;
    for (const DataFile& file : kFiles) names.emplace_back(file.name);
    platform::removeLeftoverTemporaries(DataFolder(), names);  // what a save cut short left beside them
    std::vector<std::string> problems(std::size(kFiles));  // told in the order of the files' table
    std::vector<OpenedFile> files = openedLargestFirst();
    reserveTogether(files, *store);
    // The indexes' working memory, used again for each file.
    const auto scratch = std::make_unique_for_overwrite<std::byte[]>(kIndexScratch);
    void* const scratchStart = scratch.get();
    for (OpenedFile& opened : files) {
        std::pmr::monotonic_buffer_resource working(scratchStart, kIndexScratch);
        problems[static_cast<std::size_t>(opened.file - kFiles)] =
            loadFile(*opened.file, opened.chunks, *store, loaded, &working);
        opened.chunks.reset();  // its buffer serves the next file's
    }
    loaded += unreadFilesProblem(std::move(problems));
    return loaded;
}

platform::Outcome Load_ZR5_File(RecordKind kind) {
    ZR5Class* store = editState().ZR5OBJ;
    if (!store) return {};
    const DataFile& file = fileOf(kind);
    std::optional<platform::ChunkedFile> chunks = platform::ChunkedFile::open(DataFolder() / file.name);
    platform::Outcome loaded;
    std::string problem = loadFile(file, chunks, *store, loaded, std::pmr::get_default_resource());
    loaded += unreadFilesProblem({std::move(problem)});
    return loaded;
}


}  // namespace ZR5_File_Module
