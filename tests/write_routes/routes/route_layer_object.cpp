// A window file writes a layer of the program in edit beside the parameter store: its values, its
// block or its DSP row, its algorithm's working copy (as a field or rebuilt by the layer's own
// methods), tag, version or name, another layer in its slot or assigned over it, or the layer or
// its program emptied.
#include <memory>

#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

// Sums a wide set of reads from the first layer of the program in edit, then makes at most one
// write, picked at compile time by ZR5_ROUTE. The reads stand outside the #if chain, so they
// compile with whichever route is chosen. A number that matches no branch, such as 12, leaves a
// build that just reads. The sum is returned, which keeps the reads in use and gives the caller a
// value gathered before the write.
int windowWrites() {
    LayerIntClass& layer = *editState().ZR5EDIT[0]->LAY_X[0];
    // Another name for the same layer, not a copy. Being const, it can call const members alone,
    // so DspRow, AO00 and AI07 have to be readable without write access.
    const LayerIntClass& shown = layer;
    const platform::ByteBuffer block;
    int read = layer.DAT_L[7] + shown.DspRow(0).Box[0][1];
    // The empty test comes before byte 0 is read, so an empty block adds 0 to the sum.
    read += static_cast<int>(layer.MLbL.size()) + (layer.MLbL.empty() ? 0 : layer.MLbL.get().u8(0));
    read += layer.A[0] + layer.NoIns[1] + layer.NoOuts[2] + layer.ConnectIN[3][1] + layer.LayerTag;
    for (const std::array<int, 2>& row : layer.ConnectIN) read += row[0];
    read += layer.AlgType + layer.L_VersionMj + layer.L_VersionMn + static_cast<int>(layer.Layer_Name.size());
    read += shown.AO00(1) + shown.AI07(2);
    (void)block;
#if ZR5_ROUTE == 1
    layer.DAT_L[7] = 1;
#elif ZR5_ROUTE == 2
    layer.DAT_L = {};
#elif ZR5_ROUTE == 3
    layer.DAT_L.fill(1);
#elif ZR5_ROUTE == 4
    layer.SETLayer(0, block);
#elif ZR5_ROUTE == 5
    // The empty braces stand for a first argument whose type is not named here; the call compiles
    // only if an overload can build that parameter from an empty list.
    layer.SETLayer({}, 0, block);
#elif ZR5_ROUTE == 6
    layer.DspRow(0).Box[0][1] = 1;
#elif ZR5_ROUTE == 7
    layer.DspRow(0).FunctionByte[0] = 1;
#elif ZR5_ROUTE == 8
    layer.DspRow({}, 0).Box[0][1] = 1;
#elif ZR5_ROUTE == 9
    ModToVP_module::Set_MODS(0, 0, block);
#elif ZR5_ROUTE == 10
    ModToVP_module::Set_MODS({}, 0, 0, block);
#elif ZR5_ROUTE == 11
    ModToVP_module::Set_MODS(layer.DspRow(0), block);
#elif ZR5_ROUTE == 13
    // From here the slot no longer holds the object that layer and shown were bound to. The return
    // needs just the int summed earlier, so neither reference is used again.
    editState().ZR5EDIT[0]->LAY_X[0] = std::make_unique<LayerIntClass>();
#elif ZR5_ROUTE == 14
    editState().ZR5EDIT[0]->LAY_X[0].reset();
#elif ZR5_ROUTE == 15
    *editState().ZR5EDIT[0]->LAY_X[0] = *editState().ZR5EDIT[0]->LAY_X[1];
#elif ZR5_ROUTE == 16
    // Source and target are one object, so this is a self-assignment: it exercises the assignment
    // operator without bringing in another layer's values.
    layer = shown;
#elif ZR5_ROUTE == 17
    layer.Clear();
#elif ZR5_ROUTE == 18
    layer.Clear({});
#elif ZR5_ROUTE == 19
    editState().ZR5EDIT[0]->Clear();
#elif ZR5_ROUTE == 20
    editState().ZR5EDIT[0]->Clear({});
#elif ZR5_ROUTE == 21
    layer.MLbL = block;
#elif ZR5_ROUTE == 22
    layer.MLbL.write({}).setU8(64, 10);
#elif ZR5_ROUTE == 23
    layer.MLbL.get().setU8(64, 10);
#elif ZR5_ROUTE == 24
    layer.Collect_Layer(0).setU8(64, 10);
#elif ZR5_ROUTE == 25
    layer.Constructor();
#elif ZR5_ROUTE == 26
    layer.A[0] = 1;
#elif ZR5_ROUTE == 27
    layer.A.write({})[0] = 1;
#elif ZR5_ROUTE == 28
    layer.NoIns[1] = 2;
#elif ZR5_ROUTE == 29
    layer.NoIns = {};
#elif ZR5_ROUTE == 30
    layer.NoOuts[2] = 1;
#elif ZR5_ROUTE == 31
    layer.ConnectIN[3][1] = 2;
#elif ZR5_ROUTE == 32
    // The auto& binds to the rows themselves, so each one becomes {2, 3} in place; a plain auto
    // would change copies.
    for (auto& row : layer.ConnectIN) row = {2, 3};
#elif ZR5_ROUTE == 33
    layer.LayerTag = 7;
#elif ZR5_ROUTE == 34
    layer.LayerTag.write({}) = 7;
#elif ZR5_ROUTE == 35
    (void)layer.RenameLayer("Lead");
#elif ZR5_ROUTE == 36
    (void)layer.RenameLayer({}, "Lead");
#elif ZR5_ROUTE == 37
    layer.AlgType = 3;
#elif ZR5_ROUTE == 38
    layer.L_VersionMj = 2;
#elif ZR5_ROUTE == 39
    layer.L_VersionMn = 2;
#elif ZR5_ROUTE == 40
    layer.Layer_Name = "Lead";
#elif ZR5_ROUTE == 41
    layer.UnPackAlg(block);
#elif ZR5_ROUTE == 42
    (void)layer.MakeAlg();
#elif ZR5_ROUTE == 43
    layer.AdjConUnpk();
#elif ZR5_ROUTE == 44
    layer.AdjConPk();
#elif ZR5_ROUTE == 45
    (void)layer.PackAlg();
#elif ZR5_ROUTE == 46
    layer.AP[0] = 1;
#endif
    return read;
}
