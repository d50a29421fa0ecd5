#pragma once
// An organ value written into a program's organ block and sent, as the organ description's write
// and its sender do it, for the tests of the block's coding and of what a send of it shows.

#include "editing/program/organ/organ_edit_sending.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "support/write_seam.h"

namespace test_seam {

// Organ parameter n = v into the program's organ block (SetQH7) and, when `send`, to the
// instrument (ZR5ProgEditing::SendQH7).
inline void storeAndSendQH7(ZR5ProgClass& program, int n, int v, bool send) {
    (void)program.SetQH7(key, n, v);
    if (send) ZR5ProgEditing::SendQH7(program, n, v);
}

}  // namespace test_seam
