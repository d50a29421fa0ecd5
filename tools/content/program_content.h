#pragma once
// The factory programs: a few of bank 0, an organ-mode (QH7) program, the template program 999
// "INITIAL" that every new program copies, and programs in the edition's extra ranges; and the two
// single-program files "Initial Program.5pr" and "Initial QH7.qh7".
//
// Every program is built in a program in edit and rendered to the stored form, so its blocks lie
// where the stored program finds them. Every parameter that has a catalogue range holds a value
// inside it: 0, or the range's bound nearest to 0, where the program's table names no other value.

#include <string>
#include <utility>
#include <vector>

#include "model/objects/store/stored_program.h"

namespace content {

std::vector<std::pair<int, ObjProgramClass>> factoryPrograms();

// The single-program files: the program in edit's record (block form) under id 0.
std::string initialProgramFile();
std::string initialOrganProgramFile();

}  // namespace content
