/*
 * Builds the box menu of the effect chain in edit and carries out the chosen item. PopUpFXChainBev
 * shows the menu and passes the chosen code to RunBoxMenuItem, which checks box and chain before
 * handing over to one operation. Copy and paste work through the installed box transfer and also
 * run off line, whereas inserting, removing and moving need the instrument. Operations that alter
 * the chain set the shared FXCHANGED flag, and those that need a receive go through ReceiveFX.
 */
#include "editing/effects/box_operations.h"

#include "codec/object_kinds.h"
#include "editing/effects/box_transfer.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_status.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "model/core/change_hub.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_chain_addresses.h"
#include "model/views/transfer_window_views.h"
#include "params/control/choosers.h"
#include "platform/dialogs/dialogs.h"

namespace FX_menu_Module {

namespace {

using platform::MenuItem;

// Strips blanks only, not tabs. Text that is empty or all blanks has no first character to keep
// and gives an empty string; " ab " gives first = 1 and a length of 2 - 1 + 1 = 2.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Boxes count from 0 in the code and from 1 on screen: box 0 named "Hall" with "Copy FX " reads
// "Copy FX 1: Hall".
std::string boxCaption(const std::string& what, int box, const std::string& name) {
    return what + std::to_string(box + 1) + ": " + name;
}

// Must hold before ZR5Chain(Cur_Chain) is used: the number lies in the range of chain slots and
// the model holds that chain.
bool chainInEdit() {
    const int chain = editState().Cur_Chain;
    return chain >= 0 && chain <= EffectChainAddresses::kLastProgramSlot && editState().ZR5Chain.contains(chain);
}

// With no chain in edit the count is 0, so exchange and removeBox refuse every box.
int boxCount() { return chainInEdit() ? editState().ZR5Chain(editState().Cur_Chain).NoOfBoxes() : 0; }

// No value means there is nothing to paste, which disables the Paste item; a copy with a blank
// name still counts as a copy.
std::optional<std::string> clipboardName() {
    const BoxTransfer::Transfer* transfer = BoxTransfer::installed();
    const EffectTransfer::FXBoxObjClass* copy = transfer ? transfer->CopyBuffer() : nullptr;
    if (copy == nullptr) return std::nullopt;
    return copy->NameX[0];
}

void markChanged() { FX_Module::FXCHANGED() = true; }

platform::Outcome notConnected() { return platform::Outcome::failed(NotConnectedText()); }

platform::Outcome copyBox(int box) {
    BoxTransfer::Transfer* transfer = BoxTransfer::installed();
    if (transfer == nullptr) return {};
    if (MIDI_Module::OnLine()) {
        ReceiveFX(EffectTransfer::kCopyBox, box, 0);
    } else {
        Copy_Module::Copy_FXBox_Fun(transfer->Copy_FXBox(), box);  // the chain model holds the box
    }
    return {};
}

// Without a copied box this ends quietly and leaves the chain unmarked; otherwise the chain is
// marked changed on line and off line alike.
platform::Outcome pasteBox(int box) {
    BoxTransfer::Transfer* transfer = BoxTransfer::installed();
    if (transfer == nullptr || transfer->CopyBuffer() == nullptr) return {};
    if (MIDI_Module::OnLine()) {
        transfer->Copy_FXBox().SendCopy(box);
    } else {
        transfer->Copy_FXBox().SendBox(box);  // off line the chain model takes box and base
    }
    markChanged();
    return {};
}

platform::Outcome pasteFromOther(int chain, int box) {
    callEach(&Choosers::BoxPicker_ShowMe, kPasteFromOther, chain, box, 0);
    ReceiveFX(EffectTransfer::kRequestOneBox, box, 0);
    return {};
}

// A box inserted or removed at `position` by the instrument: the chain is marked changed and read
// again. Off line nothing is sent.
platform::Outcome changeBoxCount(void (*change)(int), int position) {
    // This check comes first so that a refusal off line leaves the changed flag as it was.
    if (!MIDI_Module::OnLine()) return notConnected();
    change(position);
    markChanged();
    ReceiveFX(0, 0, 0);
    return {};
}

// A position equal to the box count appends: with 3 boxes, inserting after box 2 gives position 3.
platform::Outcome insertAt(int position) {
    if (boxCount() >= ObjectKinds::kEffectBoxes) return {};
    return changeBoxCount(InsertFX, position);
}

// A chain keeps at least one box.
platform::Outcome removeBox(int box) {
    if (boxCount() < 2) return {};
    return changeBoxCount(RemoveFX, box);
}

// Boxes a and a + 1 trade places.
platform::Outcome exchange(int a) {
    // Covers both ends of the chain: moving box 0 up arrives as a = -1, and moving the last of 4
    // boxes down as a = 3, where a + 1 = 4 is no box.
    if (a < 0 || a + 1 >= boxCount()) return {};
    if (!MIDI_Module::OnLine()) return notConnected();
    ReceiveFX(EffectTransfer::kMoveBoxes, a, a + 1);
    markChanged();
    return {};
}

}  // namespace

std::vector<MenuItem> BoxMenu(const std::string& name, int box, int boxCount,
                              const std::optional<std::string>& clipboardName) {
    std::vector<MenuItem> items;
    items.push_back({boxCaption("Copy FX ", box, name), kCopy});
    if (clipboardName) {
        items.push_back({"Paste FX Box " + trimmed(*clipboardName), kPaste});
    } else {
        items.push_back({"Paste FX Box ", kPaste, false});
    }
    items.push_back({"Paste FX Box from other FX Chains", kPasteFromOther});
    items.push_back(platform::kMenuSeparator);
    // A full chain loses both insert items together with their separator, so no two separators
    // follow each other.
    if (boxCount < ObjectKinds::kEffectBoxes) {
        items.push_back({"Insert FX Box before...", kInsertBefore});
        items.push_back({"Insert FX Box after...", kInsertAfter});
        items.push_back(platform::kMenuSeparator);
    }
    items.push_back({boxCaption("Remove FX ", box, name), kRemove, boxCount >= 2});
    items.push_back(platform::kMenuSeparator);
    items.push_back({"Move Up", kMoveUp, box >= 1});
    items.push_back({"Move Down", kMoveDown, box < boxCount - 1});
    return items;
}

platform::Outcome PopUpFXChainBev(const std::string& name, int chain, int box, int /*x*/, int /*y*/) {
    const std::optional<int> chosen = platform::dialogs().popupMenu(BoxMenu(name, box, boxCount(), clipboardName()));
    if (!chosen) return {};
    return RunBoxMenuItem(*chosen, chain, box);
}

// The operations check their limits again and don't rely on the menu's disabled items, so a code
// may also be run without the menu. An unknown code does nothing and counts as success.
platform::Outcome RunBoxMenuItem(int code, int chain, int box) {
    if (box < 0 || box >= ObjectKinds::kEffectBoxes || !chainInEdit()) return {};
    switch (code) {
    case kCopy: return copyBox(box);
    case kPaste: return pasteBox(box);
    case kPasteFromOther: return pasteFromOther(chain, box);
    case kInsertBefore: return insertAt(box);
    case kInsertAfter: return insertAt(box + 1);
    case kRemove: return removeBox(box);
    // exchange takes the upper box of the pair, so moving box 2 up and moving box 1 down both
    // trade boxes 1 and 2.
    case kMoveUp: return exchange(box - 1);
    case kMoveDown: return exchange(box);
    default: return {};
    }
}

void InsertFX(int position) { Master_Module::COM_FXBOXInsert(editState().Cur_Chain, position); }

void RemoveFX(int position) { Master_Module::COM_FXBOXdelete(editState().Cur_Chain, position); }

// The answer of takenByOne is dropped on purpose, so callers don't learn here whether a window
// took the request.
void ReceiveFX(int mode, int a, int b) {
    (void)takenByOne(&TransferWindowViews::RecFX_ShowMe, mode, a, b);
}

// No value means that no receive dialog is attached, which differs from an attached one whose mode
// is 0.
std::optional<int> ShownMode() {
    if (const auto* dialog = changeHub().view<EffectTransfer::RecFX>()) return dialog->FlagX;
    return std::nullopt;
}

std::string NotConnectedText() { return MIDI_OSX_Module::offLineText(kChainNotChanged); }

}  // namespace FX_menu_Module
