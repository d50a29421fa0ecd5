// A window file writes the program in edit whole or block by block, or its effect and algorithm
// ids through the program's own setters, beside the parameter store.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

// Reads the effect and algorithm ids and the info block size of the first program in edit, then
// makes at most one call that changes it, chosen at compile time by ZR5_ROUTE. Many of the setters
// appear in two routes, once plain and once with empty braces as an extra first argument. The
// reads compile with any route, and their sum is returned unchanged by the write.
int windowWrites() {
    ZR5ProgClass& program = *editState().ZR5EDIT[0];
    const platform::ByteBuffer section;
    int read = program.ID_Insert + program.ID_Aux1 + program.ID_Aux2 + program.ID_LayInsert[0] + program.ID_Alg[0] +
               static_cast<int>(program.DAT_I.size());
    (void)section;
#if ZR5_ROUTE == 1
    (void)program.Unpack_Common(section);
#elif ZR5_ROUTE == 2
    (void)program.Unpack_Common({}, section);
#elif ZR5_ROUTE == 3
    (void)program.Unpack_QH7(section);
#elif ZR5_ROUTE == 4
    (void)program.Unpack_QH7({}, section);
#elif ZR5_ROUTE == 5
    // The source is the program in slot 1, so both slots must hold a program before this runs.
    program.CopyFrom_ZR5ProgClass(*editState().ZR5EDIT[1]);
#elif ZR5_ROUTE == 6
    program.CopyFrom_ZR5ProgClass({}, *editState().ZR5EDIT[1]);
#elif ZR5_ROUTE == 7
    (void)program.U_Format_PRG("");
#elif ZR5_ROUTE == 8
    (void)program.U_Format_PRG({}, "");
#elif ZR5_ROUTE == 9
    program.SetAlgData(0, section);
#elif ZR5_ROUTE == 10
    program.SetAlgData({}, 0, section);
#elif ZR5_ROUTE == 11
    program.Change_Insert(1);
#elif ZR5_ROUTE == 12
    program.Change_AUX1(1);
#elif ZR5_ROUTE == 13
    program.Change_AUX2(1);
#elif ZR5_ROUTE == 14
    program.Change_LayAlg(0, 1);
#elif ZR5_ROUTE == 15
    program.Change_LayInsert(0, 1);
#elif ZR5_ROUTE == 16
    program.Change_Insert({}, 1);
#elif ZR5_ROUTE == 17
    program.Change_LayAlg({}, 0, 1);
#endif
    return read;
}
