#pragma once
// Where an object id sits among the instrument's banks of 128, as text: the bank's short name, the
// number within the bank and the blanks that put a name right after it.

#include <string>

namespace Program_Banks_Module {

// The short name of bank 0..32 ("BS1", "U-A", "GM", ...); the empty text for a bank without one.
std::string BankNameSM(int bank);

}  // namespace Program_Banks_Module

namespace ZR5_Program_Setup_Module {

// The short bank name, ": ", the number within the bank as at least three digits, and three
// blanks. Ids 0 to 128 are bank 0 and up to 2560 each further 128 ids make the next bank, numbered
// 1 to 128 ("BS2: 001   " for 129, "U-L: 128   " for 2560); above 2560 the bank is id div 128 and
// the numbers run 0 to 127. A negative id (which no caller passes) reads as bank 0 with its
// negative number.
std::string BANKNOPROGNO(int id);
// The bank that BANKNOPROGNO names for the id.
int BankOfId(int id);

}  // namespace ZR5_Program_Setup_Module
