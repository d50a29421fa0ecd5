#include "editors/effects/choosers/box_picker_model.h"

#include <utility>

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/effects/box_operations.h"
#include "editing/effects/box_paste.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "model/core/shown_name.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_effect_chain.h"

namespace BoxPickerModel {

namespace {

using platform::Outcome;

constexpr int kLastBox = ObjectKinds::kEffectBoxes - 1;

const ObjFXChainClass* storedChain(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id < 1 || id > ObjectKinds::kListedLastId || !store->FXXChain.contains(id)) return nullptr;
    return &std::as_const(store->FXXChain)[id];
}

int boxesInEdit() {
    const int chain = editState().Cur_Chain;
    return editState().ZR5Chain.contains(chain) ? std::as_const(editState().ZR5Chain)[chain].NoOfBoxes() : 0;
}

}  // namespace

void WinCopyFXBoxModel::ShowMe(int kind, int chain, int position) {
    Typex = kind;
    CC = chain;
    BoxNo = kind == kInsertAfter ? position + 1 : position;
    title = kind == kInsertAt || kind == kInsertAfter ? kImportTitle : kPasteTitle;
    FromPN.reset();
    Cur_But.reset();
    buttons = {};
    inserted_ = false;
    toldOffLine_ = false;
}

std::string WinCopyFXBoxModel::FXGrid_GetCaption(int id, int column) {
    if (id < 1 || id > ObjectKinds::kListedLastId) return {};
    if (column == 0) return std::to_string(id);
    if (column != 1) return {};
    const ObjFXChainClass* chain = storedChain(id);
    return chain != nullptr && chain->OK() ? ShownName::of(chain->Name()) : std::string();
}

void WinCopyFXBoxModel::FXGrid_ValueChanged(int id, int /*column*/) {
    if (id != 0) GridAction(id);
}

void WinCopyFXBoxModel::GridAction(int id) {
    FromPN = id;
    buttons = {};
    Cur_But.reset();
    const ObjFXChainClass* stored = storedChain(id);
    if (stored == nullptr || !stored->OK()) return;
    ObjFXChainClass chain = *stored;  // reading the boxes fills the object's tables; the store's stays
    if (!chain.Set_Par_Obj()) return;  // damaged, or counting more than 16 boxes
    for (int i = 0; i < chain.Box_Count && i < ObjectKinds::kEffectBoxes; ++i) {
        BoxButton& button = buttons[static_cast<std::size_t>(i)];
        const bool decoded = chain.Set_Par_Box(i);
        button.caption = chain.FXBOXNAME(i);
        button.type = decoded ? chain.ChainMap_Caption(i) : std::string();
        button.visible = true;
    }
}

Outcome WinCopyFXBoxModel::ButAction(int n) {
    if (!FromPN) return Outcome::failed(kSelectChain);
    if (n < 0 || n >= ObjectKinds::kEffectBoxes || !buttons[static_cast<std::size_t>(n)].visible) return {};
    if (BoxNo < 0 || BoxNo > kLastBox) return Outcome::failed(kNoPlaceAfterLast);
    for (BoxButton& button : buttons) button.pressed = false;
    buttons[static_cast<std::size_t>(n)].pressed = true;
    Cur_But = n;
    if ((Typex == kInsertAt || Typex == kInsertAfter) && !inserted_) {
        if (Outcome insert = insertFirst(); !insert) return insert;
    }
    return sendBox(n);
}

// The new box of an import goes in before the first box is sent into it: the instrument inserts it,
// and the chain is read again (the box transfer dialog shows until the chain has arrived). A chain
// that did not grow was not changed, and the chosen box would overwrite another: nothing is sent.
Outcome WinCopyFXBoxModel::insertFirst() {
    if (!InstrumentLink::OnLine()) return Outcome::failed(InstrumentLink::OffLineText(kInsertOffLine));
    const int before = boxesInEdit();
    if (before >= ObjectKinds::kEffectBoxes) return Outcome::failed(kChainFull);
    FX_menu_Module::InsertFX(BoxNo);
    FX_Module::FXCHANGED() = true;
    FX_menu_Module::ReceiveFX(0, 0, 0);
    if (boxesInEdit() <= before) return Outcome::failed(kNotInserted);
    inserted_ = true;
    return {};
}

// Box n of the chosen chain goes to the target position as a fresh box buffer: its number, its
// effect id and its block.
Outcome WinCopyFXBoxModel::sendBox(int n) {
    const ObjFXChainClass* stored = storedChain(*FromPN);
    if (stored == nullptr) return {};
    ObjFXChainClass chain = *stored;
    if (!chain.Set_Par_Obj()) return {};
    BoxPaste::Box box{n, chain.Box_IDno(n), chain.FXBOXNAME(n), chain.GET_BOX(n)};
    if (box.block.empty()) return {};
    if (InstrumentLink::OnLine()) {
        BoxPaste::PasteOnLine(std::move(box), BoxNo);
        return {};
    }
    BoxPaste::PasteOffLine(std::move(box), BoxNo);  // the chain model takes box and base, nothing leaves
    if (toldOffLine_) return {};
    toldOffLine_ = true;
    return Outcome::failed(InstrumentLink::OffLineText(kPastedOffLine));
}

}  // namespace BoxPickerModel
