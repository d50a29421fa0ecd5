#include "files/data_folder/bank_texts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "files/records/id_list_text.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace ZR5_File_Module {

namespace {

using Load_Obj_from_File_Module::RecordKind;
using RecordTags::TagPair;

using ObjectKinds::kBankSize;

// A record reads back whole when its end tag and id (`end`) first occur at its very end.
bool readsBack(std::string_view record, std::string_view end) {
    if (record.size() < 2 * end.size()) return false;
    return record.find(end, end.size()) == record.size() - end.size();
}

// A setup whose data holds the end mark of its inner record has no record (Format_STP answers
// none); it is noted with the records that would not read back.
bool readsBackWhole(const ObjSetupClass& setup) { return setup.RecordReadsBack(); }
template <class Object>
bool readsBackWhole(const Object&) {
    return true;
}

// The ids left out of a bank text, by why.
struct LeftOut {
    std::vector<int> endMark;   // the data holds the end mark of its own record
    std::vector<int> tooShort;  // too short to be an object of the kind: the reader would refuse it
};

// The record of a cell that was never written. Such cells all read as one shared empty object, so
// their records differ only in the id: the record is made once, then the id put in for each cell
// (most cells of a store, in a data file that holds a record for every id). Unusable when the
// record does not have the tagged form (start tag, id, body, end tag, id) or would not read back;
// such cells then go the ordinary way.
class BlankRecord {
public:
    BlankRecord(const std::string& record, const TagPair& tags, int id) {
        const std::string digits = DecimalText::padded(id, RecordTags::kIdDigits);
        const std::string end = std::string(tags.end) + digits;
        if (record.empty()) {
            usable_ = true;  // no record at all
            return;
        }
        const std::size_t head = tags.start.size() + digits.size();
        if (record.size() < head + end.size() || !record.starts_with(std::string(tags.start) + digits) ||
            !readsBack(record, end)) {
            return;
        }
        body_ = record.substr(head, record.size() - head - end.size());
        // With no end tag in the start tag or the body, no other id can make the record end early.
        usable_ = (std::string(tags.start) + body_).find(tags.end) == std::string::npos;
        empty_ = false;
    }
    bool usable() const { return usable_; }
    bool empty() const { return empty_; }
    std::size_t size() const { return body_.size() + 40; }
    void appendTo(std::string& text, const TagPair& tags, int id) const {
        const std::string digits = DecimalText::padded(id, RecordTags::kIdDigits);
        text.append(tags.start).append(digits).append(body_).append(tags.end).append(digits);
    }

private:
    bool usable_ = false;
    bool empty_ = true;
    std::string body_;
};

// The text being made: held whole, or handed on in parts of `partSize` bytes (`take` set) whenever
// a record has made it that long, in a buffer with room for a part and a record. The bytes beyond a
// part (the start of the record that completed it) begin the next one.
struct TextOut {
    std::string text;
    const BankTextPart* take = nullptr;
    std::size_t partSize = 0;
    std::string rest;  // the bytes beyond the part being handed on (at most about a record)

