// The effect chain in edit received from the instrument: its base and its boxes go into the chain
// models, the open effect windows show them, and the effect transfer dialog takes its next step
// from them.

#include <string>

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "midi/protocol/receivers/fifo_receivers.h"
#include "model/core/change_hub.h"
#include "model/core/value_write_keys.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/effect_preset_names.h"

using platform::ByteBuffer;
using platform::Outcome;
using namespace EffectTransfer;

class value_writers::ChainReceive {
public:
    static value_write_keys::ChainsInEdit key() { return {}; }
};

namespace EffectTransfer {

void FillEntry(BoxEntries& buffer, int entry, int box) {
    if (entry < 0 || entry > 1 || box < 0 || box >= FXChainClass::kBoxes) return;
    if (!editState().ZR5Chain.contains(editState().Cur_Chain)) return;
    const FXChainClass& chain = editState().ZR5Chain(editState().Cur_Chain);
    const auto e = static_cast<std::size_t>(entry);
    const auto b = static_cast<std::size_t>(box);
    buffer.FromBX[e] = box;
    buffer.FID[e] = chain.FXID[b];
    buffer.NameX[e] = FXPresetNamesModule::FXPresetName(chain.FXID[b]);
    buffer.DATAX[e] = chain.DAT_X[b];
}

}  // namespace EffectTransfer

namespace Copy_Module {

// The buffer is reached through its parts declared here (BoxEntries, Error_Handlers::BoxBuffer).
void Copy_FXBox_Fun(FXBoxObjClass& copy, int box) {
    BoxEntries& entries = copy;
    Error_Handlers::BoxBuffer& kept = copy;
    entries = {};
    kept.Err_Mess_A.reset();
    kept.Err_Mess_B.reset();
    kept.Err_Mess_Base.reset();
    FillEntry(entries, 0, box);
}

}  // namespace Copy_Module

namespace {

// What the user reads of a box refused for its length.
std::string boxLengthText(int box, std::size_t got, std::size_t expected) {
    const std::size_t off = got < expected ? expected - got : got - expected;
    return "Box " + std::to_string(box + 1) + " of the effect chain in edit came " + std::to_string(off) +
           (off == 1 ? " byte " : " bytes ") + (got < expected ? "short" : "long") + " (" + std::to_string(got) +
           " bytes where its data gives " + std::to_string(expected) + ") and was not taken: the box keeps what it "
           "held.";
}

RecFX* shownDialog() { return changeHub().view<RecFX>(); }

// Whether the dialog's operation waits for the box: a move or a re-read of two boxes for either
// of its boxes, a copy or a re-read of one for box A, a plain receive for any; a paste goes on
// with acknowledgements.
bool waitsFor(const RecFX& dialog, int box) {
    switch (dialog.FlagX) {
    case kMoveBoxes:
    case kRequestTwoBoxes: return box == dialog.Exchange_A || box == dialog.Exchange_B;
    case kCopyBox:
    case kRequestOneBox: return box == dialog.Exchange_A;
    case kPasteBoxSent:
    case kPasteBaseSent:
    case kPaste: return false;
    default: return true;
    }
}

// The dialog waits for the box itself (with its own time-out), so the request leaves the receive
// object's transaction, and whatever else it waits for, alone.
void askBox(int box) {
    (void)DumpReq_Module::ASK_FX_CHAINBOX(0, editState().CUR_CHANNEL, box, editState().Cur_Chain);
}

}  // namespace

// The base goes into the model of the chain the reply names, which becomes the chain in edit.
Outcome FIFOReceivers::Receive_Edit_FX_Chain(const ByteBuffer& data, int chain) {
    if (!editState().ZR5Chain.contains(chain)) return {};  // no model holds it
    FXChainClass& model = editState().ZR5Chain.write(value_writers::ChainReceive::key(), chain);
    Taken taken = model.SetChain(value_writers::ChainReceive::key(), data, chain);
    if (!taken) return taken.problems;
    const std::string name = model.ChainName();
    if (ModulationWindowListens()) {
        ShowModulationRows();
        return taken.problems;
    }
    ShowChainName(chain);
    RecFX* dialog = shownDialog();
    if (!dialog) return taken.problems;
    dialog->SetStat("Base: " + name);
    switch (dialog->FlagX) {
    case kMoveBoxes:
    case kRequestTwoBoxes:
    case kRequestOneBox: askBox(dialog->Exchange_A); break;
    case kPaste: {
        dialog->FlagX = kPasteBoxSent;
        Error_Handlers::BoxBuffer& steps = dialog->Copy_FXBox();  // its steps are defined with the sends
        steps.Paste_Send_Box();
        break;
    }
    default: break;  // a plain receive only shows the base
    }
    return taken.problems;
}

// A box whose section is not as long as its block says is refused whole: its bytes would stand
// shifted or cut in the box, and a save or write would pass them on.
Outcome FIFOReceivers::Receive_Edit_FX_ChainBox(const ByteBuffer& data, int box) {
    if (!editState().ZR5Chain.contains(editState().Cur_Chain)) return {};
    if (const FXChainClass::SegmentLength length = FXChainClass::BoxSegmentLength(data); !length.whole()) {
        const std::string why = boxLengthText(box, length.got, length.expected);
        if (RecFX* dialog = shownDialog(); dialog && waitsFor(*dialog, box)) dialog->Refused(why);
        return Outcome::failed(why);
    }
    FXChainClass& model = editState().ZR5Chain.write(value_writers::ChainReceive::key(), editState().Cur_Chain);
    if (Outcome taken = model.SetChainBox(value_writers::ChainReceive::key(), data, box); !taken) return taken;
    RecFX* dialog = shownDialog();
    if (!dialog) return {};
    dialog->SetStat("Receiving FX Box: " + std::to_string(box + 1));
    const bool boxA = box == dialog->Exchange_A;
    const bool boxB = box == dialog->Exchange_B;
    switch (dialog->FlagX) {
    case kMoveBoxes:
        if (boxA) {
            FillEntry(dialog->Exchange_FXBox(), 0, box);
            askBox(dialog->Exchange_B);
        } else if (boxB) {
            FillEntry(dialog->Exchange_FXBox(), 1, box);
            dialog->Action();
        }
        return {};
    case kRequestTwoBoxes:
        if (boxA) {
            askBox(dialog->Exchange_B);
        } else if (boxB) {
            dialog->Action();
        }
        return {};
    case kCopyBox:
        if (boxA) {
            Copy_Module::Copy_FXBox_Fun(dialog->Copy_FXBox(), box);
            dialog->Action();
        }
        return {};
    case kRequestOneBox:
        if (boxA) dialog->Action();
        return {};
    case kPasteBoxSent:
    case kPasteBaseSent:
    case kPaste:
        return {};  // a paste goes on with acknowledgements, not with box replies
    default:
        // A plain receive of the chain ends with its last box; a box operation ends only with the
        // boxes it asked for, so a box reply it did not ask for never closes it half done.
        if (box == model.NoOfBoxes() - 1) dialog->Close();
        return {};
    }
}
