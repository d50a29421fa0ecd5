#include "midi/protocol/exchange/receive_hooks.h"

#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/windows/effect_transfer_acks.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "model/core/change_hub.h"
#include "model/core/installed_pointer.h"
#include "model/objects/edit_state.h"

namespace {

// An error reply to a request of the dialog's own in the chain in edit of the current channel:
// box A of a copy; the base, then box A of a re-read of one box, or box A or B of a re-read of two.
bool refusesOwnBoxRequest(const platform::ByteBuffer& reply, const EffectTransfer::RecFX& dialog) {
    const auto header = DumpFrame::ReadHeader(reply);
    const EditState& state = editState();
    if (!header || header->domain != DumpFrame::kDomainEffectChain || header->id != 0 ||
        header->mode != state.CUR_CHANNEL || header->instance != state.Cur_Chain) {
        return false;
    }
    const bool base = header->segment == 0;
    const int box = header->segment - DumpFrame::kSegmentFirstBox;
    switch (dialog.FlagX) {
    case EffectTransfer::kCopyBox: return box == dialog.Exchange_A;
    case EffectTransfer::kRequestOneBox: return base || box == dialog.Exchange_A;
    case EffectTransfer::kRequestTwoBoxes: return base || box == dialog.Exchange_A || box == dialog.Exchange_B;
    default: return false;
    }
}

}  // namespace

