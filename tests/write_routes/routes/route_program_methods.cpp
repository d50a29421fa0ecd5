// A window file writes the program in edit's common values or blocks with the program's own setters.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "editing/program/organ/organ_edit_sending.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

// Makes at most one change to the first program in edit, chosen at compile time by ZR5_ROUTE, and
// returns nothing. The routes come in pairs, the second adding empty braces as first argument. The
// program's own DAT_I serves as the source block where one is needed.
void windowWrites() {
    ZR5ProgClass& program = *editState().ZR5EDIT[0];
    (void)program;
#if ZR5_ROUTE == 1
    program.SetCommonElement(100, 1);
#elif ZR5_ROUTE == 2
    program.SetCommonElement({}, 100, 1);
#elif ZR5_ROUTE == 3
    program.CopyFrom_Common("Name", program.DAT_I);
#elif ZR5_ROUTE == 4
    program.CopyFrom_Common({}, "Name", program.DAT_I);
#elif ZR5_ROUTE == 5
    program.CopyFrom_QH7(program.DAT_I);
#elif ZR5_ROUTE == 6
    program.CopyFrom_QH7({}, program.DAT_I);
#elif ZR5_ROUTE == 7
    (void)program.SetQH7(8, 1);
#elif ZR5_ROUTE == 8
    (void)program.SetQH7({}, 8, 1);
#elif ZR5_ROUTE == 9
    // Here the program is passed as an argument, whereas routes 7 and 8 call its own SetQH7 with
    // the same 8 and 1.
    ZR5ProgEditing::UpDateQH7(program, 8, 1, true);
#elif ZR5_ROUTE == 10
    ZR5ProgEditing::UpDateQH7({}, program, 8, 1, true);
#endif
}
