// A window file writes the program in edit's layer, table, arpeggiator, pad or algorithm blocks, or
// takes a stored program into it, beside the parameter store; it may read them.
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"

// Reads the sizes and some contents of the block members of the first program in edit, then makes
// at most one write, chosen at compile time by ZR5_ROUTE. An empty block and a default-built
// stored program serve as the sources, so the routes need no real data. The returned sum is taken
// before the write.
int windowWrites() {
    ZR5ProgClass& program = *editState().ZR5EDIT[0];
    const platform::ByteBuffer block;
    const ObjProgramClass stored;
    int read = static_cast<int>(program.Alg_Data[1].size() + program.DAT_VPS.size() + program.Alg_Data.size());
    read += static_cast<int>(program.DAT_ARP.size() + program.DAT_PAD.size()) + (program.DAT_VPS.empty() ? 0 : program.DAT_VPS.get().u8(0));
    // Binding to a plain const ByteBuffer reference checks that DAT_VPS can still be passed where
    // a readable buffer is expected.
    const platform::ByteBuffer& table = program.DAT_VPS;
    read += static_cast<int>(table.size());
    (void)block;
    (void)stored;
#if ZR5_ROUTE == 1
    // Replaces one element of Alg_Data, reached by index; route 2 reaches the same element through
    // write({}).
    program.Alg_Data[1] = block;
#elif ZR5_ROUTE == 2
    program.Alg_Data.write({})[1] = block;
#elif ZR5_ROUTE == 3
    (void)program.CopyFrom_Obj(stored);
#elif ZR5_ROUTE == 4
    (void)program.CopyFrom_Obj({}, stored);
#elif ZR5_ROUTE == 5
    (void)program.Set_Layer(0, block);
#elif ZR5_ROUTE == 6
    (void)program.Set_Layer({}, 0, block);
#elif ZR5_ROUTE == 7
    (void)program.Unpack_Layer(0, block);
#elif ZR5_ROUTE == 8
    (void)program.CopyFrom_Layer(0, block);
#elif ZR5_ROUTE == 9
    program.CopyFrom_VPS(block);
#elif ZR5_ROUTE == 10
    program.CopyFrom_VPS({}, block);
#elif ZR5_ROUTE == 11
    (void)program.Unpack_VPTB(block);
#elif ZR5_ROUTE == 12
    program.CopyFrom_ARP(block);
#elif ZR5_ROUTE == 13
    program.CopyFrom_PAD(block);
#elif ZR5_ROUTE == 14
    program.DAT_VPS = block;
#elif ZR5_ROUTE == 15
    program.DAT_VPS.write({}).setU8(10, 1);
#elif ZR5_ROUTE == 16
    program.DAT_VPS.get().setU8(10, 1);
#elif ZR5_ROUTE == 17
    program.DAT_ARP = block;
#elif ZR5_ROUTE == 18
    program.DAT_ARP.get().setU8(0, 1);
#elif ZR5_ROUTE == 19
    program.DAT_PAD = block;
#elif ZR5_ROUTE == 20
    // The cast asks for a reference that can be written through, so a conversion to a const buffer
    // would not satisfy it.
    static_cast<platform::ByteBuffer&>(program.DAT_PAD).setU8(0, 1);
#endif
    return read;
}
