// Fuzz target: the files that hold banks of object records: the bank files of every kind and the
// all-data file.
//
// Input: the file's form (byte 0, modulo 11: the ten bank file kinds of kBankFiles, then the
// all-data file), then the file's bytes. A bank file is written into the private folder and loaded
// through its file door into an empty main store (a program bank into bank kBank). A loaded bank
// is saved again, as a bank file of the ids it gave objects (the lowest to the highest; a program
// bank whole), the store emptied and the saved file loaded: it must load and save the same text
// (unless the saved text had to leave a record out, which it tells). A bank loaded without a
// problem told is saved with the payload of each record of the bank that it took, byte for byte,
// unless the record's reader converts its form (kept_payloads.h); program banks, renumbered into
// their bank, are left to the data file and stored record targets, which read their records with
// the same reader. A refused bank leaves the store empty.
//
// The all-data file is read into an image against an empty factory set. An image read without
// problems is written back as the bank texts of its four kinds over the ids its user objects hold,
// and that text read again: it must be read without problems and give the same text.
//
// Each program or Multi record of a file in the block form (of a program or Multi bank, or of the
// all-data file) is checked as block_form_check.h says, on the empty store the load starts from. An
// algorithm bank loaded without a problem told held no algorithm record with bytes behind the F7
// of its packed form, which its reader does not read.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "block_form_check.h"
#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "files/banks/bank_files.h"
#include "files/data_folder/all_data_image.h"
#include "files/data_folder/bank_texts.h"
#include "files/records/all_or_nothing_records.h"
#include "files/records/record_index.h"
#include "files/records/file_state.h"
#include "fuzz_support.h"
#include "kept_payloads.h"
#include "model/objects/edit_state.h"
#include "platform/dialogs/dialogs.h"
#include "record_forms.h"
#include "store_cleaning.h"

