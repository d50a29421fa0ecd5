#pragma once
// The program library the librarian works on: the one the file state holds.

#include "files/records/file_state.h"

namespace Librarian {

inline Lib_Prg_Module::ProgramLibrary& library() { return fileState().Library; }

}  // namespace Librarian
