#include "editing/setup/base/setup_eq_send.h"

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "editing/core/state/editing_state.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/setup/setup_eq_send_hold.h"
#include "platform/dialogs/problem.h"

namespace SetupEqSend {

namespace {

GatheredSend& timer() { return editingState().TimerEQ; }

// The whole effect block of the setup in edit, echoed into the receive path. Nothing is given that
// the model could refuse; what the send meets is told on the notice channel.
void sendBlock() {
    if (!MIDI_Module::OnLine()) return;
    platform::notify(Sent_Module::Send_Edit_SetupFX({}, DumpFrame::kStatusEdit, true));
}

class Hold final : public SetupEqSendHold::SendHold {
public:
    bool waiting() const override { return Waiting(); }
};

Hold& hold() {
    static Hold instance;
    return instance;
}

}  // namespace

void Arm() {
    if (!MIDI_Module::OnLine()) return;
    timer().restart(sendBlock);
}

bool Waiting() { return timer().pending(); }

void Flush() { (void)timer().flush(); }  // nothing waiting is nothing to send

bool AskForBlock() {
    if (Waiting()) return false;
    (void)DumpReq_Module::ASK_SETUP_FX(ObjectKinds::kEditBuffer);  // the frame is only kept by transactions
    return true;
}

void Install() { SetupEqSendHold::install(&hold()); }

void Remove() { SetupEqSendHold::install(nullptr); }

}  // namespace SetupEqSend
