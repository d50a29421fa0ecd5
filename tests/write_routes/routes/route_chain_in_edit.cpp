// A window file writes a chain in edit: a chain slot reached for writing (by index or call, kept by
// reference or pointer and written later), a value of a chain model (the window's own copy too),
// a chain model's writing method, a value stored into a chain by the rack, panel or modulation
// stores or the chain editing's own writer, or a chain slot or all of them emptied, or the slots
// moved whole.
#include <string>
#include <utility>

#include "editing/effects/effect_chain_editing.h"
#include "editors/program/organ/organ_editor_window.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/chains_in_edit/effect_rack_store.h"
#include "model/objects/edit_state.h"
#include "params/effects/effect_base_application.h"
#include "params/effects/effect_value_store.h"
#include "params/effects/effects_state.h"

// ZR5_ROUTE picks at most one write for a build, while the reads above the branches are compiled
// in every build. Left undefined, it counts as 0 in the conditions and only the reads remain.
int windowWrites() {
    // Held by a reference that is not const, so nothing in this declaration itself stands in the
    // way of the routes that write through it.
    auto& chains = editState().ZR5Chain;
    const FXChainClass& shown = chains[3];
    // A copy in the window's own hands: the routes on it try the model's members and methods
    // without reaching a slot.
    FXChainClass own = chains(4);
    const platform::ByteBuffer segment;
    // The reads touch the same members that the routes below write, so a build of one route
    // differs from the plain one by its write alone.
    int read = shown.FXID[0] + shown.DAT_C.u8(201) + shown.DAT_X[0].u16(2) + shown.NoOfBoxParam[1] + shown.FXAlg[2];
    read += shown.POffset[3] + static_cast<int>(shown.AlgCat[0].size() + shown.ChainBox[0].size());
    read += static_cast<int>(shown.FXBOXNAME[0].size()) + shown.ModExists[0] + shown.ModNo[1] + shown.ModAdj[2];
    read += shown.ModSrc[3] + shown.ModDph[4] + static_cast<int>(shown.Chain.size()) + (shown.ROM ? 1 : 0);
    read += shown.NoOfBoxes() + static_cast<int>(shown.ChainName().size() + shown.BaseSegment().size());
    // The boxes are taken by const reference, since the copy itself is not const.
    for (const platform::ByteBuffer& box : own.DAT_X) read += static_cast<int>(box.size());
    read += editState().STS_FXR[3][12] + effectsState().STS_FXF[122];
    (void)segment;
#if ZR5_ROUTE == 1
    chains[3] = FXChainClass();
#elif ZR5_ROUTE == 2
    (void)chains(3).SetChain(segment, 3);
#elif ZR5_ROUTE == 3
    // Nothing is stored here; binding a slot to a reference that could be written later is the
    // whole route.
    FXChainClass& kept = chains[3];
    (void)kept;
#elif ZR5_ROUTE == 4
    // The same by pointer, with the slot reached by call and chosen by the current chain.
    FXChainClass* kept = &editState().ZR5Chain(editState().Cur_Chain);
    (void)kept;
#elif ZR5_ROUTE == 5
    (void)chains.write({}, 3);
#elif ZR5_ROUTE == 6
    own.FXID[0] = 1;
#elif ZR5_ROUTE == 7
    // Changes a byte inside the buffer, where the next route replaces the buffer whole.
    own.DAT_C.setU8(4, 1);
#elif ZR5_ROUTE == 8
    own.DAT_C = platform::ByteBuffer(500);
#elif ZR5_ROUTE == 9
    own.DAT_X[0].setU16(6, 1);
#elif ZR5_ROUTE == 10
    own.NoOfBoxParam[0] = 1;
#elif ZR5_ROUTE == 11
    own.FXAlg[0] = 1;
#elif ZR5_ROUTE == 12
    own.POffset[0] = 1;
#elif ZR5_ROUTE == 13
    own.AlgCat[0] = "Reverb";
#elif ZR5_ROUTE == 14
    own.ChainBox[0] = segment;
#elif ZR5_ROUTE == 15
    own.FXBOXNAME[0] = "Hall";
#elif ZR5_ROUTE == 16
    own.ModExists[0] = 1;
#elif ZR5_ROUTE == 17
    own.ModNo[0] = 1;
#elif ZR5_ROUTE == 18
    own.ModAdj[0] = 1;
#elif ZR5_ROUTE == 19
    own.ModSrc[0] = 1;
#elif ZR5_ROUTE == 20
    own.ModDph[0] = 1;
#elif ZR5_ROUTE == 21
    own.Chain.clear();
#elif ZR5_ROUTE == 22
    own.ROM = true;
#elif ZR5_ROUTE == 23
    // The braces stand for the first argument without naming its type; the other routes that pass
    // them do the same.
    own.ROM.write({}) = true;
#elif ZR5_ROUTE == 24
    // Goes round the member's own type by casting it to the plain buffer, whose setter is then
    // called.
    static_cast<platform::ByteBuffer&>(own.DAT_C).setU8(4, 1);
#elif ZR5_ROUTE == 25
    (void)own.SetChain(segment, 3);
#elif ZR5_ROUTE == 26
    (void)own.SetChain({}, segment, 3);
#elif ZR5_ROUTE == 27
    (void)own.StoreChainValue(4, 1);
#elif ZR5_ROUTE == 28
    (void)own.SetChainBox(segment, 0);
#elif ZR5_ROUTE == 29
    (void)own.U_Format_FXC(std::string());
#elif ZR5_ROUTE == 30
    // The rack writer takes the chain by pointer, the next route's by reference.
    New_FXModule::StoreRackValue(&own, 0, 0, 1);
#elif ZR5_ROUTE == 31
    (void)New_FXModule::StoreChainRackValue(own, 0, 0, 1);
#elif ZR5_ROUTE == 32
    New_FXModule::StorePanelValue(effect_parameters::kChainParameters[0], 1, &own);
#elif ZR5_ROUTE == 33
    New_FXModule::StoreModulationValue(0, 0, 1, &own);
#elif ZR5_ROUTE == 34
    (void)FXChainEditing::UpdChain(own, 4, 1);
#elif ZR5_ROUTE == 35
    own.DAT_C.write({}).setU8(4, 1);
#elif ZR5_ROUTE == 36
    // This and the next two routes aim at one rack cell, row 3 and column 12: by index, through
    // write, and through keep, which takes the value as its last argument.
    editState().STS_FXR[3][12] = 1;
#elif ZR5_ROUTE == 37
    editState().STS_FXR.write({})[3][12] = 1;
#elif ZR5_ROUTE == 38
    editState().STS_FXR.keep({}, 3, 12, 1);
#elif ZR5_ROUTE == 39
    effectsState().STS_FXF[122] = 1;
#elif ZR5_ROUTE == 40
    effectsState().STS_FXF.write({})[122] = 1;
#elif ZR5_ROUTE == 41
    // The panel writer of route 32 called without a chain.
    New_FXModule::StorePanelValue(effect_parameters::kChainParameters[0], 1);
#elif ZR5_ROUTE == 42
    (void)New_FXModule::APL_FXFUN(shown.DAT_C);
#elif ZR5_ROUTE == 43
    (void)New_FXModule::APL_FXLFO({}, shown.DAT_C);
#elif ZR5_ROUTE == 44
    // Assigns to what the cell function returns, so the write does not index the table here.
    New_FXModule::RackCell(editState().STS_FXR, 3, 12) = 1;
#elif ZR5_ROUTE == 45
    New_FXModule::PanelCell(effectsState().STS_FXF, 122) = 1;
#elif ZR5_ROUTE == 46
    chains.clear(3);
#elif ZR5_ROUTE == 47
    // Empties the slot of the current chain, reached through the edit state and not through the
    // reference above.
    editState().ZR5Chain.unmake(editState().Cur_Chain);
#elif ZR5_ROUTE == 48
    chains.clearAll();
#elif ZR5_ROUTE == 49
    // Replaces all the slots at once with a newly made array.
    chains = ObjectArray<FXChainClass>(Declaration_Module::kLastChainSlot);
#elif ZR5_ROUTE == 50
    // Writes no slot by name, but moving from the array hands its contents to a local one that
    // ends with this function.
    ObjectArray<FXChainClass> taken(std::move(chains));
#endif
    // Returning the sum gives the reads a use in every build.
    return read;
}
