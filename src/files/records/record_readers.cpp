#include "files/records/record_readers.h"

#include <algorithm>
#include <utility>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "files/records/file_state.h"
#include "files/records/id_list_text.h"
#include "files/records/record_index.h"
#include "files/records/record_payloads.h"
#include "model/core/change_hub.h"
#include "model/objects/store/object_store.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them: a record taken into its cell.
class value_writers::RecordReaders {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace Load_Obj_from_File_Module {

namespace {

using platform::ByteBuffer;

constexpr int kCutThreshold = 1000;  // texts of up to twice this length are never cut
constexpr int kCutMargin = 100;      // bytes kept in front of the half-way point


// The finder's search: start tag from fileState().GETINCX, end tag from fileState().GETINCX + 15.
std::string findRecord(RecordKind kind, int id) {
    const RecordTags::TagPair& tags = recordTagsOf(kind);
    const std::string digits = DecimalText::padded(id, RecordTags::kIdDigits);
    const std::string start = std::string(tags.start) + digits;
    const std::string end = std::string(tags.end) + digits;
    const std::size_t from = fileState().GETINCX > 0 ? static_cast<std::size_t>(fileState().GETINCX) : 0;
    const std::size_t s = fileState().LoadedDATA.find(start, from > 0 ? from - 1 : 0);
    const std::size_t e = fileState().LoadedDATA.find(end, from + 14);
    fileState().GETINCX = s == std::string::npos ? 0 : static_cast<int>(s + 1);
    if (s == std::string::npos || e == std::string::npos || e < s + start.size()) return {};
    return fileState().LoadedDATA.substr(s + start.size(), e - s - start.size());
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

template <class Object>
bool mayFill(const Object& cell, Fill fill) {
    return fill == Fill::All || cell.DATA.empty();
}

// Hands a record's payload to its object; false when the object refuses it as damaged. Programs,
// setups and effect chains read their records; the small kinds copy the payload (an algorithm
// refuses one that is not 24 bytes in either of its forms). A setup also tells what it held to a
// limit while taking its record, an algorithm the bytes behind the end of its packed form.
bool takeRecord(ObjProgramClass& program, std::string_view payload) { return program.U_Format_PRG(payload); }
Taken takeRecord(ObjSetupClass& setup, std::string_view payload) { return setup.U_Format_STP(payload); }
bool takeRecord(ObjFXChainClass& chain, std::string_view payload) { return chain.U_Format_FXC(payload); }
template <class Object>
bool takeRecord(Object& object, std::string_view payload) {
    object.CopyFrom(payload);
    return true;
}
// Every kind but the algorithm takes its record without its id.
template <class Object>
auto takeRecord(Object& object, std::string_view payload, int /*id*/) -> decltype(takeRecord(object, payload)) {
    return takeRecord(object, payload);
}
// An algorithm in the older packed form is read up to the F7 that ends its packed bytes; bytes
// behind that F7 are told by the record's id, so that a file that holds them is not taken as read
// whole (the data folder then keeps it as it was).
Taken takeRecord(ObjAlgClass& alg, std::string_view payload, int id) {
    const ByteBuffer block = ByteBuffer::fromString(payload);
    if (!alg.CopyFrom(block)) return Taken::refused();
    const std::size_t behind = ObjAlgClass::BytesBehindEnd(block);
    if (behind == 0) return Taken::accepted();
    return Taken::accepted(platform::Outcome::failed(BytesBehindEndText(id, behind)));
}

// The object of a record's id takes its payload; a refusal makes it damaged, what the object tells
// of a record it took is noted.
template <class Object>
void takeInto(ObjectArray<Object>& cells, const RecordIndex::Record& record, std::string_view payload,
              WalkReport& report, std::vector<std::pair<int, std::string>>& notes) {
    const Taken taken{takeRecord(cells.write(value_writers::RecordReaders::key(), record.id), payload, record.id)};
    if (!taken) {
        report.damaged.push_back(record.id);
    } else if (!taken.problems) {
        notes.emplace_back(record.id, taken.problems.text());
    }
}

// The repaint a walk is asked for: the store announces what the walk changed at once, not at the
// end of the round, and the bank views that show the objects follow. Another image shows nowhere.
void repaintIf(bool repaint, ZR5Class& image) {
    if (repaint) image.Changes().settle();
}

// The bytes the payloads of a text of `bytes` bytes take in their kind's memory.
std::size_t payloadRoom(std::size_t bytes, IndexedLoad::Payloads payloads) {
    return payloads == IndexedLoad::Payloads::Copied ? bytes : 0;
}

}  // namespace

std::string BytesBehindEndText(int id, std::size_t behind) {
    const std::string bytes = behind == 1 ? "1 byte" : std::to_string(behind) + " bytes";
    return "Algorithm " + std::to_string(id) + " holds " + bytes + " behind the F7 that ends its packed bytes, which " +
           (behind == 1 ? "was" : "were") + " not loaded.";
}

const RecordTags::TagPair& recordTagsOf(RecordKind kind) { return ObjectKinds::row(kind).record; }
std::string_view objectWordsOf(RecordKind kind) { return ObjectKinds::row(kind).objects; }

std::string WalkReport::message() const {
    std::string told;
    for (const std::string& note : notes) told += (told.empty() ? "" : "\n") + note;
    if (allTaken()) return told;
    std::string text = "Some " + std::string(objectWordsOf(kind)) + " were not loaded.";
    if (!skipped.empty()) {
        std::vector<std::string> ranges;
        for (const auto& [low, high] : skipped) {
            ranges.push_back(low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high));
        }
        text += " Ids outside 0 to " + std::to_string(lastId) + " were skipped: " + joined(ranges) + ".";
    }
    if (!damaged.empty()) text += " Damaged records: " + IdListText::listed(damaged) + ".";
    if (unreadable == 1) text += " 1 record's id cannot be read.";
    if (unreadable > 1) text += " " + std::to_string(unreadable) + " records' ids cannot be read.";
    return told.empty() ? text : text + "\n" + told;
}


IndexedLoad::IndexedLoad(RecordKind kind, ZR5Class& image, int first, int last, Fill fill)
    : image_(image), first_(first), last_(last), fill_(fill) {
    report_.kind = kind;
    report_.lastId = visitArray(image_, kind, [](const auto& cells) { return cells.lastId(); });
    low_ = std::max<long>(first, 0);
    high_ = std::min<long>(last, report_.lastId);
}

// Cells are read through the const array and reached for writing only to take a record, so an id
// without a record does not make an object.
bool IndexedLoad::inRange(const RecordIndex::Record& record) const {
    return record.id >= low_ && record.id <= high_ && record.length > 0;
}

void IndexedLoad::noteOutside(const RecordIndex::Record& record) {
    if (record.id < first_ || record.id > last_) report_.outside.push_back(record.id);
}

bool IndexedLoad::wants(const RecordIndex::Record& record) const {
    if (!inRange(record)) return false;
    return visitArray(static_cast<const ZR5Class&>(image_), report_.kind,
                      [&](const auto& held) { return mayFill(held[record.id], fill_); });
}

bool IndexedLoad::takesEarly() const {
    if (first_ > last_ || low_ > high_) return false;
    return !visitArray(static_cast<const ZR5Class&>(image_), report_.kind,
                       [&](const auto& cells) { return cells.madeWithin(static_cast<int>(low_), static_cast<int>(high_)); });
}

// A text holds no more records than its shortest records (tags, digits and one byte) would fill.
std::size_t IndexedLoad::mostRecords(std::size_t bytes) const {
    const RecordTags::TagPair& tags = recordTagsOf(report_.kind);
    const std::size_t shortest = tags.start.size() + tags.end.size() + 2 * RecordTags::kIdDigits + 1;
    return std::min(static_cast<std::size_t>(high_ - low_ + 1), bytes / shortest);
}

platform::BlockMemory::Request IndexedLoad::earlyRequest(std::size_t bytes, Payloads payloads) {
    const std::size_t objects = mostRecords(bytes);
    return visitArray(image_, report_.kind, [&](auto& cells) {
        return platform::BlockMemory::Request{&cells.byteMemory(value_writers::RecordReaders::key()),
                                              cells.roomFor(objects, payloadRoom(bytes, payloads))};
    });
}

// The array's list of the cells it made gets its room too, so that taking records never regrows it.
void IndexedLoad::reserveEarly(std::size_t bytes, Payloads payloads) {
    const std::size_t objects = mostRecords(bytes);
    visitArray(image_, report_.kind, [&](auto& cells) { cells.reserve(objects, payloadRoom(bytes, payloads)); });
}

bool IndexedLoad::take(const RecordIndex::Record& record, std::string_view payload) {
    noteOutside(record);
    if (!inRange(record)) return true;
    visitArray(image_, report_.kind, [&](auto& cells) {
        if (!mayFill(std::as_const(cells)[record.id], fill_)) return;
        takeInto(cells, record, payload, report_, notes_);
        tookEarly_ = true;
    });
    return true;
}

// No cell of the range held an object before the records were taken early (takesEarly).
void IndexedLoad::takeBack() {
    if (!tookEarly_) return;
    visitArray(image_, report_.kind, [&](auto& cells) {
        for (long id = low_; id <= high_; ++id) cells.unmake(value_writers::RecordReaders::key(), static_cast<int>(id));
    });
    tookEarly_ = false;
    report_.damaged.clear();
    report_.outside.clear();
    notes_.clear();
}

// The records of the index are read through `read`; those told early were taken as they came.
WalkReport IndexedLoad::finish(const RecordIndex& index, const PayloadReader& read) {
    for (const RecordIndex::Record& record : index.records()) noteOutside(record);
    std::sort(report_.outside.begin(), report_.outside.end());
    report_.unreadable = index.unreadable();
    WalkReport report = std::move(report_);
    if (first_ > last_) return report;
    if (first_ < 0) report.skipped.emplace_back(first_, std::min<long>(last_, -1));
    if (low_ <= high_) {
        visitArray(image_, report.kind, [&](auto& cells) {
            std::vector<RecordIndex::Record> wanted;
            const auto& records = index.records();
            wanted.reserve(records.size());
            std::size_t payloadBytes = 0;
            std::size_t newObjects = 0;
            for (const RecordIndex::Record& record : records) {
                if (!wants(record)) continue;
                wanted.push_back(record);
                payloadBytes += record.length;
                newObjects += cells.made(record.id) ? 0 : 1;
            }
            if (wanted.empty()) return;
            cells.reserve(newObjects, payloadBytes);
            read(wanted, [&](const RecordIndex::Record& record, std::string_view payload) {
                takeInto(cells, record, payload, report, notes_);
            });
        });
        std::stable_sort(notes_.begin(), notes_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& note : notes_) report.notes.push_back(std::move(note.second));
        const ZR5Class& held = image_;
        for (int id : index.damaged()) {
            if (id >= low_ && id <= high_ && !index.holds(id) &&
                visitArray(held, report.kind, [&](const auto& cells) { return mayFill(cells[id], fill_); })) {
                report.damaged.push_back(id);
            }
        }
        std::sort(report.damaged.begin(), report.damaged.end());
        report.damaged.erase(std::unique(report.damaged.begin(), report.damaged.end()), report.damaged.end());
    }
    if (last_ > report.lastId) report.skipped.emplace_back(std::max<long>(first_, report.lastId + 1L), last_);
    return report;
}

WalkReport loadRecords(RecordKind kind, ZR5Class& image, std::string_view text, int first, int last, Fill fill) {
    const RecordIndex index(text, recordTagsOf(kind));
    const PayloadReader fromText = [text](const std::vector<RecordIndex::Record>& records, const TakePayload& take) {
        readPayloads(text, records, take);
    };
    return loadIndexedRecords(kind, image, index, fromText, first, last, fill);
}

WalkReport loadIndexedRecords(RecordKind kind, ZR5Class& image, const RecordIndex& index, const PayloadReader& read,
                              int first, int last, Fill fill) {
    return IndexedLoad(kind, image, first, last, fill).finish(index, read);
}

std::string GET_PROGRAMDATA(int id) { return findRecord(RecordKind::Program, id); }
std::string GET_SETUPDATA(int id) { return findRecord(RecordKind::Setup, id); }
std::string GET_FXCHAINDATA(int id) { return findRecord(RecordKind::FXChain, id); }
std::string GET_SONGDATA(int id) { return findRecord(RecordKind::Song, id); }
std::string GET_SAMPLEDATA(int id) { return findRecord(RecordKind::Sample, id); }
std::string GET_KEYMAPDATA(int id) { return findRecord(RecordKind::KeyMap, id); }
std::string GET_ALGDATA(int id) { return findRecord(RecordKind::Alg, id); }
std::string GET_PATVELDATA(int id) { return findRecord(RecordKind::PatVel, id); }
std::string GET_PATSHIFTDATA(int id) { return findRecord(RecordKind::PatShift, id); }
std::string GET_PATINTDATA(int id) { return findRecord(RecordKind::PatInt, id); }
std::string GET_FXPRESETDATA(int id) { return findRecord(RecordKind::FXPreset, id); }

void CutPassedText() {
    if (fileState().GETINCX < fileState().HalfWay || fileState().HalfWay <= kCutThreshold) return;
    fileState().LoadedDATA.erase(0, static_cast<std::size_t>(fileState().HalfWay - kCutMargin - 1));
    fileState().HalfWay = static_cast<int>(fileState().LoadedDATA.size() / 2);
    fileState().GETINCX = 0;
}

platform::Outcome LoadTo_Kind_All(ZR5Class& image, RecordKind kind, int first, int last, Fill fill) {
    fileState().HalfWay = static_cast<int>(fileState().LoadedDATA.size() / 2);
    fileState().GETINCX = 0;
    const WalkReport report = loadRecords(kind, image, fileState().LoadedDATA, first, last, fill);
    if (report.complete()) return {};
    return platform::Outcome::failed(report.message());
}

platform::Outcome LoadTo_Program_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    platform::Outcome loaded = LoadTo_Kind_All(image, RecordKind::Program, first, last, fill);
    repaintIf(repaint, image);
    return loaded;
}

platform::Outcome LoadTo_Setup_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    platform::Outcome loaded = LoadTo_Kind_All(image, RecordKind::Setup, first, last, fill);
    repaintIf(repaint, image);
    return loaded;
}

