/*
 * Builds the text of a whole bank of objects: a start tag, the record of each object in an id
 * range, and an end tag. The public functions only choose the kind, the wrapper tags and the
 * range; bankText does the work through appendKind, which picks the store array and the record
 * writer, and appendRecords, which loops over the ids. Every record is tested before it is added,
 * and those that would not read back are collected and reported in one message. The objects come
 * from the current store in editState().
 */
#include "files/bank_texts.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/loader_declar.h"
#include "codec/record_tags.h"
#include "model/object_store.h"
#include "model/edit_state.h"
#include "platform/dialogs.h"

namespace ZR5_File_Module {

namespace {

using Load_Obj_from_File_Module::RecordKind;
using RecordTags::TagPair;

constexpr int kBankSize = 128;
constexpr int kAllProgramsLastId = 2560;  // 20 banks
constexpr int kSetupsLastId = 2560;
constexpr int kFXPresetsLastId = 2560;

// A record reads back whole when its end tag and id first occur at its very end.
bool readsBack(std::string_view record, const TagPair& tags, int id) {
    // With an 8-character end mark and a 100-character record, the first match must be at 92. A
    // match at 40 means the data itself contains the mark, and a reader would cut the record
    // there.
    const std::string end = std::string(tags.end) + DecimalText::padded(id, RecordTags::kIdDigits);
    // Leaves room for an opening part as long as the end mark, which the search skips, and keeps
    // the subtraction below from wrapping around.
    if (record.size() < 2 * end.size()) return false;
    return record.find(end, end.size()) == record.size() - end.size();
}

// The records of ids first..last (within the array) appended to the text; records that would not
// read back are left out and their ids noted.
template <class Array, class Writer>
void appendRecords(std::string& text, const Array& cells, int first, int last, const TagPair& tags, Writer write,
                   std::vector<int>& refused) {
    // The range is held to what the array has; if nothing of it remains, low is above high and the
    // loop does not run.
    const int low = std::max(first, 0);
    const int high = std::min(last, cells.lastId());
    for (int id = low; id <= high; ++id) {
        const std::string record = write(cells[id], id);
        // An empty record means there is nothing to save for this id, so it is skipped without
        // being reported as refused.
        if (record.empty()) continue;
        if (!readsBack(record, tags, id)) {
            refused.push_back(id);
            continue;
        }
        text += record;
    }
}

// Gives Format_ME the (object, id) form appendRecords calls, so kinds whose writer has that name
// need no lambda of their own.
template <class Object>
std::string smallRecord(const Object& object, int id) {
    return object.Format_ME(id);
}

void appendKind(std::string& text, const ZR5Class& store, RecordKind kind, int first, int last,
                std::vector<int>& refused) {
    const TagPair& tags = Load_Obj_from_File_Module::recordTagsOf(kind);
    // The store's arrays differ in type, so this generic lambda is instantiated for each one and
    // passes on the arguments that stay the same.
    const auto append = [&](const auto& cells, auto write) {
        appendRecords(text, cells, first, last, tags, write, refused);
    };
    switch (kind) {
        case RecordKind::Program:
            append(store.Program, [](const ObjProgramClass& p, int id) { return p.Format_PRG(id); });
            break;
        case RecordKind::Setup:
            append(store.Setup, [](const ObjSetupClass& s, int id) { return s.Format_STP(id); });
            break;
        case RecordKind::FXChain:
            append(store.FXXChain, [](const ObjFXChainClass& c, int id) { return c.Format_FXC(id); });
            break;
        case RecordKind::Alg:
            // An algorithm whose OK() is false yields an empty record and is therefore left out
            // silently.
            append(store.Alg, [](const ObjAlgClass& a, int id) { return a.OK() ? a.Format_Alg(id) : std::string(); });
            break;
        case RecordKind::Song: append(store.Song, smallRecord<ObjSongClass>); break;
        case RecordKind::Sample: append(store.Sample, smallRecord<ObjSampleClass>); break;
        case RecordKind::KeyMap: append(store.KeyMap, smallRecord<ObjKeyMapClass>); break;
        case RecordKind::PatVel: append(store.Patt_Vel, smallRecord<ObjPatVelClass>); break;
        case RecordKind::PatShift: append(store.Patt_Shift, smallRecord<ObjPatShiftClass>); break;
        case RecordKind::PatInt: append(store.Patt_Int, smallRecord<ObjPatIntClass>); break;
        case RecordKind::FXPreset: append(store.FXpreset, smallRecord<ObjFXPresetClass>); break;
    }
}

void reportRefused(RecordKind kind, const std::vector<int>& refused) {
    if (refused.empty()) return;
    std::string ids;
    // Ids 5 and 12 become "5, 12": the separator goes before each id but the first.
    for (int id : refused) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    platform::dialogs().message("Some " + std::string(Load_Obj_from_File_Module::objectWordsOf(kind)) +
                                " could not be saved, because their data holds the end mark of their own record: " +
                                ids + ".");
}

// The wrapper start tag and number, the records of ids first..last, the wrapper end tag and number.
std::string bankText(RecordKind kind, const TagPair& wrapper, int first, int last, const std::string& number = {}) {
    const ZR5Class* store = editState().ZR5OBJ;
    // Without a store the result is an empty string, without even the wrapper tags, which differs
    // from a bank with no records.
    if (!store) return {};
    std::string text(wrapper.start);
    text += number;
    std::vector<int> refused;
    appendKind(text, *store, kind, first, last, refused);
    // The end tag repeats the number given after the start tag; for whole banks the number is
    // empty and the tags stand alone.
    text.append(wrapper.end).append(number);
    // The message comes after the text is complete; the remaining records are still returned, so
    // refused ones do not stop the save.
    reportRefused(kind, refused);
    return text;
}

// Whole banks start at id 1; id 0 is not written.
std::string wholeBank(RecordKind kind, const TagPair& wrapper) {
    return bankText(kind, wrapper, 1, BankTextLastId(kind));
}

}  // namespace

// The upper id for whole-bank texts. It may exceed the array in the store, since appendRecords
// holds it to the array's last id.
int BankTextLastId(RecordKind kind) {
    switch (kind) {
        case RecordKind::Program: return kAllProgramsLastId;
        case RecordKind::Setup: return kSetupsLastId;
        case RecordKind::FXChain: return Loader_declar::OBJrange_Fxc();
        case RecordKind::Alg: return Loader_declar::OBJrange_alg();
        case RecordKind::Song: return Loader_declar::OBJrange_Song();
        case RecordKind::Sample: return Loader_declar::OBJrange_Sample();
        case RecordKind::KeyMap: return Loader_declar::OBJrange_KeyM();
        case RecordKind::PatVel: return Loader_declar::OBJrange_PatVel();
        case RecordKind::PatShift: return Loader_declar::OBJrange_PatShift();
        case RecordKind::PatInt: return Loader_declar::OBJrange_PatInt();
        case RecordKind::FXPreset: return kFXPresetsLastId;
    }
    // Reached only by a value outside the enumeration; the range 1 to 0 then gives a bank without
    // records.
    return 0;
}

std::string S_Format_ZR5_Program_Bank(int bank) {
    // Bank 3 covers ids 385 to 512: 3 * 128 + 1, then 127 more.
    const int first = bank * kBankSize + 1;
    return bankText(RecordKind::Program, RecordTags::kProgramBank, first, first + kBankSize - 1,
                    DecimalText::padded(bank, RecordTags::kBankDigits));
}

// All programs use the same wrapper tags as a single program bank, but without a bank number after
// them.
std::string S_Format_ZR5_Program_All() { return wholeBank(RecordKind::Program, RecordTags::kProgramBank); }
std::string S_Format_ZR5_Setup_Bank() { return wholeBank(RecordKind::Setup, RecordTags::kSetupBank); }
std::string S_Format_ZR5_FX_Chain_Bank() { return wholeBank(RecordKind::FXChain, RecordTags::kFXChainBank); }
std::string S_Format_ZR5_Alg_Bank() { return wholeBank(RecordKind::Alg, RecordTags::kAlgBank); }
std::string S_Format_ZR5_Song_Bank() { return wholeBank(RecordKind::Song, RecordTags::kSongBank); }
std::string S_Format_ZR5_PatVel_Bank() { return wholeBank(RecordKind::PatVel, RecordTags::kPatVelBank); }
std::string S_Format_ZR5_PatShift_Bank() { return wholeBank(RecordKind::PatShift, RecordTags::kPatShiftBank); }
std::string S_Format_ZR5_PatInt_Bank() { return wholeBank(RecordKind::PatInt, RecordTags::kPatIntBank); }
std::string S_Format_ZR5_Sample_Bank() { return wholeBank(RecordKind::Sample, RecordTags::kSampleBank); }
std::string S_Format_ZR5_KeyMap_Bank() { return wholeBank(RecordKind::KeyMap, RecordTags::kKeyMapBank); }
std::string S_Format_ZR5_FXPreset_Bank() { return wholeBank(RecordKind::FXPreset, RecordTags::kFXPresetBank); }

}  // namespace ZR5_File_Module
