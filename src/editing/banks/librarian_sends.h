#pragma once
// What the program librarian sends by itself beside the stored-object writes: a library program
// auditioned in the edit buffer of a channel. Windows reach this send only through here.

#include "platform/dialogs/problem.h"

class ObjProgramClass;

namespace LibrarianSends {

// The program's sections go into the edit buffer of `channel` on a new send spool (refused while
// another transfer runs). Off line nothing is sent and the channel's program in edit takes the
// program at once.
[[nodiscard]] platform::Outcome AuditionInEditBuffer(const ObjProgramClass& program, int channel);

}  // namespace LibrarianSends