platform::Outcome LoadTo_FXChain_All(ZR5Class& image, int first, int last, bool repaint, Fill fill) {
    platform::Outcome loaded = LoadTo_Kind_All(image, RecordKind::FXChain, first, last, fill);
    repaintIf(repaint, image);
    return loaded;
}

platform::Outcome LoadTo_Song_All(ZR5Class& image, int first, int last, Fill fill) {
    return LoadTo_Kind_All(image, RecordKind::Song, first, last, fill);
}
platform::Outcome LoadTo_Sample_All(ZR5Class& image, int first, int last, Fill fill) {
    return LoadTo_Kind_All(image, RecordKind::Sample, first, last, fill);
}
platform::Outcome LoadTo_Keymap_All(ZR5Class& image, int first, int last, Fill fill) {
    return LoadTo_Kind_All(image, RecordKind::KeyMap, first, last, fill);
}
platform::Outcome LoadTo_Alg_All(ZR5Class& image, int first, int last, Fill fill) {
    return LoadTo_Kind_All(image, RecordKind::Alg, first, last, fill);
}
platform::Outcome LoadTo_Pat_Vel_All(ZR5Class& image, int first, int last, Fill fill) {
    return LoadTo_Kind_All(image, RecordKind::PatVel, first, last, fill);
}
platform::Outcome LoadTo_Pat_Shift_All(ZR5Class& image, int first, int last, Fill fill) {
    return LoadTo_Kind_All(image, RecordKind::PatShift, first, last, fill);
}
platform::Outcome LoadTo_Pat_Int_All(ZR5Class& image, int first, int last, Fill fill) {
    return LoadTo_Kind_All(image, RecordKind::PatInt, first, last, fill);
}
platform::Outcome LoadTo_FX_Presets_All(ZR5Class& image) {
    return LoadTo_Kind_All(image, RecordKind::FXPreset, 1, ObjectKinds::row(RecordKind::FXPreset).bulkLastId);
}

}  // namespace Load_Obj_from_File_Module
