#include "ui/range/range_receive.h"

#include <array>

#include "codec/object_kinds.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/instrument_link.h"
#include "editing/core/range_receive_engine.h"
#include "files/data_folder/data_folder.h"
#include "model/views/transaction_views.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "platform/notices/notices.h"
#include "ui/range/range_fields.h"

namespace RangeReceive {

namespace {

// The windows that show a kind follow the store's own announcement of each object received.
constexpr std::array<KindRow, 12> kKinds{{
    {1, "Programs:", 138, 1, 128, 0, 0},
    {3, "Programs:", 138, 1, 2560, 0, 0},
    {8, "Setups:", 155, 1, 2560, 0, 0},
    {13, "FX Chains:", 156, 1, 2560, 0, 0},
    {200, "Algs:", 149, 1, 2560, 0, 0},
    {405, "Songs:", 112, 1, 2560, 20, 112},
    {455, "Shift Patterns:", 163, 1, 2560, 20, 163},
    {465, "Velocity Patterns:", 164, 1, 2560, 20, 164},
    {475, "Intonation Table:", 103, 1, 2560, 20, 103},
    {480, "Keymaps:", 133, 1, 2560, 20, 133},
    {481, "Samples:", 158, 1, 2560, 20, 158},
    {1313, "FX Presets:", 151, 1, 2560, 0, 151},
}};

using ObjectKinds::kBankSize;
constexpr int kKindOneBank = 1;

}  // namespace

const KindRow* FindKind(int code) {
    for (const KindRow& row : kKinds) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

class Dialog::Bar : public ProgressBar {
public:
    explicit Bar(RangeDialogView& view) : view_(view) {}
    void SetMaximum(int maximum) override { view_.SetBarMaximum(maximum); }
    void SetValue(int value) override { view_.SetBarValue(value); }

private:
    RangeDialogView& view_;
};

class Dialog::Label : public StatusLabel {
public:
    Label(RangeDialogView& view, std::string& text) : view_(view), text_(text) {}
    void SetText(const std::string& text) override {
        text_ = text;
        view_.SetStatus(text);
    }

private:
    RangeDialogView& view_;
    std::string& text_;
};

Dialog::Dialog(RangeDialogView& view)
    : view_(view),
      bar_(std::make_unique<Bar>(view)),
      label_(std::make_unique<Label>(view, status_)),
      closeTimer_(platform::makeTimer()) {
    closeTimer_->setPeriod(kCloseDelayMs);
    closeTimer_->setAction([this] { TimerClose_Action(); });
}

Dialog::~Dialog() {
    if (controlsAttached()) {
        detachFromEngine();
        RangeReceiveEngine::StopReceive();
    }
}

bool Dialog::controlsAttached() const {
    return RangeReceiveEngine::HoldsAny(bar_.get(), label_.get(), closeTimer_.get());
}

void Dialog::detachFromEngine() {
    if (!controlsAttached()) return;
    RangeReceiveEngine::LetGoOfControls();
}

void Dialog::showFields() { view_.ShowRange(from_, to_); }

void Dialog::ShowMe(int kind, int bank) {
    recType_ = kind;
    InstrumentLink::ResetReceiveObjectMessages();
    if (const KindRow* row = FindKind(kind)) {
        caption_ = row->RTT;
        ioType_ = row->objectKind;
        first_ = row->first;
        last_ = row->last;
        requestLength_ = row->requestLength;
        if (kind == kKindOneBank) {
            first_ = bank == ObjectKinds::kGeneralMidiBank ? kGmFirstId : bank * kBankSize + 1;
            last_ = first_ + kBankSize - 1;
        }
    }
    from_ = std::to_string(first_);
    to_ = std::to_string(last_);
    showFields();
    view_.ShowTitle("Receive " + caption_);
    view_.SetStartEnabled(true);
}

void Dialog::FromChanged(const std::string& text) {
    from_ = RangeFields::Corrected(text).value_or(text);
    if (from_ != text) showFields();
}

void Dialog::ToChanged(const std::string& text) {
    to_ = RangeFields::Corrected(text).value_or(text);
    if (to_ != text) showFields();
}

void Dialog::Start() {
    if (started_ || (closed_ && !unanswered_)) return;
    // Off line no request can leave, so none is made (and none is offered again): the dialog says so
    // at once and stays, ready for a start once the instrument is on line.
    if (!InstrumentLink::OnLine()) return view_.SetStatus(InstrumentLink::OffLineText());
    int first = RangeFields::ReadWholeNumber(from_);
    int last = RangeFields::ReadWholeNumber(to_);
    if (last < first) {
        platform::dialogs().message(RangeFields::kWrongRange);
        return;
    }
    if (first > kGmFirstId - 1) {
        first = kGmFirstId;
        last = kGmLastId;
    }
    from_ = std::to_string(first);
    to_ = std::to_string(last);
    showFields();
    started_ = true;
    closed_ = false;
    unanswered_ = false;
    view_.SetStartEnabled(false);
    first_ = first;
    last_ = last;
    RangeReceiveEngine::ReceiveRange(bar_.get(), label_.get(), closeTimer_.get(), ioType_, first, last, requestLength_);
}

void Dialog::Cancel() {
    if (closed_) {
        view_.CloseWindow();
        return;
    }
    if (started_ && controlsAttached() && RangeReceiveEngine::ControlsOn()) {
        RangeReceiveEngine::StopReceive();
    } else {
        closeTimer_->setMode(platform::Timer::Mode::Single);
    }
}

void Dialog::CloseActions() {
    if (closed_) return;
    detachFromEngine();
    RangeReceiveEngine::StopReceive();
    closed_ = true;
    // Every receive ends by saying what it took, also one cut off or left unanswered: a loss never
    // passes for a success.
    if (started_) platform::notices().add(RangeReceiveEngine::ReceivedText());
    const KindRow* row = FindKind(recType_);
    if (row != nullptr) {
        if (row->savedFile != 0) platform::show(ZR5_File_Module::FILE_OBJ_SAVE(row->savedFile));
    }
    // A receive the instrument left unanswered (or answered only for another object, or cut off
    // when its port went away) keeps its text on screen until the user closes, and Start is
    // offered again for a retry.
    if (TransferStatus::SaysUnanswered(status_)) {
        unanswered_ = true;
        started_ = false;
        view_.SetStartEnabled(true);
        return;
    }
    view_.CloseWindow();
}

}  // namespace RangeReceive