    void makeRoom() {
        if (text.capacity() < 2 * partSize) text.reserve(2 * partSize);
    }
    void recordEnded() {
        if (!take) return;
        while (text.size() >= partSize) {
            rest.assign(text, partSize);
            text.resize(partSize);
            (*take)(text);
            text.assign(rest);  // into the same room, unless the taker kept the buffer
            makeRoom();
        }
    }
    void finish() {
        if (take && !text.empty()) (*take)(text);
    }
};

// The records of ids first..last (within the array) appended to the text, each written in place by
// `write(text, object, id)`; records that would not read back are taken out again and their ids
// noted.
template <class Array, class Writer>
void appendRecords(TextOut& out, RecordKind kind, const Array& cells, int first, int last, const TagPair& tags,
                   Writer write, LeftOut& leftOut) {
    std::vector<int>& refused = leftOut.endMark;
    std::string& text = out.text;
    const int low = std::max(first, 0);
    const int high = std::min(last, cells.lastId());
    std::string end;  // the end tag and id of the record at hand, remade in place for each id
    const std::size_t least = tags.start.size() + tags.end.size() + static_cast<std::size_t>(2 * RecordTags::kIdDigits);  // a record's least size
    std::optional<BlankRecord> blank;
    // Room for a record and at least the tags and ids of those still to come: most are of empty
    // objects, so the text seldom grows again.
    const auto makeRoom = [&](int id, std::size_t size) {
        if (text.capacity() - text.size() >= size) return;
        const std::size_t rest = static_cast<std::size_t>(high - id) * least;
        text.reserve(std::max(2 * text.capacity(), text.size() + size + rest));
    };
    for (int id = low; id <= high; ++id) {
        if (!cells.made(id)) {
            if (!blank) {
                std::string record;
                write(record, cells[id], id);
                blank.emplace(record, tags, id);
            }
            if (blank->usable()) {
                if (!blank->empty()) {
                    makeRoom(id, blank->size());
                    blank->appendTo(text, tags, id);
                    out.recordEnded();
                }
                continue;
            }
        }
        if (!fitsKind(kind, cells[id].DATA.size())) {
            leftOut.tooShort.push_back(id);
            continue;
        }
        // Room for the bytes and two pairs of tags and ids, the most a record of the kinds holds
        // besides its bytes; a record that needs more makes the text grow.
        makeRoom(id, cells[id].DATA.size() + 2 * least);
        const std::size_t start = text.size();
        write(text, cells[id], id);
        const std::string_view record = std::string_view(text).substr(start);
        if (record.empty()) {
            if (!readsBackWhole(cells[id])) refused.push_back(id);
            continue;
        }
        end.assign(tags.end).append(DecimalText::padded(id, RecordTags::kIdDigits));
        if (!readsBack(record, end)) {
            text.resize(start);
            refused.push_back(id);
            continue;
        }
        out.recordEnded();
    }
}

// The record of one object appended to the text: programs, setups and effect chains write their
// records in place, algorithms only when they hold bytes, the small kinds through Format_ME.
void appendRecordText(std::string& text, const ObjProgramClass& program, int id) { program.AppendRecord(text, id); }
void appendRecordText(std::string& text, const ObjSetupClass& setup, int id) { setup.AppendRecord(text, id); }
void appendRecordText(std::string& text, const ObjFXChainClass& chain, int id) { chain.AppendRecord(text, id); }
void appendRecordText(std::string& text, const ObjAlgClass& alg, int id) {
    if (alg.OK()) text += alg.Format_Alg(id);
}
template <class Object>
void appendRecordText(std::string& text, const Object& object, int id) {
    text += object.Format_ME(id);
}

void appendKind(TextOut& out, const ZR5Class& store, RecordKind kind, int first, int last, LeftOut& leftOut) {
    const TagPair& tags = Load_Obj_from_File_Module::recordTagsOf(kind);
    visitArray(store, kind, [&](const auto& cells) {
        appendRecords(out, kind, cells, first, last, tags,
                      [](std::string& text, const auto& object, int id) { appendRecordText(text, object, id); },
                      leftOut);
    });
}

platform::Outcome refusedProblem(RecordKind kind, const std::vector<int>& refused, const std::string& why) {
    if (refused.empty()) return {};
    return platform::Outcome::failed("Some " + std::string(Load_Obj_from_File_Module::objectWordsOf(kind)) +
                                     " could not be saved, because " + why + ": " + IdListText::listed(refused) +
                                     ".");
}

platform::Outcome refusedProblem(RecordKind kind, const LeftOut& leftOut) {
    platform::Outcome told = refusedProblem(kind, leftOut.endMark, "their data holds the end mark of their own record");
    told += refusedProblem(kind, leftOut.tooShort, "their data is too short for their kind");
    return told;
}

// The wrapper start tag and number, the records of ids first..last, the wrapper end tag and number,
// into `out`; answers the records left out. Nothing without a main store.
platform::Outcome makeBankText(TextOut& out, RecordKind kind, const TagPair& wrapper, int first, int last,
                               const std::string& number = {}) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (!store) return {};
    out.text.append(wrapper.start).append(number);
    LeftOut leftOut;
    appendKind(out, *store, kind, first, last, leftOut);
    out.text.append(wrapper.end).append(number);
    out.finish();
    return refusedProblem(kind, leftOut);
}

BankTextResult bankText(RecordKind kind, const TagPair& wrapper, int first, int last, const std::string& number = {}) {
    TextOut out;
    platform::Outcome refused = makeBankText(out, kind, wrapper, first, last, number);
    return {std::move(out.text), std::move(refused)};
}

}  // namespace

int BankTextLastId(RecordKind kind) { return ObjectKinds::row(kind).bankTextLastId; }

BankTextResult BankText(RecordKind kind) { return BankTextOfIds(kind, 1, BankTextLastId(kind)); }

platform::Outcome BankTextInParts(RecordKind kind, std::size_t partSize, const BankTextPart& take) {
    TextOut out{{}, &take, std::max<std::size_t>(partSize, 1), {}};
    out.makeRoom();
    return makeBankText(out, kind, ObjectKinds::row(kind).bank, 1, BankTextLastId(kind));
}

BankTextResult BankTextOfIds(RecordKind kind, int first, int last) {
    return bankText(kind, ObjectKinds::row(kind).bank, std::max(first, 1), std::min(last, BankTextLastId(kind)));
}

BankTextResult S_Format_ZR5_Program_Bank(int bank) {
    const int first = bank * kBankSize + 1;
    return bankText(RecordKind::Program, RecordTags::kProgramBank, first, first + kBankSize - 1,
                    DecimalText::padded(bank, RecordTags::kBankDigits));
}

BankTextResult S_Format_ZR5_Program_All() { return BankText(RecordKind::Program); }
BankTextResult S_Format_ZR5_Setup_Bank() { return BankText(RecordKind::Setup); }
BankTextResult S_Format_ZR5_FX_Chain_Bank() { return BankText(RecordKind::FXChain); }
BankTextResult S_Format_ZR5_Alg_Bank() { return BankText(RecordKind::Alg); }
BankTextResult S_Format_ZR5_Song_Bank() { return BankText(RecordKind::Song); }
BankTextResult S_Format_ZR5_PatVel_Bank() { return BankText(RecordKind::PatVel); }
BankTextResult S_Format_ZR5_PatShift_Bank() { return BankText(RecordKind::PatShift); }
BankTextResult S_Format_ZR5_PatInt_Bank() { return BankText(RecordKind::PatInt); }
BankTextResult S_Format_ZR5_Sample_Bank() { return BankText(RecordKind::Sample); }
BankTextResult S_Format_ZR5_KeyMap_Bank() { return BankText(RecordKind::KeyMap); }
BankTextResult S_Format_ZR5_FXPreset_Bank() { return BankText(RecordKind::FXPreset); }

}  // namespace ZR5_File_Module
