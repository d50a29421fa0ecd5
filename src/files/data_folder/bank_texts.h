#pragma once
// The bank texts of the object kinds: the records of many objects of one kind from the main object
// store (editState().ZR5OBJ), in ascending id order, wrapped in the kind's bank tags. The
// data folder writes them into its files and the bank files save them.
//
// Every walked id gives its object's record, also an object without bytes, except algorithms:
// only those that hold bytes are written. A record whose bytes hold its own end tag and id could
// not be read back whole (the format has no escape): it is left out, and the result names it as
// the problem for the caller to tell. Without a main store every member answers the empty text.

#include <cstddef>
#include <functional>
#include <string>

#include "files/records/record_readers.h"
#include "platform/dialogs/problem.h"

namespace ZR5_File_Module {

// A bank text, and the records left out of it as the problem ("Some songs could not be saved, ...").
struct [[nodiscard]] BankTextResult {
    std::string text;
    platform::Outcome refused;
};

// The ids a kind's bank text holds are 1 to this id; the data folder reads the same range back.
// Programs and setups 2560, effect chains 7000 (the whole chain array), algorithms, songs, the
// three pattern kinds and effect presets 2560, samples and key maps 5120.
int BankTextLastId(Load_Obj_from_File_Module::RecordKind kind);

// The bank text of a kind over ids 1 to BankTextLastId(kind), wrapped in the kind's bank tags; each
// S_Format_ZR5_*_Bank below (and S_Format_ZR5_Program_All) is this text of its kind.
BankTextResult BankText(Load_Obj_from_File_Module::RecordKind kind);
// Takes the parts of a bank text, in order. It may keep a part's bytes by swapping the string with
// another (whose room is used again for the parts that follow).
using BankTextPart = std::function<void(std::string& part)>;
// BankText(kind) handed to `take` in parts as it is made, so that it is never held whole: each part
// but the last is `partSize` bytes long, so that a file written part by part is written in blocks
// at multiples of that size (which the system's file cache keeps in large pieces). Answers the records left out, as BankText does; without a main store, nothing is handed.
platform::Outcome BankTextInParts(Load_Obj_from_File_Module::RecordKind kind, std::size_t partSize,
                                  const BankTextPart& take);
// The same text over ids first to last only (within 1 to BankTextLastId(kind)): the records a part
// of the bank gives, in the same form.
BankTextResult BankTextOfIds(Load_Obj_from_File_Module::RecordKind kind, int first, int last);

// One program bank: "Prog*Bank>" and the bank as three digits, the programs of ids bank x 128 + 1
// to bank x 128 + 128, "<Prog*Bank" and the same digits.
BankTextResult S_Format_ZR5_Program_Bank(int bank);
// All programs: "Prog*Bank>", programs 1 to 2560, "<Prog*Bank" (no bank number).
BankTextResult S_Format_ZR5_Program_All();
BankTextResult S_Format_ZR5_Setup_Bank();     // "Set**Bank>" ... "<Set**Bank"
BankTextResult S_Format_ZR5_FX_Chain_Bank();  // "FX***Bank>" ... "<FX***Bank"
BankTextResult S_Format_ZR5_Alg_Bank();       // "Alg**Bank>" ... "<Alg**Bank", algorithms with bytes only
BankTextResult S_Format_ZR5_Song_Bank();      // "Song*Bank>" ... "<Song*Bank"
BankTextResult S_Format_ZR5_PatVel_Bank();    // "PatV*Bank>" ... "<PatV*Bank"
BankTextResult S_Format_ZR5_PatShift_Bank();  // "PatS*Bank>" ... "<PatS*Bank"
BankTextResult S_Format_ZR5_PatInt_Bank();    // "IntT*Bank>" ... "<IntT*Bank"
BankTextResult S_Format_ZR5_Sample_Bank();    // "Samp*Bank>" ... "<Samp*Bank"
BankTextResult S_Format_ZR5_KeyMap_Bank();    // "KeyM*Bank>" ... "<KeyM*Bank"
BankTextResult S_Format_ZR5_FXPreset_Bank();  // "FXpr*Bank>" ... "<FXpr*Bank"

}  // namespace ZR5_File_Module
