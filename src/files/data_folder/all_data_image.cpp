#include "files/data_folder/all_data_image.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "files/data_folder/factory_object_set.h"
#include "files/data_folder/single_object_files.h"
#include "files/opening/file_manager.h"
#include "files/records/file_state.h"
#include "files/records/record_index.h"
#include "files/records/record_readers.h"
#include "files/records/tag_places.h"
#include "model/core/shown_name.h"
#include "model/objects/store/object_store.h"
#include "platform/data/folders.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them: an image loaded and marked.
class value_writers::AllDataImage {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace Loader_Functions {

namespace {

using ObjectKinds::Kind;
using Load_Obj_from_File_Module::WalkReport;

// The kinds read, in the order their banks stand in the file, with the ids read of each.
struct KindRead {
    Kind kind;
    int first;
    int last;
};
constexpr std::array<KindRead, 4> kKindsRead{{
    {Kind::Program, Loader_declar::Bank_USER_Prg_start(), Loader_declar::Bank_USER_Prg_end()},
    {Kind::Setup, Loader_declar::Bank_USER_Mlt_start(), Loader_declar::Bank_USER_Mlt_end()},
    {Kind::FXChain, 1, Loader_declar::OBJrange_Fxc()},
    {Kind::Alg, 1, Loader_declar::OBJrange_alg()},
}};

using RecordTags::kIdDigits;

// A bank block of the text: whether its start tag was found, whether its end tag follows, and the
// records between the two; `after` is where the text goes on behind the end tag.
struct BankBlock {
    bool found = false;
    bool whole = false;
    std::string_view records;
    std::size_t start = 0;
    std::size_t after = 0;
};

// The end of the record whose start tag stands at `at`: behind its end tag and digits; nothing when
// the tag is no record (no digits, or no end tag with the same digits behind it). `ends` holds the
// places of the kind's record end tags.
std::optional<std::size_t> recordEnd(std::string_view text, std::size_t at, const RecordTags::TagPair& tags,
                                     const TagPlaces& ends) {
    const std::size_t digits = at + tags.start.size();
    const std::optional<int> id = TagPlaces::numberAt(text, digits, kIdDigits);
    if (!id) return std::nullopt;
    const std::optional<std::size_t> found = ends.first(digits + kIdDigits, text.size(), *id);
    if (!found) return std::nullopt;
    return *found + ends.length();
}

// The bank block of a kind from `from` on. The pass steps over every whole record of the kind, so
// a bank end tag inside a record's body does not end the block.
BankBlock bankBlock(std::string_view text, Kind kind, std::size_t from) {
    const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
    const RecordTags::TagPair& record = ObjectKinds::row(kind).record;
    BankBlock block;
    const std::size_t start = text.find(bank.start, from);
    if (start == std::string_view::npos) return block;
    block.found = true;
    block.start = start;
    const TagPlaces recordEnds(text, record.end, kIdDigits);
    const std::size_t begin = start + bank.start.size();
    std::size_t at = begin;
    std::size_t end = text.find(bank.end, at);
    while (end != std::string_view::npos) {
        const std::size_t next = text.find(record.start, at);
        if (next == std::string_view::npos || next > end) {
            block.whole = true;
            block.records = text.substr(begin, end - begin);
            block.after = end + bank.end.size();
            return block;
        }
        at = recordEnd(text, next, record, recordEnds).value_or(next + 1);
        if (at > end) end = text.find(bank.end, at);
    }
    return block;
}

// The bank block of a kind: behind the bank before it, else anywhere in the text but inside the
// banks already read, whose records' bytes may read as the start of another bank.
BankBlock findBank(std::string_view text, Kind kind, std::size_t from, std::span<const BankBlock> read) {
    BankBlock block = bankBlock(text, kind, from);
    for (std::size_t at = 0; !block.found && from > 0;) {
        block = bankBlock(text, kind, at);
        const auto inside = std::find_if(read.begin(), read.end(), [&block](const BankBlock& bank) {
            return bank.found && block.found && block.start >= bank.start && block.start < bank.after;
        });
        if (inside == read.end()) break;
        at = inside->after;
        block = {};
    }
    return block;
}

// Whether a record of the kind stands in the text outside every bank block found: the records of a
// bank whose start tag is damaged lie there, and no walk reads them.
bool recordOutsideBanks(std::string_view text, Kind kind, std::span<const BankBlock> blocks) {
    const std::string_view tag = ObjectKinds::row(kind).record.start;
    for (std::size_t at = text.find(tag); at != std::string_view::npos; at = text.find(tag, at + 1)) {
        const bool inside = std::any_of(blocks.begin(), blocks.end(), [at](const BankBlock& bank) {
            return bank.found && at >= bank.start && at < bank.after;
        });
        if (!inside) return true;
    }
    return false;
}

// What the file spells of a kind that its walk could not take, besides the walk's own report.
platform::Outcome notRead(std::string_view text, Kind kind, const BankBlock& block, std::span<const BankBlock> blocks,
                          const WalkReport& report) {
    const std::string objects(Load_Obj_from_File_Module::objectWordsOf(kind));
    if (!block.found && recordOutsideBanks(text, kind, blocks)) {
        return platform::Outcome::failed("Some " + objects + " were not loaded: the start of the file's bank of " +
                                         objects + " is damaged.");
    }
    if (block.found && report.allTaken() &&
        !RecordIndex(block.records, ObjectKinds::row(kind).record).coversWhole(block.records.size())) {
        return platform::Outcome::failed(kStrayBytesText);
    }
    return {};
}

template <class Object>
void markFactoryEqual(ObjectArray<Object>& objects, const ObjectArray<Object>& factory, int last) {
    for (int id = 1; id <= last && objects.contains(id); ++id) {
        if (!objects.made(id)) continue;
        Object& object = objects.write(value_writers::AllDataImage::key(), id);
        if (object.OK() && factory.contains(id) && factory[id].DATA == object.DATA) object.ROM = true;
    }
}

template <class Object>
void markFactoryIds(ObjectArray<Object>& objects, int first, int last) {
    for (int id = first; id <= last; ++id) objects.write(value_writers::AllDataImage::key(), id).ROM = true;
}

// The image's array becomes the fresh one. Its own objects go first: their bytes live in the
// array's blocks, which the move would free before the objects.
template <class Object>
void takeArray(ObjectArray<Object>& target, ObjectArray<Object>& fresh) {
    target.clearAll(value_writers::AllDataImage::key());
    target.takeOver(value_writers::AllDataImage::key(), std::move(fresh));
}

}  // namespace

AllDataLoad Load_ALL_User(ZR5Class& image, std::string_view text, const ZR5Class& factory) {
    if (text.size() <= kLeastFileBytes) return {false, platform::Outcome::failed(kTooShortText), {}};
    std::array<BankBlock, kKindsRead.size()> blocks{};
    std::size_t from = 0;
    bool any = false;
    for (std::size_t k = 0; k < kKindsRead.size(); ++k) {
        blocks[k] = findBank(text, kKindsRead[k].kind, from, std::span<const BankBlock>(blocks.data(), k));
        if (!blocks[k].found) continue;
        any = true;
        if (!blocks[k].whole) {
            const std::string objects(Load_Obj_from_File_Module::objectWordsOf(kKindsRead[k].kind));
            return {false, platform::Outcome::failed(kCutShortText + objects + "."), {}};
        }
        from = blocks[k].after;
    }
    if (!any) return {false, platform::Outcome::failed(kForeignText), {}};

    auto fresh = std::make_unique<ZR5Class>();
    markFactoryIds(fresh->Program, Loader_declar::Bank_ROM_Prg_start(), Loader_declar::Bank_ROM_Prg_end());
    markFactoryIds(fresh->Setup, Loader_declar::Bank_ROM_Mlt_start(), Loader_declar::Bank_ROM_Mlt_end());
    AllDataLoad load{true, {}, {}};
    for (std::size_t k = 0; k < kKindsRead.size(); ++k) {
        const KindRead& read = kKindsRead[k];
        const WalkReport report =
            Load_Obj_from_File_Module::loadRecords(read.kind, *fresh, blocks[k].records, read.first, read.last);
        if (!report.complete()) load.outcome += platform::Outcome::failed(report.message());
        load.outcome += notRead(text, read.kind, blocks[k], blocks, report);
    }
    markFactoryEqual(fresh->FXXChain, factory.FXXChain, Loader_declar::OBJrange_Fxc());
    markFactoryEqual(fresh->Alg, factory.Alg, Loader_declar::OBJrange_alg());

    takeArray(image.Program, fresh->Program);
    takeArray(image.Setup, fresh->Setup);
    takeArray(image.FXXChain, fresh->FXXChain);
    takeArray(image.Alg, fresh->Alg);
    return load;
}

AllDataLoad LoadTo_ALLarr(ZR5Class& image, bool showDialog, const std::string& path) {
    FileState& files = fileState();
    std::string chosen = path;
    if (showDialog || path.empty()) {
        QSR_FileM_Module::FileDialResult opened =
            QSR_FileM_Module::SetFileDial(ZR5_File_Module::kAllDataFile, QSR_FileM_Module::kModeOpen, "");
        if (!opened.done) return {false, std::move(opened.outcome), {}};
        chosen = files.FILEMANFileName;
    } else {
        std::optional<std::string> read = platform::readWholeFile(path);
        if (!read) return {false, platform::Outcome::failed("The file " + path + " cannot be read."), path};
        files.FILEMANData = std::move(*read);
    }
    ROM_Obj_Module::Initialize_ROM_Obj();
    AllDataLoad load = Load_ALL_User(image, files.FILEMANData, *files.rom_OBJECT);
    load.path = chosen;
    return load;
}

namespace {

template <class Object>
std::vector<int> presentIds(const ObjectArray<Object>& objects, int last) {
    std::vector<int> ids;
    for (int id = 1; id <= last && objects.contains(id); ++id) {
        if (!objects.made(id)) continue;
        const Object& object = objects[id];
        if (object.OK() && !object.ROM) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<int> PresentUserIds(const ZR5Class& image, int kindCode) {
    switch (kindCode) {
        case kMultis: return presentIds(image.Setup, Loader_declar::OBJrange_Stp());
        case kPrograms: return presentIds(image.Program, Loader_declar::OBJrange_Prg());
        case kChains: return presentIds(image.FXXChain, Loader_declar::OBJrange_Fxc());
        case kAlgorithms: return presentIds(image.Alg, Loader_declar::OBJrange_alg());
        default: return {};
    }
}

int CountPresentUser(const ZR5Class& image, int kindCode) {
    return static_cast<int>(PresentUserIds(image, kindCode).size());
}

std::string ShownName(const ZR5Class& image, int kindCode, int id) {
    switch (kindCode) {
        case kMultis: return ShownName::of(image.Setup[id].Name());
        case kPrograms: return ShownName::of(image.Program[id].Name());
        case kChains: return ShownName::of(image.FXXChain[id].Name());
        case kAlgorithms: return "Alg " + DecimalText::padded(id, static_cast<int>(kIdDigits));
        default: return {};
    }
}

}  // namespace Loader_Functions
