#pragma once
// The box transfer status dialog's logic (RecFX), without Qt: it runs every transfer of effect
// boxes between the editor and the chain in edit on the instrument, one mode at a time:
//   0    re-read the chain in edit (the box panels ask for its boxes; the last box ends it)
//   110  copy box A into the box clipboard
//   111  exchange boxes A and B (a move), then re-read both (113)
//   113  re-read boxes A and B
//   115  re-read box A
//   117  paste the box clipboard over box B (114: box sent, 116: base sent, then 0)
// While it waits it is a view of the change hub as the EffectTransfer::RecFX the chain receive and
// the acknowledgements reach, so they drive its mode (effect_chain_receive.cpp,
// receive_hooks.cpp). Opening it again while shown switches the shown dialog to the new mode: the
// host shows it modally only once, so no second event loop is nested.
//
// The instrument may stay silent: when no reply comes for kAnswerTimeoutMs after a request, a send
// or a reply, the transfer ends: the dialog closes at once, kNoAnswer goes to the notice channel
// (as every transfer box ends a failure, TransactionWindows::TellEnded), and the chain in edit is
// asked for once more as a plain request (its reply still reaches the chain model). A refused step
// shows the refusal's text while the chain is read again (receive_hooks.cpp); a refused request of
// a box a copy or a re-read asked for, or a damaged box, ends the wait the way a silence does, with
// the refusal's text. The dialog leaves the receive object and its pending transactions alone.
//
// The object lives for the run; the box clipboard and the exchange clipboard live in it.

#include <memory>
#include <optional>
#include <string>

#include "editing/effects/box_transfer_host.h"
#include "editing/effects/box_transfer_views.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "model/views/transfer_window_views.h"

namespace platform {
class Timer;
}

namespace BoxTransfer {

class Transfer final : public EffectTransfer::RecFX, public TransferWindowViews {
public:
    // The transfer window for its lifetime, and the RecFX only while it waits (Waiting): the
    // composition root says which views these are (model/core/window_views.h).
    explicit Transfer(Host& host);
    ~Transfer() override;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;


    // RecFX.ShowMe: sets the mode and boxes, the status line, sends the first request and shows
    // the dialog (switches it when it is shown already).
    void ReceiveFX(int mode, int a, int b) override;
    // The same, as the transfer window the core reaches.
    bool RecFX_ShowMe(int mode, int a, int b) override {
        ReceiveFX(mode, a, b);
        return true;
    }
    void SetStat(const std::string& text) override;
    void Action() override;
    void Close() override;
    void Refused(const std::string& why) override;
    EffectTransfer::FXBoxObjClass& Exchange_FXBox() override;
    EffectTransfer::FXBoxObjClass& Copy_FXBox() override;

    // Escape (key code 27) or a press on the dialog or its status line closes it.
    void Event_KeyDown(int key);
    void Event_MouseDown() { Close(); }

    bool Shown() const { return shown_; }
    // True while a mode waits for the instrument (false once it ended by a time-out).
    bool Running() const { return running_; }
    const std::string& Stat() const { return stat_; }
    // Why the last transfer ended short of its end (the words the notices got); empty while one
    // runs, and after one that reached its end or that the user closed.
    const std::string& Failure() const { return failure_; }
    // The box clipboard, nothing until the first copy.
    const EffectTransfer::FXBoxObjClass* CopyBuffer() const { return copy_.get(); }
    // The time-out fired (tests run it through the timer).
    void TimedOut();

private:
    void armTimeout();
    void endWait();
    void fail(const std::string& why);

    Host& host_;
    bool shown_ = false;
    bool running_ = false;
    std::string stat_ = kFirstStatus;
    std::string failure_;
    std::unique_ptr<EffectTransfer::FXBoxObjClass> copy_;
    std::unique_ptr<EffectTransfer::FXBoxObjClass> exchange_;
    std::unique_ptr<platform::Timer> timeout_;
};

// The transfer attached for the run (installed by its window); nullptr when none.
Transfer* installed();

}  // namespace BoxTransfer
