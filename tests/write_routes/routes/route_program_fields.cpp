// A window file writes the program in edit's info pages or its effect and algorithm ids as fields,
// or its info pages through the program's own setters; or its organ-mode marker, organ block,
// Globals switch, layers' effects modes or version; or its name, layer count, categories or notes.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

// Reads ids, switches, versions, names, categories and notes of the first program in edit, then
// makes at most one write, chosen at compile time by ZR5_ROUTE. The routes differ in how they
// reach a member: by direct assignment, through what write({}) returns, by a method of the
// program, or by a static writer that is handed the program. The returned sum is complete before
// the write.
int windowWrites() {
    ZR5ProgClass& program = *editState().ZR5EDIT[0];
    const platform::ByteBuffer section;
    int read = program.ID_Insert + program.ID_Aux1 + program.ID_Aux2 + program.ID_LayInsert[0] + program.ID_Alg[0] +
               static_cast<int>(program.DAT_I.size());
    // Switches count as 1 or 0. QH7_Data adds 1 when it holds a block, whatever bytes are in it.
    read += (program.QH7on ? 1 : 0) + (program.GlobalsON.get() ? 1 : 0) + (program.QH7_Data.get().has_value() ? 1 : 0);
    read += program.LayFXMode[0] + program.P_VersionMj + program.P_VersionMn;
    // The name is read both as the field pName and through ProgramName(), so both ways have to
    // stay readable.
    read += static_cast<int>(program.pName.size() + program.ProgramName().size()) + program.ProgramLayerNo;
    read += program.ProgramCatM + program.ProgramCatS + program.LayerCatM[0] + program.LayerCatS[0];
    read += static_cast<int>(program.Notes.size());
    (void)section;
#if ZR5_ROUTE == 1
    program.DAT_I = section;
#elif ZR5_ROUTE == 2
    // Changes one byte inside the info block, where route 1 replaces the block as a whole.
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
#elif ZR5_ROUTE == 13
    program.QH7on = true;
#elif ZR5_ROUTE == 14
    program.QH7on.write({}) = true;
#elif ZR5_ROUTE == 15
    program.QH7_Data = platform::ByteBuffer(92);
#elif ZR5_ROUTE == 16
    // Empties the holder, so has_value() would then be false; that differs from holding a block of
    // size 0.
    program.QH7_Data.write({}).reset();
#elif ZR5_ROUTE == 17
    program.GlobalsON = true;
#elif ZR5_ROUTE == 18
    program.GlobalsON.write({}) = true;
#elif ZR5_ROUTE == 19
    program.LayFXMode[0] = 1;
#elif ZR5_ROUTE == 20
    program.LayFXMode.write({})[0] = 1;
#elif ZR5_ROUTE == 21
    program.P_VersionMj = 2;
#elif ZR5_ROUTE == 22
    program.P_VersionMn = 2;
#elif ZR5_ROUTE == 23
    ProgramInEditWrites::putVersion({}, program, 2, 0);
#elif ZR5_ROUTE == 24
    program.pName = "Lead";
#elif ZR5_ROUTE == 25
    // Extends the name already there instead of replacing it: "Lead" would become "Lead 2".
    program.pName.append(" 2");
#elif ZR5_ROUTE == 26
    program.Rename("Lead");
#elif ZR5_ROUTE == 27
    program.ProgramLayerNo = 3;
#elif ZR5_ROUTE == 28
    program.ProgramCatM = 2;
#elif ZR5_ROUTE == 29
    program.ProgramCatS = 2;
#elif ZR5_ROUTE == 30
    program.LayerCatM[0] = 1;
#elif ZR5_ROUTE == 31
    program.LayerCatS[0] = 1;
#elif ZR5_ROUTE == 32
    // A std::string is built first, so the assignment is given that type; route 33 hands a literal
    // to what write({}) returns.
    program.Notes = std::string("notes");
#elif ZR5_ROUTE == 33
    program.Notes.write({}) = "notes";
#endif
    return read;
}
