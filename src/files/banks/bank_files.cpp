/*
 * Saves banks of objects to files and loads them back into a store. Saving builds the bank text
 * first, then hands it to saveFile and adds any left-out records to the result. Loading opens the
 * text, checks and reads all of it into a separate work store, and copies records to the target
 * only when nothing was refused. Programs take their own path because they are renumbered to the
 * chosen bank; the other kinds keep their ids and share loadBankInto. Some loads end by asking
 * whether to open the transmit dialog.
 */
#include "files/banks/bank_files.h"

#include <array>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "files/banks/program_bank_reading.h"
#include "files/data_folder/bank_texts.h"
#include "files/records/all_or_nothing_records.h"
#include "files/records/file_state.h"
#include "files/records/record_readers.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/views/transfer_window_views.h"
#include "platform/dialogs/message_window.h"

namespace ZR5_File_Module {

namespace {

using Load_Obj_from_File_Module::RecordKind;
constexpr int kGeneralMidiFirst = 4096;

struct BankKind {
    int fileKind;
    RecordKind kind;
    bool saved;   // Save_Bank_Obj writes it
    bool loaded;  // LoadTo_Bank_Obj reads it
};

// The flags apply only to the two generic functions. Setups are loaded by LoadTo_Bank_Setup, and
// programs use their own save and load functions, so both flags are false for them; samples can be
// loaded but not saved.
constexpr std::array<BankKind, 10> kBankKinds{{
    {kAlgBankFile, RecordKind::Alg, true, true},
    {kChainBankFile, RecordKind::FXChain, true, true},
    {kSetupBankFile, RecordKind::Setup, true, false},
    {kKeyMapBankFile, RecordKind::KeyMap, true, true},
    {kIntonationBankFile, RecordKind::PatInt, true, true},
    {kShiftPatternBankFile, RecordKind::PatShift, true, true},
    {kVelocityPatternBankFile, RecordKind::PatVel, true, true},
    {kSongBankFile, RecordKind::Song, true, true},
    {kSampleBankFile, RecordKind::Sample, false, true},
    {kProgramBankFile, RecordKind::Program, false, false},
}};

// Null for a file kind that is not in the table; callers test for it before using the row.
const BankKind* bankKindOf(int fileKind) {
    for (const BankKind& row : kBankKinds) {
        if (row.fileKind == fileKind) return &row;
    }
    return nullptr;
}

bool yes(const std::string& question) { return MsgWin::Message(question) == MsgWin::kYes; }

void offerTransmit(const std::string& question, int kind, int bank) {
    if (!yes(question)) return;
    // A yes only asks the transfer window views to open for this kind and bank; no data is sent
    // from here.
    callEach(&TransferWindowViews::M_TRN_ShowMe, kind, bank);
}

// Reads the bank text of a kind (the text between its bank tags) over ids 1 to the kind's bank
// range into `target`, all or nothing; records of other ids are skipped and named.
FileResult loadBankInto(RecordKind kind, const std::string& text, ZR5Class& target) {
    const RecordTags::TagPair& tags = ObjectKinds::row(kind).bank;
    // A file without the start tag is a file of another kind, and is told apart from a bank of the
    // right kind that has lost its end tag, checked next.
    if (text.find(tags.start) == std::string::npos) {
        return refused("The file is no bank of " + std::string(Load_Obj_from_File_Module::objectWordsOf(kind)) + ".");
    }
    if (auto missing = bankEndMissing(tags.start, tags.end, text)) return {false, std::move(*missing)};
    const std::string_view records = dataIn(tags.start, tags.end, text);
    RecordsRead read = readRecords(kind, records, 1, BankTextLastId(kind), true);
    // The records were read into read.work, so returning here leaves the target as it was.
    if (read.refused) return {false, std::move(read.outcome)};
    std::vector<std::pair<int, int>> same;
    // Each record goes to the id it was read from, so source and destination in the pair are
    // equal.
    for (int id : read.ids) same.emplace_back(id, id);
    copyRecords(kind, *read.work, target, same);
    // The outcome is passed on even after success, as it can name records that were skipped.
    return {true, std::move(read.outcome)};
}

FileResult openAndLoad(int fileKind, RecordKind kind, bool withDialog, const std::string& name, ZR5Class& target) {
    OpenedText opened = openFile(fileKind, withDialog, name);
    if (!opened.text) return {false, std::move(opened.outcome)};
    return loadBankInto(kind, *opened.text, target);
}

// A bank saved: the records its text had to leave out are told with it.
FileResult savedWithout(FileResult saved, const platform::Outcome& leftOut) {
    // Only a written file gets the note; after a failed or cancelled save it would describe a file
    // that was not made.
    if (saved.done) saved.outcome += leftOut;
    return saved;
}

}  // namespace

std::optional<int> programSlotId(int bank, int slot) {
    if (slot < 1 || slot > ObjectKinds::kBankSize) return std::nullopt;
    // The General MIDI bank is handled before the general rule, which would give 32 * 128 + 1 =
    // 4097 for slot 1 instead of 4096.
    if (bank == kGeneralMidiBank) return kGeneralMidiFirst - 1 + slot;
    // The bank's last id must fit the store, so a bank that would fit only in part is rejected as
    // a whole.
    if (bank < 0 || (bank + 1) * ObjectKinds::kBankSize > ZR5Class::lastIdOf(RecordKind::Program)) return std::nullopt;
    return bank * ObjectKinds::kBankSize + slot;
}

FileResult Save_Bank_Program(int bank, bool withDialog, const std::string& name) {
    if (bank == kGeneralMidiBank) return {};
    // Slot 1 is valid for every bank that exists, so asking for its id tests the bank alone.
    if (!programSlotId(bank, 1)) return refused("Program bank " + std::to_string(bank) + " does not exist.");
    BankTextResult bankText = S_Format_ZR5_Program_Bank(bank);
    return savedWithout(saveFile(kProgramBankFile, bankText.text, withDialog, name), bankText.refused);
}

FileResult LoadTo_Bank_Program(int bank, bool withDialog, const std::string& name, bool ask) {
    OpenedText opened = openFile(kProgramBankFile, withDialog, name);
    if (!opened.text) return {false, std::move(opened.outcome)};
    // The next step reads the text from fileState().FILEMANData and not from `opened`, so it
    // relies on openFile having left it there.
    return LoadTo_Bank_Program_Data(bank, ask);
}

FileResult LoadTo_Bank_Program_Data(int bank, bool ask) {
    if (fileState().FILEMANData.empty()) return {};
    if (!programSlotId(bank, 1)) return refused("Program bank " + std::to_string(bank) + " does not exist.");
    ProgramBankRead read = readProgramBank(fileState().FILEMANData);
    if (!read.taken) return {false, std::move(read.outcome)};
    std::vector<std::pair<int, int>> toBank;
    // The bank was tested above, so the id exists as long as readProgramBank gives slots 1 to 128.
    // A program read for slot 5 and loaded into bank 3 goes to id 3 * 128 + 5 = 389, whatever bank
    // it came from.
    for (const auto& [id, slot] : read.slots) toBank.emplace_back(id, *programSlotId(bank, slot));
    copyRecords(RecordKind::Program, *read.work, *editState().ZR5OBJ, toBank);
    // The store already holds the new programs when the question appears; answering no leaves them
    // there.
    if (ask) {
        const std::string bankName = Program_Banks_Module::BankNameLG(bank);
        offerTransmit("Transmit Program Data to " + bankName + editState().NL + "This will replace existing programs in " +
                          bankName + ".",
                      kTransmitProgramBank, bank);
    }
    return {true, std::move(read.outcome)};
}

FileResult LoadTo_Bank_Setup(bool withDialog, const std::string& name, bool ask) {
    FileResult loaded = openAndLoad(kSetupBankFile, RecordKind::Setup, withDialog, name, *editState().ZR5OBJ);
    if (loaded.done && ask) {
        offerTransmit("Transmit Multi Data?" + editState().NL + "This may replace existing Multis.", kTransmitSetups, 0);
    }
    return loaded;
}

// The handler keeps a reference to the grid, so the caller must hold the returned subscription
// while it wants redraws and drop it before the grid is destroyed.
Subscription Listen(AlgEditorGridView& grid) {
    return changeHub().subscribe({Subject::AlgorithmEditorGrid}, [&grid](const Change&) { grid.reDraw(false); });
}

Subscription Listen(AlgBankGridView& grid) {
    return changeHub().subscribe({Subject::AlgorithmBankGrid}, [&grid](const Change&) { grid.reDraw(false); });
}

FileResult LoadTo_Bank_Alg_File(bool withDialog, const std::string& name) {
    FileResult loaded = openAndLoad(kAlgBankFile, RecordKind::Alg, withDialog, name, *editState().ZR5OBJ);
    // A refused or cancelled load changed nothing, so no grid is redrawn and no question is asked.
    if (!loaded.done) return loaded;
    changeHub().notify({Subject::AlgorithmEditorGrid});
    // The transmit question is asked only while an algorithm bank window is listening; otherwise
    // the load ends quietly after the editor's redraw.
    if (!changeHub().isSubscribed(Subject::AlgorithmBankGrid)) return loaded;
    changeHub().notify({Subject::AlgorithmBankGrid});
    offerTransmit("Transmit Alg User Data?" + editState().NL + "This may replace existing User Algs.", kTransmitUserAlgs,
                  0);
    return loaded;
}

FileResult Save_Bank_Obj(int kind, bool withDialog, const std::string& name) {
    const BankKind* row = bankKindOf(kind);
    if (!row || !row->saved) return refused("Objects of this kind cannot be saved as a bank.");
    // Past the check above, the row supplies the record kind for the text, while the file kind
    // itself goes on to saveFile.
    BankTextResult bankText = BankText(row->kind);
    return savedWithout(saveFile(kind, bankText.text, withDialog, name), bankText.refused);
}

FileResult LoadTo_Bank_Obj(int kind, ZR5Class& image, bool withDialog, const std::string& name) {
    OpenedText opened = openFile(kind, withDialog, name);
    if (!opened.text) return {false, std::move(opened.outcome)};
    const BankKind* row = bankKindOf(kind);
    if (!row || !row->loaded) return refused("Objects of this kind cannot be loaded here.");
    // Only `image` is written, so the caller decides what becomes of the loaded objects, and no
    // transmit is offered.
    return loadBankInto(row->kind, *opened.text, image);
}

}  // namespace ZR5_File_Module
