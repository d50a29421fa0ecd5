/*
 * Decides which copy of a program describes a channel and builds the display texts from it. The
 * shared ProgramInEditOf holds, per channel, the id for which the program in edit was last shown;
 * ProgramOnChannel compares it with CUR_Prg to choose between that program and the store's copy.
 * ProgramInEditShown sets the record and StoredProgramChanged clears it, so these two steer what
 * the caption and title functions return.
 */
#include "editing/program/display/program_on_channel.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/program/program_categories.h"
#include "params/labels/bank_number_text.h"

namespace ProgramDisplay {

namespace {

const std::string kOrganTitleMark = "     -QH7-";

bool validChannel(int channel) { return channel >= 0 && channel < ObjectKinds::kChannels; }

ShownProgram fromProgramInEdit(int id, const ZR5ProgClass& program) {
    return {id, true, ShownName::of(program.ProgramName()), program.ProgramCatM, program.ProgramCatS,
            program.ProgramLayerNo, program.QH7on};
}

}  // namespace

ShownProgram StoredProgram(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    // The order matters: the store is indexed only after the null, lower bound and contains tests
    // have passed.
    if (store == nullptr || id < 1 || !store->Program.contains(id) || !store->Program[id].OK()) {
        ShownProgram unknown;
        // The id is kept although nothing else is known, because the captions still derive the
        // bank and number text from it.
        unknown.id = id;
        return unknown;
    }
    const ObjProgramClass& program = store->Program[id];
    return {id, true, ShownName::of(program.Name()), program.CatM(), program.CatS(), program.FUN_Layer_Count(),
            program.QH7on()};
}

ShownProgram ProgramOnChannel(int channel) {
    if (!validChannel(channel)) return {};
    const auto c = static_cast<std::size_t>(channel);
    const int id = editState().CUR_Prg[c];
    const ZR5ProgClass* edit = editState().ZR5EDIT[c].get();
    // An empty record equals no id. With 12 recorded and 40 now on the channel, the test fails and
    // the store's copy of 40 is used.
    if (edit != nullptr && editingState().ProgramInEditOf[c] == id) return fromProgramInEdit(id, *edit);
    return StoredProgram(id);
}

void StoredProgramChanged(int id) {
    // Several channels can hold the same id, so the loop does not stop at the first match; the
    // reference makes the reset reach the shared state.
    for (std::optional<int>& shown : editingState().ProgramInEditOf) {
        if (shown == id) shown.reset();
    }
}

void ProgramInEditShown(int channel) {
    if (!validChannel(channel)) return;
    const auto c = static_cast<std::size_t>(channel);
    // Takes the id on the channel at this moment, so CUR_Prg must already be up to date when this
    // is called.
    editingState().ProgramInEditOf[c] = editState().CUR_Prg[c];
}

LcdCaptions ChannelProgramLcd(int channel) {
    const ShownProgram p = ProgramOnChannel(channel);
    const std::string place = ZR5_Program_Setup_Module::BANKNOPROGNO(p.id);
    if (!p.known) return {"", {place, "", "", ""}};
    return {p.name,
            {place + p.name, Program_Banks_Module::CategoryPrg_M(p.mainCategory),
             Program_Banks_Module::CategoryPrg_S(p.mainCategory, p.subCategory),
             p.organ ? kOrganMark : "Layers: " + std::to_string(p.layers)}};
}

std::string ChannelProgramTitle(int channel) {
    const ShownProgram p = ProgramOnChannel(channel);
    const std::string place = ZR5_Program_Setup_Module::BANKNOPROGNO(p.id);
    if (!p.known) return place;
    return place + p.name + (p.organ ? kOrganTitleMark : "");
}

}  // namespace ProgramDisplay
