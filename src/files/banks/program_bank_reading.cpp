/*
 * Turns a program bank text into a work store of programs and a list pairing each id with its
 * slot. The bank number and the end tag are settled before any record is read; then readPass runs
 * over the ids of the file's bank and, if that finds nothing, over the ids from 1.
 */
#include "files/banks/program_bank_reading.h"

#include <string>

#include "codec/object_kinds.h"
#include "codec/record_tags.h"
#include "codec/tagged_records.h"
#include "files/banks/bank_files.h"
#include "files/records/all_or_nothing_records.h"
#include "model/objects/store/object_store.h"

namespace ZR5_File_Module {

namespace {

using Load_Obj_from_File_Module::RecordKind;
using RecordTags::kBankDigits;

ProgramBankRead notTaken(const std::string& why) {
    ProgramBankRead read;
    read.outcome = platform::Outcome::failed(why);
    return read;
}

// One pass: the records of ids first..first + 127 as slots 1..128.
ProgramBankRead readPass(std::string_view records, int first) {
    RecordsRead read = readRecords(RecordKind::Program, records, first, first + ObjectKinds::kBankSize - 1, false);
    ProgramBankRead bank;
    bank.outcome = std::move(read.outcome);
    if (read.refused) return bank;
    bank.taken = true;
    bank.work = std::move(read.work);
    // Slots count from 1 whatever the bank: with first at 129, id 131 becomes slot 3.
    for (int id : read.ids) bank.slots.emplace_back(id, id - first + 1);
    return bank;
}

}  // namespace

ProgramBankRead readProgramBank(std::string_view text) {
    const int fileBank = Get_File_Bank_No(text);
    if (fileBank < 0) return notTaken("The file holds no program bank.");
    const std::optional<int> first = programSlotId(fileBank, 1);
    if (!first) return notTaken("The file names program bank " + std::to_string(fileBank) + ", which does not exist.");
    if (auto missing = bankEndMissing(RecordTags::kProgramBank.start, RecordTags::kProgramBank.end, text)) {
        ProgramBankRead read;
        read.outcome = std::move(*missing);
        return read;
    }
    std::string_view records = dataIn(RecordTags::kProgramBank.start, RecordTags::kProgramBank.end, text);
    // The bank digits stand before the first record. The minimum keeps the cut within a payload
    // shorter than the digits.
    records.remove_prefix(std::min<std::size_t>(records.size(), kBankDigits));
    ProgramBankRead read = readPass(records, *first);
    // Only a pass that was taken but found nothing is repeated; a refused one goes back to the
    // caller with its reason.
    if (read.taken && read.slots.empty()) read = readPass(records, 1);
    if (read.taken && read.slots.empty()) return notTaken("The file holds no programs.");
    return read;
}

}  // namespace ZR5_File_Module
