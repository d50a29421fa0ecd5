// A window file writes the program in edit's info pages or its effect and algorithm ids as fields,
// or its info pages through the program's own setters.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

int windowWrites() {
    ZR5ProgClass& program = *editState().ZR5EDIT[0];
    const platform::ByteBuffer section;
    int read = program.ID_Insert + program.ID_Aux1 + program.ID_Aux2 + program.ID_LayInsert[0] + program.ID_Alg[0] +
               static_cast<int>(program.DAT_I.size());
    (void)section;
#if ZR5_ROUTE == 1
    program.DAT_I = section;
#elif ZR5_ROUTE == 2
    program.DAT_I.setU8(0, 1);
#elif ZR5_ROUTE == 3
    program.ID_Insert = 1;
#elif ZR5_ROUTE == 4
    program.ID_Aux1 = 1;
#elif ZR5_ROUTE == 5
    program.ID_Aux2 = 1;
#elif ZR5_ROUTE == 6
    program.ID_LayInsert[0] = 1;
#elif ZR5_ROUTE == 7
    program.ID_Alg[0] = 1;
#elif ZR5_ROUTE == 8
    program.CopyFrom_Info(section);
#elif ZR5_ROUTE == 9
    program.CopyFrom_Info({}, section);
#elif ZR5_ROUTE == 10
    (void)program.Unpack_Info(section);
#elif ZR5_ROUTE == 11
    (void)program.Unpack_Info({}, section);
#elif ZR5_ROUTE == 12
    ProgramInEditWrites::putEffectIds({}, program, 1, 1, 1);
#endif
    return read;
}
