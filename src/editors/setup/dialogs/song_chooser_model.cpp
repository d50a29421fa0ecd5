/*
 * Lists songs in a grid and writes the id of the chosen one into the target named by the tag.
 * ShowMe must set the tag, channel and zone first, because writeTarget reads them at each choice.
 * A choice runs through SelectObject, which records the id, writes the target and composes the
 * status line; the pop-up works on the id recorded last. The model draws nothing: its owner copies
 * title, captions and status to the screen afterwards.
 */
#include "editors/setup/dialogs/song_chooser_model.h"

#include "codec/object_kinds.h"
#include "editing/core/state/editing_state.h"
#include "editors/setup/dialogs/setup_chooser_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace SongChooser {

namespace {

// Returns a pointer into the store, or null when there is no store or no song under the id, so
// callers must test it before use.
const ObjSongClass* song(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Song.contains(id)) return nullptr;
    return &store->Song[id];
}

}  // namespace

SongSelectModel::SongSelectModel(CommandModule::ObjectGrid& grid)
    : popEdit(&ObjectSelect_Module::PopSubObjEdit), grid_(grid) {}

void SongSelectModel::ShowMe(const std::string& tag, int channel, int zone, int bank, int number) {
    TypeX = tag;
    MyChannel = channel;
    C_Layer = zone;
    MBn = bank;
    MPr = number;
    if (tag == "SSSR") title = "Select Song for Riff (Zone " + std::to_string(zone + 1) + " )";
    if (tag == "PRGR") title = "Select Song for Program";
    if (tag == "MSTS") title = "Select Song for Master Default Sequence";
}

// GridMode and modeCaption describe the view that comes next, not the one shown. From 0 the list
// holds the found songs and GridMode becomes 1 with "A...Z"; then 2 with "All"; then 0 with
// "Found".
void SongSelectModel::GridShowType(int view) {
    switch (view) {
        case 0:
            CommandModule::FillList_Object(kSongKind, grid_, editingState().SortList, "Found:", false);
            modeCaption = "A...Z";
            GridMode = 1;
            break;
        case 1:
        case 99:
            CommandModule::FillList_Object(kSongKind, grid_, editingState().SortList, "Sorted A...Z:", true);
            modeCaption = "All";
            GridMode = 2;
            break;
        case 2:
            grid_.ChangeMode(0, {0}, kAllSongs, "All Songs:");
            modeCaption = "Found";
            GridMode = 0;
            break;
        default: break;
    }
}

bool SongSelectModel::writeTarget(int id) {
    if (TypeX == "SSSR") {
        StSVirPRGCont* control = New_SetupModule::setupControl(kRiffSong);
        // The range is checked before the write, so the caller learns from false that the target
        // kept its value.
        if (control == nullptr || id < control->Min || id > control->Max) return false;
        control->PutValue(0, C_Layer, id);
        return true;
    }
    if (TypeX == "PRGR") {
        StSVirPRGCont& control = parameterState().STSCOM[static_cast<std::size_t>(kProgramSong)];
        if (id < control.Min || id > control.Max) return false;
        // The program's song is addressed by channel, whereas the riff song above is addressed by
        // zone.
        control.PutValue(MyChannel, 0, id);
        return true;
    }
    if (TypeX == "MSTS") return SetupChooser::PutMasterValue(kMasterDefaultSequence, id);
    return false;
}

bool SongSelectModel::SelectObject(int id) {
    // Splits the id into bank and number of 128 each: id 300 gives bank 2 and number 44.
    MBn = id / 128;
    MPr = id - 128 * MBn;
    Cur_Obj = id;
    const bool taken = writeTarget(id);
    // The status line follows the chosen id even when the target refused it; ids outside the
    // listed range leave the old text.
    if (id >= 0 && id <= ObjectKinds::kListedLastId) status = StatusText(id);
    return taken;
}

std::string SongSelectModel::StatusText(int id) {
    const ObjSongClass* s = song(id);
    const int size = s == nullptr ? 0 : static_cast<int>(s->DATA.size());
    const std::string name = s == nullptr ? std::string() : s->Name();
    return name + "     ( size:" + std::to_string(size - ObjectKinds::kNameLength) + " )";
}

std::string SongSelectModel::SnGrid_GetCaption(int id, int column) const {
    switch (column) {
        case 0: return std::to_string(id);
        case 1: {
            const ObjSongClass* s = song(id);
            return s == nullptr ? std::string() : s->Name();
        }
        default: return {};
    }
}

platform::Outcome SongSelectModel::SnGrid_Pop(int x, int y) {
    if (!popEdit) return {};
    ObjectSelect_Module::EditChoice choice = popEdit(kSongKind, Cur_Obj, x, y);
    // Only a paste that succeeded chooses the row again, which also writes its id to the target
    // once more.
    if (choice.item == ObjectSelect_Module::kPaste && choice.outcome) {
        gridChanged = true;
        (void)SelectObject(Cur_Obj);
    } else if (choice.item == ObjectSelect_Module::kDelete) {
        // A deleted song must leave the list, so the list is built afresh, sorted by name whatever
        // view was shown before.
        GridShowType(99);
        gridChanged = true;
    }
    return choice.outcome;
}

}  // namespace SongChooser
