/*
 * Pastes one effect box by loading it into entry 0 of a box buffer and calling SendBox on that
 * buffer: the shared clipboard on line, a local buffer off line.
 */
#include "editing/effects/box_paste.h"

#include <utility>

#include "editing/effects/box_transfer.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"

namespace BoxPaste {

namespace {

using EffectTransfer::FXBoxObjClass;

// Entry 0 of a box buffer, which a paste sends.
Box takeEntry(FXBoxObjClass& buffer) {
    return {buffer.FromBX[0], buffer.FID[0], std::move(buffer.NameX[0]), std::move(buffer.DATAX[0])};
}

void putEntry(FXBoxObjClass& buffer, Box box) {
    buffer.FromBX[0] = box.from;
    buffer.FID[0] = box.fxid;
    buffer.NameX[0] = std::move(box.name);
    buffer.DATAX[0] = std::move(box.block);
}

}  // namespace

void PasteOnLine(Box box, int target) {
    BoxTransfer::Transfer* transfer = BoxTransfer::installed();
    if (transfer == nullptr) return;
    FX_Module::FXCHANGED() = true;
    // Read before Copy_FXBox(), which creates the clipboard when there is none; asked afterwards,
    // this would be true every time.
    const bool hadClipboard = transfer->CopyBuffer() != nullptr;
    FXBoxObjClass& clipboard = transfer->Copy_FXBox();
    // Moves the name and block out, so entry 0 holds no dependable content until the next line
    // fills it.
    Box kept = takeEntry(clipboard);
    putEntry(clipboard, std::move(box));
    clipboard.SendBox(target);  // returns once the transfer dialog has closed
    if (hadClipboard) putEntry(clipboard, std::move(kept));
}

void PasteOffLine(Box box, int target) {
    FX_Module::FXCHANGED() = true;
    FXBoxObjClass local;
    putEntry(local, std::move(box));
    local.SendBox(target);
}

}  // namespace BoxPaste
