// A window file writes the common values or block of the program in edit with the writers of a
// restored or test state.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

void windowWrites() {
    ZR5ProgClass& program = *editState().ZR5EDIT[0];
    (void)program;
#if ZR5_ROUTE == 1
    ProgramInEditWrites::putCommonElement(program, 100, 1);
#elif ZR5_ROUTE == 2
    ProgramInEditWrites::putCommonElement({}, program, 100, 1);
#elif ZR5_ROUTE == 3
    ProgramInEditWrites::putCommonElements({}, program, {});
#elif ZR5_ROUTE == 4
    ProgramInEditWrites::putCommonBlock({}, program, program.DAT_I);
#endif
}