namespace ReceiveHooks {

void ReplyReceivers::DeviceInq(const ByteBuffer& message) { Identity_Module::DeviceInq(message); }

void ReplyReceivers::ObjectMessage(const ByteBuffer& message) { protocolState().I_O_I.Receive(message); }

void ReplyReceivers::ResetObjectMessages() { ObjectModule::Reset_IOI(); }

void ReplyReceivers::ReceiveROM(const ByteBuffer& text, int id, int domain, int segment, int instance, int status) {
    protocolState().FIFO->ReceiveROM(text, id, domain, segment, instance, status);
}

void ReplyReceivers::ReceiveROM_Alg(const ByteBuffer& text, int id, int domain, int segment, int instance,
                                    int status) {
    protocolState().FIFO->ReceiveROM_Alg(text, id, domain, segment, instance, status);
}

void ReplyReceivers::ReceiveROMCur(const ByteBuffer& text, int id, int domain, int segment, int instance,
                                   int status) {
    protocolState().FIFO->ReceiveROMCur(text, id, domain, segment, instance, status);
}

void ReplyReceivers::Receive_Edit_LayerSumary(int channel, const ByteBuffer& section) {
    FIFOClass& fifo = *protocolState().FIFO;
    if (platform::Outcome taken = fifo.Receive_Edit_LayerSumary(channel, section); !taken) fifo.ReportProblem(taken.text());
}

void ReplyReceivers::Receive_Edit_SetupSumary(const ByteBuffer& section) {
    FIFOClass& fifo = *protocolState().FIFO;
    if (platform::Outcome taken = fifo.Receive_Edit_SetupSumary(section); !taken) fifo.ReportProblem(taken.text());
}

void ReplyReceivers::Receive_Edit_Alg(int channel, int layer, const platform::ByteBuffer& section) {
    FIFOClass& fifo = *protocolState().FIFO;
    if (platform::Outcome taken = fifo.Receive_Edit_Alg(channel, layer, section); !taken) {
        fifo.ReportProblem(taken.text());
    }
}

platform::Outcome ReplyReceivers::Receive_Edit_FX_Chain(const platform::ByteBuffer& section, int chain) {
    return protocolState().FIFO->Receive_Edit_FX_Chain(section, chain);
}

platform::Outcome ReplyReceivers::Receive_Edit_FX_ChainBox(const platform::ByteBuffer& section, int box) {
    return protocolState().FIFO->Receive_Edit_FX_ChainBox(section, box);
}

void ReplyReceivers::ReceiveROM_FXBox(const ByteBuffer& text, int id, int domain, int segment, int instance,
                                      int status) {
    protocolState().FIFO->ReceiveROM_FXBox(text, id, domain, segment, instance, status);
}

void ReplyReceivers::ReceiveROM_FXChain(const ByteBuffer& text, int id, int domain, int segment, int instance,
                                        int status) {
    protocolState().FIFO->ReceiveROM_FXChain(text, id, domain, segment, instance, status);
}

void ReplyReceivers::ReceiveROM_FXChainBox(const ByteBuffer& text, int id, int domain, int segment, int instance,
                                           int status) {
    protocolState().FIFO->ReceiveROM_FXChainBox(text, id, domain, segment, instance, status);
}

void AcknowledgementHandlers::Receive_ACK(const platform::ByteBuffer& reply) { Error_Handlers::Receive_ACK(reply); }

void AcknowledgementHandlers::EffectTransferAck(const platform::ByteBuffer& reply) {
    EffectTransfer::RecFX* dialog = changeHub().view<EffectTransfer::RecFX>();
    if (!dialog) return;
    switch (dialog->FlagX) {
    case EffectTransfer::kMoveBoxes: Error_Handlers::Handle_Err_ExchangeFX(reply, dialog->Exchange_FXBox(), *dialog); break;
    case EffectTransfer::kPasteBoxSent: Error_Handlers::Handle_Err_Paste_BaseFX(reply, dialog->Copy_FXBox(), *dialog); break;
    case EffectTransfer::kPasteBaseSent: Error_Handlers::Handle_Err_BoxPasted_FX(reply, dialog->Copy_FXBox(), *dialog); break;
    default: break;
    }
}

bool AcknowledgementHandlers::EffectTransferRefused(const platform::ByteBuffer& reply, const std::string& why) {
    EffectTransfer::RecFX* dialog = changeHub().view<EffectTransfer::RecFX>();
    if (!dialog) return false;
    const int operation = dialog->FlagX;
    if (operation != EffectTransfer::kMoveBoxes && operation != EffectTransfer::kPasteBoxSent &&
        operation != EffectTransfer::kPasteBaseSent) {
        // A refused box request of a copy or a re-read ends its wait (and goes on to a transaction
        // that may wait for it too).
        if (refusesOwnBoxRequest(reply, *dialog)) dialog->Refused(why);
        return false;
    }
    const Error_Handlers::BoxBuffer& steps =
        operation == EffectTransfer::kMoveBoxes ? dialog->Exchange_FXBox() : dialog->Copy_FXBox();
    if (!Error_Handlers::CompareERR(reply, steps.Err_Mess_A) && !Error_Handlers::CompareERR(reply, steps.Err_Mess_B) &&
        !Error_Handlers::CompareERR(reply, steps.Err_Mess_Base)) {
        return false;
    }
    dialog->SetStat(why);
    dialog->ReceiveFX(0, 0, 0);
    return true;
}

bool AcknowledgementHandlers::SendSpoolON() const { return protocolState().SendSpoolON; }

void AcknowledgementHandlers::SpoolAcknowledged(const platform::ByteBuffer& reply) {
    if (const auto entry = protocolState().spoolReplies.acknowledged) entry(reply);
}

void AcknowledgementHandlers::SpoolError(const platform::ByteBuffer& reply) {
    if (const auto entry = protocolState().spoolReplies.error) entry(reply);
}

void AcknowledgementHandlers::ACK_ACTION(int id, int domain, int mode, int segment, int instance, int status) {
    Opcode_Module::ACK_ACTION(id, domain, mode, segment, instance, status);
}

namespace {

// The one installed, else the default.
template <class Hook>
Hook& installedOrDefault() {
    static Hook fallback;
    Hook* installed = InstalledPointer<Hook>::get();
    return installed != nullptr ? *installed : fallback;
}

}  // namespace

ReplyReceivers& replyReceivers() { return installedOrDefault<ReplyReceivers>(); }
AcknowledgementHandlers& acknowledgementHandlers() { return installedOrDefault<AcknowledgementHandlers>(); }
void installReplyReceivers(ReplyReceivers* receivers) { InstalledPointer<ReplyReceivers>::install(receivers); }
void installAcknowledgementHandlers(AcknowledgementHandlers* handlers) {
    InstalledPointer<AcknowledgementHandlers>::install(handlers);
}

ReceiveDisplay& receiveDisplay() { return receiveDisplayInFront(); }

}  // namespace ReceiveHooks
