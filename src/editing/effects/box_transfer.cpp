#include "editing/effects/box_transfer.h"

#include "editing/core/views/window_transaction.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "params/control/control_keys.h"
#include "platform/events/timer.h"

using EffectTransfer::FXBoxObjClass;

namespace BoxTransfer {

namespace {

using ControlKeys::kEscape;

std::string boxText(int box) { return std::to_string(box + 1); }

// The status line a mode opens with; nothing for the modes that keep the line as it is.
std::optional<std::string> openingStatus(int mode, int a, int b) {
    switch (mode) {
    case EffectTransfer::kCopyBox: return "Copying FX Box " + boxText(a);
    case EffectTransfer::kMoveBoxes: return "Moving Boxes " + boxText(a) + " and " + boxText(b);
    case EffectTransfer::kRequestTwoBoxes: return "Requesting Boxes " + boxText(a) + " and " + boxText(b);
    case EffectTransfer::kRequestOneBox: return "Requesting Box " + boxText(a);
    case EffectTransfer::kPaste: return "Sending Box " + boxText(b);
    default: return std::nullopt;
    }
}

void askChain() {
    (void)DumpReq_Module::ASK_FX_CHAIN(0, editState().CUR_CHANNEL, editState().Cur_Chain);  // not repeated
}

}  // namespace

std::array<KindedView, 2> lifetimeViews(Transfer& transfer) {
    return {{KindedView(static_cast<TransferWindowViews&>(transfer)), KindedView(transfer)}};
}

KindedView waitingView(Transfer& transfer) { return KindedView(static_cast<EffectTransfer::RecFX&>(transfer)); }

Transfer::Transfer(Host& host) : host_(host) { WindowViews<Transfer>::opened(*this); }

Transfer::~Transfer() {
    WindowViews<Transfer, Waiting>::closed(*this);
    WindowViews<Transfer>::closed(*this);
}

void Transfer::ReceiveFX(int mode, int a, int b) {
    // Off line nothing would answer: nothing is asked and nothing waits.
    if (!MIDI_Module::OnLine()) return;
    FlagX = mode;
    if (mode == EffectTransfer::kMoveBoxes) exchange_ = std::make_unique<FXBoxObjClass>();
    Exchange_A = a;
    Exchange_B = b;
    if (!running_) WindowViews<Transfer, Waiting>::opened(*this);
    running_ = true;
    failure_.clear();
    const bool wasShown = shown_;
    shown_ = true;
    // A paste names the box it goes over as the clipboard took it (SendCopy sets ToBX_A).
    const int shownB = mode == EffectTransfer::kPaste ? Copy_FXBox().ToBX_A : b;
    if (const auto status = openingStatus(mode, a, shownB)) SetStat(*status);
    if (mode == EffectTransfer::kCopyBox) {
        (void)DumpReq_Module::ASK_FX_CHAINBOX(0, editState().CUR_CHANNEL, a, editState().Cur_Chain);
    } else {
        askChain();
    }
    armTimeout();
    // A shown dialog goes on in the new mode; one that a reply closed at once is not shown.
    if (wasShown || !shown_) return;
    host_.ShowModal();
}

void Transfer::SetStat(const std::string& text) {
    stat_ = text;
    if (running_) armTimeout();  // the instrument answered
    host_.StatusChanged();
}

void Transfer::Action() {
    if (FlagX != EffectTransfer::kMoveBoxes) return Close();
    FXBoxObjClass& exchange = Exchange_FXBox();
    if (exchange.DATAX[0].empty() || exchange.DATAX[1].empty()) return;
    exchange.Exchange(Exchange_A, Exchange_B);
    armTimeout();
}

void Transfer::Close() {
    endWait();
    if (!shown_) return;
    shown_ = false;
    stat_ = kFirstStatus;
    host_.HideDialog();
}

FXBoxObjClass& Transfer::Exchange_FXBox() {
    if (!exchange_) exchange_ = std::make_unique<FXBoxObjClass>();
    return *exchange_;
}

FXBoxObjClass& Transfer::Copy_FXBox() {
    if (!copy_) copy_ = std::make_unique<FXBoxObjClass>();
    return *copy_;
}

void Transfer::Event_KeyDown(int key) {
    if (key == kEscape) Close();
}

void Transfer::Refused(const std::string& why) {
    if (!running_) return;
    fail(why);
}

void Transfer::TimedOut() {
    if (!running_) return;
    fail(kNoAnswer);
    askChain();
}

// The dialog closes at once and its words go to the notice channel, as every transfer box ends.
void Transfer::fail(const std::string& why) {
    Close();
    failure_ = why;
    TransactionWindows::TellEnded(platform::Outcome::failed(why));
}

void Transfer::armTimeout() {
    timeout_ = platform::makeTimer();
    timeout_->setPeriod(kAnswerTimeoutMs);
    timeout_->setAction([this] { TimedOut(); });
    timeout_->setMode(platform::Timer::Mode::Single);
}

// The mode logic stops: the receive side and the acknowledgements no longer reach the dialog.
void Transfer::endWait() {
    running_ = false;
    if (timeout_) timeout_->setMode(platform::Timer::Mode::Off);
    WindowViews<Transfer, Waiting>::closed(*this);
}

Transfer* installed() { return changeHub().view<Transfer>(); }

Dialog::Dialog(Host& host) : transfer_(std::make_unique<Transfer>(host)) {}
Dialog::~Dialog() = default;
const std::string& Dialog::Stat() const { return transfer_->Stat(); }
bool Dialog::Shown() const { return transfer_->Shown(); }
void Dialog::Event_KeyDown(int key) { transfer_->Event_KeyDown(key); }
void Dialog::Event_MouseDown() { transfer_->Event_MouseDown(); }
void Dialog::Close() { transfer_->Close(); }

}  // namespace BoxTransfer
