#include "ui/range/range_transmit.h"

#include <algorithm>
#include <array>

#include "codec/object_kinds.h"
#include "editing/core/instrument/transfer_status.h"
#include "editing/core/instrument_link.h"
#include "editing/core/spool_control.h"
#include "editing/files/range_spooling.h"
#include "model/core/window_views.h"
#include "model/objects/edit_state.h"
#include "model/views/spool_progress.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"
#include "ui/range/range_fields.h"

namespace RangeTransmit {

namespace {

using namespace Loader_declar;
using Write_Module::QueueKind_ALL;
using ObjectKinds::Kind;

// Programs and Multis propose the user ids, banks 8 to 15 as the messages address them.
const std::array<KindRow, 11> kKinds{{
    {1, "USER Programs:", Bank_USER_Prg_start(), Bank_USER_Prg_end(), OBJrange_Prg(), Kind::Program},
    {3, "Programs:", Bank_USER_Prg_start(), Bank_USER_Prg_end(), OBJrange_Prg(), Kind::Program},
    {8, "Multi", Bank_USER_Mlt_start(), Bank_USER_Mlt_end(), OBJrange_Stp(), Kind::Setup},
    {13, "FX Chains:", 1, OBJrange_Fxc(), OBJrange_Fxc(), Kind::FXChain},
    {200, "Algs:", 1, OBJrange_alg(), OBJrange_alg(), Kind::Alg},
    {405, "Songs:", 1, OBJrange_Song(), OBJrange_Song(), Kind::Song},
    {455, "Shift Pattern Data:", 1, OBJrange_PatShift(), OBJrange_PatShift(), Kind::PatShift},
    {465, "Velocity Pattern Data:", 1, OBJrange_PatVel(), OBJrange_PatVel(), Kind::PatVel},
    {475, "Intonation Table Data:", 1, OBJrange_PatInt(), OBJrange_PatInt(), Kind::PatInt},
    {480, "Keymap Data:", 1, OBJrange_KeyM(), OBJrange_KeyM(), Kind::KeyMap},
    {481, "Sample Setting Data:", 1, OBJrange_Sample(), OBJrange_Sample(), Kind::Sample},
}};

}  // namespace

const KindRow* FindKind(int code) {
    for (const KindRow& row : kKinds) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

std::string NothingToSend(int first, int last) {
    return "Nothing was sent: there is no data from " + std::to_string(first) + " to " + std::to_string(last) + ".";
}

Dialog::Dialog(RangeDialogView& view) : view_(view) { WindowViews<Dialog>::opened(*this); }

Dialog::~Dialog() {
    WindowViews<Dialog>::closed(*this);
    if (started_ && SpoolControl::Running()) SpoolControl::Finish();
}

void Dialog::ShowMe(int kind, int /*bank*/) {
    trnType_ = kind;
    if (const KindRow* row = FindKind(kind)) {
        caption_ = row->RTT;
        from_ = std::to_string(row->first);
        to_ = std::to_string(row->last);
    }
    showFields();
    view_.ShowTitle("Transmit " + caption_);
}

void Dialog::FromChanged(const std::string& text) {
    from_ = RangeFields::Corrected(text).value_or(text);
    if (from_ != text) showFields();
}

void Dialog::ToChanged(const std::string& text) {
    to_ = RangeFields::Corrected(text).value_or(text);
    if (to_ != text) showFields();
}

void Dialog::StartSending() {
    // Off line nothing is queued or sent: the dialog says so at once and stays, ready for a start
    // once the instrument is on line.
    if (!InstrumentLink::OnLine()) return view_.SetStatus(InstrumentLink::OffLineText());
    started_ = true;
    const KindRow* row = FindKind(trnType_);
    if (row == nullptr) return;
    const int first = RangeFields::ReadWholeNumber(from_);
    int last = RangeFields::ReadWholeNumber(to_);
    if (last < first) {
        platform::dialogs().message(RangeFields::kWrongRange);
        return;
    }
    last = std::min(last, row->highest);
    if (editState().ZR5OBJ == nullptr) return;
    // A paused or running spool of this dialog gives way to the new send of the whole range.
    if (SpoolControl::Running()) {
        replacingSpool_ = true;
        SpoolControl::Finish();
        replacingSpool_ = false;
    }
    const platform::Outcome queued = QueueKind_ALL(*editState().ZR5OBJ, row->kind, first, last, false);
    platform::show(queued);
    if (SpoolControl::Count() == 0) {
        if (queued) view_.SetStatus(NothingToSend(first, last));
        return;
    }
    SpoolControl::Start(SpoolStart::kLarge);
}

void Dialog::Stop() {
    if (TransferStatus::SpoolSending()) SpoolControl::Stop();
}

void Dialog::Cancel() {
    if (!started_ || !TransferStatus::SpoolSending()) {
        closeWindow();
        return;
    }
    SpoolControl::Cancel();  // ends the transfer, tells what reached the instrument, closes the window
}

void Dialog::Open(int kind, int maximum) {
    started_ = true;  // a spool started elsewhere shows here: Cancel and the close box end it
    if (kind == SpoolStart::kMixed) Hide_FromTo();
    view_.SetBarMaximum(maximum);
}

void Dialog::Halted() { view_.SetStatus(SpoolControl::HaltedText()); }

void Dialog::Close() {
    if (!replacingSpool_) closeWindow();
}

// The window closes and shows no transfer any more: the next spool finds another progress window,
// and this one, when it goes, ends no transfer.
void Dialog::closeWindow() {
    started_ = false;
    WindowViews<Dialog>::closed(*this);
    view_.CloseWindow();
}

}  // namespace RangeTransmit
