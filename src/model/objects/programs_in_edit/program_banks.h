#pragma once
// The programs in edit, one per MIDI channel: cells 0 to 15 of editState().ZR5EDIT each hold the
// program in edit of that channel for the whole run; cell 16 holds none.

#include <array>
#include <memory>
#include <string>

#include "codec/object_kinds.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

namespace Program_Banks_Module {

constexpr int kEditChannels = ObjectKinds::kChannels;

// Puts an empty program in edit, bound to its channel, into each of cells 0 to 15 (as start-up
// does). A cell that holds a program already keeps it, emptied in place (ZR5ProgClass::Clear).
void MakeEditPrograms();

// The setup category names, by category number 0 to 256. No setup category has a name, so every
// entry, and any number outside the table, is the empty text.
std::string CategorySet(int category);

// The long name of a program bank: 0 "Base 1" ... 7 "QH 7", 8 to 20 "User A" to "User M", 25 to 27
// "VESK 32", 28 and 29 "Opal Pak", 32 "GM Bank"; the empty text for every other number.
std::string BankNameLG(int bank);

}  // namespace Program_Banks_Module
