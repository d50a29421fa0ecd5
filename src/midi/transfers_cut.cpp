#include "midi/transfers_cut.h"

#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/pending_delete.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/store_answer.h"
#include "midi/transfer/spool/send_spool.h"

namespace TransfersCut {

void InstrumentGone() {
    const std::string& why = RequestTransaction::kPortGoneText;
    protocolState().I_O_I.Cut(why);
    // The receive object may be replaced while its caller hears of the end: it is held meanwhile.
    if (const std::shared_ptr<FIFOClass> fifo = protocolState().FIFO; fifo && fifo->AwaitingReply()) {
        fifo->FailTransaction(why);
    }
    if (protocolState().SendSpoolON) Write_Module::CurrentSpool().Halt(why);
    if (PendingDelete::Waiting()) PendingDelete::Cut(why);
    StoreAnswer::CutAll(why);
    // Who is there is asked again when a port comes back; an answer from the port that went is
    // no longer awaited, lest it put the program on line after its port (or the server) is gone.
    Identity_Module::ForgetRequest();
}

}  // namespace TransfersCut
