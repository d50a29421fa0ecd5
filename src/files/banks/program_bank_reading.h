#pragma once
// Reading a program bank text: "Prog*Bank>", the file's bank as three digits, the program records,
// "<Prog*Bank". The records of the file's bank are read by id; when the text holds none of them, the
// records numbered by slot (0001 to 0128) are read instead. The text is taken all or nothing.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dialogs/problem.h"

class ZR5Class;

namespace ZR5_File_Module {

struct [[nodiscard]] ProgramBankRead {
    bool taken = false;                     // false: a foreign or damaged text, or one without programs
    std::unique_ptr<ZR5Class> work;         // the programs read, under their ids in the text
    std::vector<std::pair<int, int>> slots;  // (id in the work store, slot 1..128) of each record with a payload
    platform::Outcome outcome;              // why not taken, or what was left out
};

ProgramBankRead readProgramBank(std::string_view text);

}  // namespace ZR5_File_Module