namespace {

using fuzz::RecordKind;
namespace Files = ZR5_File_Module;

constexpr int kBank = 8;  // the first user bank

struct BankFile {
    int fileKind;
    RecordKind kind;
};
constexpr std::array<BankFile, 10> kBankFiles{{
    {Files::kAlgBankFile, RecordKind::Alg},
    {Files::kChainBankFile, RecordKind::FXChain},
    {Files::kProgramBankFile, RecordKind::Program},
    {Files::kSetupBankFile, RecordKind::Setup},
    {Files::kKeyMapBankFile, RecordKind::KeyMap},
    {Files::kIntonationBankFile, RecordKind::PatInt},
    {Files::kShiftPatternBankFile, RecordKind::PatShift},
    {Files::kVelocityPatternBankFile, RecordKind::PatVel},
    {Files::kSongBankFile, RecordKind::Song},
    {Files::kSampleBankFile, RecordKind::Sample},
}};

// The kinds of the all-data image, by kind and by the code the image's lists take.
constexpr std::array<std::pair<RecordKind, int>, 4> kImageKinds{{
    {RecordKind::Program, Loader_Functions::kPrograms},
    {RecordKind::Setup, Loader_Functions::kMultis},
    {RecordKind::FXChain, Loader_Functions::kChains},
    {RecordKind::Alg, Loader_Functions::kAlgorithms},
}};

struct Session {
    Session() {
        platform::setDialogs(&dialogs);
        editState().ZR5OBJ = &store;
        emptyProgramBank = Files::S_Format_ZR5_Program_Bank(kBank).text;
    }
    platform::ScriptedDialogs dialogs;
    ZR5Class store;
    ZR5Class image;
    ZR5Class factory;
    std::string emptyProgramBank;
};

Session& session() {
    static Session made;
    return made;
}

Files::FileResult load(Session& s, const BankFile& file, const std::string& path) {
    fuzz::clearStore(s.store);
    switch (file.fileKind) {
        case Files::kProgramBankFile: return Files::LoadTo_Bank_Program(kBank, false, path, false);
        case Files::kSetupBankFile: return Files::LoadTo_Bank_Setup(false, path, false);
        case Files::kAlgBankFile: return Files::LoadTo_Bank_Alg_File(false, path);
        default: return Files::LoadTo_Bank_Obj(file.fileKind, s.store, false, path);
    }
}

// The bank text of what the store holds of the file's kind, and the records it had to leave out.
Files::BankTextResult bankText(const Session& s, const BankFile& file) {
    if (file.kind == RecordKind::Program) return Files::S_Format_ZR5_Program_Bank(kBank);
    const auto [first, last] = fuzz::madeIds(s.store, file.kind);
    return Files::BankTextOfIds(file.kind, first, last);
}

bool storeIsEmpty(const Session& s, const BankFile& file) {
    if (file.kind == RecordKind::Program) return bankText(s, file).text == s.emptyProgramBank;
    return fuzz::madeIds(s.store, file.kind).second == 0;
}

// The records of the bank in a bank file (between its bank tags) are saved with their payloads.
void checkBankKept(const BankFile& file, const std::string& bytes, const std::string& saved) {
    if (file.kind == RecordKind::Program) return;
    const RecordTags::TagPair& bank = ObjectKinds::row(file.kind).bank;
    const std::string_view records = ZR5_File_Module::dataIn(bank.start, bank.end, bytes);
    fuzz::checkPayloadsKept(file.kind, fuzz::payloadsOf(file.kind, records), fuzz::payloadsOf(file.kind, saved), 1,
                            Files::BankTextLastId(file.kind));
}

// Every record the file spells is one the load took or told: a bank loaded without a word has an
// end tag behind its start tag, and every byte between them lies in one of its records.
bool onlyRecordsBetweenTags(const BankFile& file, const std::string& bytes) {
    const RecordTags::TagPair& bank = ObjectKinds::row(file.kind).bank;
    if (Files::bankEndMissing(bank.start, bank.end, bytes)) return false;
    std::string_view records = ZR5_File_Module::dataIn(bank.start, bank.end, bytes);
    if (file.kind == RecordKind::Program) records.remove_prefix(std::min<std::size_t>(records.size(), RecordTags::kBankDigits));
    return RecordIndex(records, ObjectKinds::row(file.kind).record).coversWhole(records.size());
}

void runBankFile(Session& s, const BankFile& file, const std::string& bytes) {
    fuzz::checkBlockForms(file.kind, bytes);
    const std::string path = (fuzz::privateFolder() / "bank").string();
    fuzz::check(MacModule::Save_File(path, bytes).ok(), "the input file was not written");
    const Files::FileResult first = load(s, file, path);
    if (!first.done) {
        fuzz::check(storeIsEmpty(s, file), "a refused bank file changed the store");
        return;
    }
    if (first.outcome.ok()) {
        fuzz::check(onlyRecordsBetweenTags(file, bytes), "a bank file that spells more than its records loaded without a word");
    }
    // A bank text that leaves out a record (its bytes hold the record's end tag and id) tells it and
    // is not compared: the loaded bank lacks that object.
    const Files::BankTextResult saved = bankText(s, file);
    if (!saved.refused.ok()) return;
    if (first.outcome.ok()) {
        checkBankKept(file, bytes, saved.text);
        const RecordTags::TagPair& bank = ObjectKinds::row(file.kind).bank;
        fuzz::checkNoBytesBehindPackedEnds(file.kind, ZR5_File_Module::dataIn(bank.start, bank.end, bytes));
    }
    fuzz::check(MacModule::Save_File(path, saved.text).ok(), "the bank text was not saved");
    const Files::FileResult second = load(s, file, path);
    fuzz::check(second.done, "a saved bank file was not loaded: " + second.outcome.text());
    fuzz::check(bankText(s, file).text == saved.text, "a saved bank file loaded again gives another bank text");
}

// The image as an all-data text: the bank text of each kind over the ids its user objects hold, in
// the order the all-data writer gives them; a kind without any is its bank's tags alone, as that
// writer writes every bank.
std::string allDataText(Session& s) {
    editState().ZR5OBJ = &s.image;
    std::string text;
    for (const auto& [kind, code] : kImageKinds) {
        const std::vector<int> ids = Loader_Functions::PresentUserIds(s.image, code);
        const RecordTags::TagPair& bank = ObjectKinds::row(kind).bank;
        text += ids.empty() ? std::string(bank.start) + std::string(bank.end)
                            : Files::BankTextOfIds(kind, ids.front(), ids.back()).text;
    }
    editState().ZR5OBJ = &s.store;
    return text;
}

// A kind whose records the all-data text spells has its bank there: records of a bank whose start
// tag is damaged are told, not left out without a word.
bool eachKindsRecordsInItsBank(const std::string& bytes) {
    for (const auto& [kind, code] : kImageKinds) {
        const ObjectKinds::KindRow& row = ObjectKinds::row(kind);
        if (bytes.find(row.record.start) != std::string::npos && bytes.find(row.bank.start) == std::string::npos) return false;
    }
    return true;
}

void runAllData(Session& s, const std::string& bytes) {
    fuzz::checkBlockForms(RecordKind::Program, bytes);
    fuzz::checkBlockForms(RecordKind::Setup, bytes);
    fuzz::checkBlockForms(RecordKind::Alg, bytes);
    // A file read with problems is not written back: its records that could not be taken may stand
    // inside the bytes of the records that were, where the second read meets them again.
    const Loader_Functions::AllDataLoad first = Loader_Functions::Load_ALL_User(s.image, bytes, s.factory);
    if (!first.loaded || !first.outcome.ok()) return;
    fuzz::check(eachKindsRecordsInItsBank(bytes), "an all-data text with records outside their bank loaded without a word");
    const std::string written = allDataText(s);
    if (written.size() <= Loader_Functions::kLeastFileBytes) return;  // too short to be taken
    const Loader_Functions::AllDataLoad second = Loader_Functions::Load_ALL_User(s.image, written, s.factory);
    fuzz::check(second.loaded && second.outcome.ok(), "a written all-data text was not read whole: " +
                                                          second.outcome.text());
    fuzz::check(allDataText(s) == written, "a written all-data text read again gives another text");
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
    const std::size_t form = input.byte() % (kBankFiles.size() + 1);
    if (form < kBankFiles.size()) {
        runBankFile(s, kBankFiles[form], input.rest());
    } else {
        runAllData(s, input.rest());
    }
    // Emptied after the input, not before the next: what an input made is freed within it, so the
    // fuzzer's leak check only runs when an input really leaks.
    fuzz::clearStore(s.store);
    fuzz::clearStore(s.image);
    resetFileState();
    s.dialogs.messages.clear();
    s.dialogs.questions.clear();
    s.dialogs.questionAnswers.clear();
    return 0;
}
