#pragma once
// Changing the main category of a stored program: the store first, then the whole program is sent.

#include "platform/dialogs/problem.h"

namespace Write_Module {

// Stored program `id` gets main category `category` and is sent whole through a new send spool
// (small progress window). Nothing happens for a program the store does not hold. An id the
// instrument cannot store under, or another transfer still being sent, is refused: the answer, for
// the caller to tell; the program keeps its category. Off line the store takes the category and
// nothing is sent.
platform::Outcome Change_ProgCatMRom(int id, int category);

}  // namespace Write_Module
