/*
 * Ties together, for one object kind, a private buffer bank, the instrument's bank in the shared
 * edit state and the two grids that list them. InitializeLib must come first, since it makes the
 * buffer and fixes the kind that later calls hand to the file, send and pop-up modules. The grids'
 * choices arrive in Cur_obj_Lb and Cur_obj_Bn, where 0 means none, and the write-to and the hover
 * text read them there. Loads, saves, sends and edits return their outcome instead of showing it,
 * and bankGridChanged tells the caller to repaint the bank.
 */
#include "library/object_librarian_model.h"

#include <algorithm>

#include "editing/banks/object_librarian_write.h"
#include "editing/banks/object_popup_menus.h"
#include "files/banks/bank_files.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace ObjectLibrarian {

namespace {

std::string trimmedBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

const PaneKind* paneKind(int kind) {
    auto found = std::find_if(kPaneKinds.begin(), kPaneKinds.end(), [kind](const PaneKind& k) { return k.kind == kind; });
    return found == kPaneKinds.end() ? nullptr : &*found;
}

// The integer division cuts the room to whole rows: a pane of 465 with its grid at 64 leaves 371,
// so 18 rows, and gives 364.
int gridHeightFor(int paneHeight, int gridTop) { return (paneHeight - gridTop - 30) / 20 * 20 + 4; }

Container::Container(CommandModule::ObjectGrid& bankGrid, CommandModule::ObjectGrid& bufferGrid)
    : bankGrid_(bankGrid), bufferGrid_(bufferGrid) {}

// Defined here because deleting LIBOBJ needs the full ZR5Class, which the header only declares.
Container::~Container() = default;

void Container::InitializeLib(int kind) {
    if (Loaded) return;
    LIBOBJ = std::make_unique<ZR5Class>();
    TypeObj = kind;
    Loaded = true;
    if (const PaneKind* row = paneKind(kind)) {
        TypeOfFile = row->fileKind;
        TypeName = row->typeName;
    }
    // Blanks inside TypeName stay: kind 103 gives two of them before "Bank".
    bLab = "ZR5N " + TypeName + " Bank";
}

QSR_FileM_Module::FileDialResult Container::LoadTo_Library(bool ask, const std::string& name) {
    if (!LIBOBJ) return {};
    QSR_FileM_Module::FileDialResult loaded = ZR5_File_Module::LoadTo_Bank_Obj(TypeOfFile, *LIBOBJ, ask, name);
    if (loaded.done) GridShowType_LB(kModeAll);
    return loaded;
}

QSR_FileM_Module::FileDialResult Container::ButSAVE_Click() const {
    return ZR5_File_Module::Save_Bank_Obj(TypeOfFile, true, "");
}

platform::Outcome Container::ButWriteTo_Click() {
    if (!LIBOBJ) return {};
    // Raised before the send and whatever comes of it, so a refused send costs at most a needless
    // repaint.
    if (Cur_obj_Lb >= 1 && Cur_obj_Bn >= 1) bankGridChanged = true;
    return ObjectLibrarianWrite::Send_Obj(TypeObj, *LIBOBJ, Cur_obj_Lb, Cur_obj_Bn);
}

platform::Outcome Container::ButEDIT_Click(int x, int y) {
    ObjectSelect_Module::EditChoice choice = ObjectSelect_Module::PopSubObjEdit(TypeObj, Cur_obj_Bn, x, y);
    if (Cur_obj_Bn > 0) bankGridChanged = true;
    return std::move(choice.outcome);
}

void Container::ButMIDI_Click(int x, int y) const { ObjectSelect_Module::PopSubObjMIDI(TypeObj, Cur_obj_Bn, x, y); }

void Container::GridShowType_BN(int type) {
    bank.GridShowType(type, TypeObj, TypeName, editState().ZR5OBJ, bankGrid_);
    // Cleared last, so a value the grid reports while it is refilled does not survive as the
    // destination.
    Cur_obj_Bn = 0;
}

void Container::GridShowType_LB(int type) { buffer_.GridShowType(type, TypeObj, TypeName, LIBOBJ.get(), bufferGrid_); }

std::string Container::GetCaption_BN(int id, int column) const {
    return cellCaption(TypeObj, editState().ZR5OBJ, id, column);
}

std::string Container::GetCaption_LB(int id, int column) const { return cellCaption(TypeObj, LIBOBJ.get(), id, column); }

std::string Container::HoverText() const {
    if (Cur_obj_Lb == 0) return "Select source from the " + oLab;
    if (Cur_obj_Bn == 0) return "Select destination from the " + bLab;
    const std::string source = trimmedBlanks(GetCaption_LB(Cur_obj_Lb, 1));
    if (source.empty()) return "Selected source is empty";
    const std::string destination = trimmedBlanks(GetCaption_BN(Cur_obj_Bn, 1));
    return "Write " + GetCaption_LB(Cur_obj_Lb, 0) + "  : " + source + " to " + GetCaption_BN(Cur_obj_Bn, 0) +
           "  : " + destination;
}

}  // namespace ObjectLibrarian
